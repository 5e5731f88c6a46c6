#include "platform/engine.h"

#include <utility>

#include "platform/actions/scheduler.h"
#include "platform/io/file_system.h"
#include "platform/nodes/stage.h"
#include "platform/nodes/tree_pictures.h"
#include "platform/render/pictures.h"
#include "platform/render/renderer.h"
#include "platform/text/font.h"
#include "platform/window/window.h"

namespace pf {

struct Engine::Parts {
    struct ServiceEntry {
        const std::type_info* type;
        std::unique_ptr<Service> service;
    };

    Parts(FileSystem fileSystem, Window* shownIn)
        : files(std::move(fileSystem)), window(shownIn), pictures(files), renderer(window ? &window->gpu() : nullptr) {
        renderer.whenTheAtlasIsFull([this](const AtlasPage* in) { return pictures.giveUpKeptRoom(in); });
    }

    FileSystem files;
    Window* window;
    Pictures pictures;
    std::optional<Font> font;
    Renderer renderer;
    Scheduler scheduler;
    Stage stage;
    std::vector<ServiceEntry> services;
    EngineHooks hooks;
    std::vector<std::function<void()>> posted;
    std::vector<std::shared_ptr<void>> released;
    std::int64_t frameCount = 0;
    std::int64_t framesDrawn = 0;  ///< The count of the step last drawn.
    double time = 0;
    bool inBackground = false;

    /// By index, since a service may bring another into being.
    void forEachService(std::string_view where, const auto& work) {
        for (size_t i = 0; i < services.size(); ++i) guarded(where, [&] { work(*services[i].service); });
    }

    /// Takes a copy, since a hook may replace the hooks.
    static void callHook(std::string_view where, auto hook, auto... arguments) {
        if (hook) guarded(where, [&] { hook(arguments...); });
    }

    void release() {
        while (!released.empty()) std::exchange(released, {});
    }

    /// Lets go of all that can hold a node.
    void dropPendingWork() {
        std::exchange(posted, {});
        release();
        scheduler.stopAllActions();
        release();
    }
};

Engine::Engine(FileSystem files, Window* window) : _parts(std::make_unique<Parts>(std::move(files), window)) {}

// Destructors of nodes and services may still use the engine, so it is emptied while it is whole.
Engine::~Engine() {
    _parts->hooks = {};
    _parts->stage.clear();
    _parts->dropPendingWork();
    while (!_parts->services.empty()) {
        auto newest = std::move(_parts->services.back().service);
        _parts->services.pop_back();
        newest.reset();
        _parts->dropPendingWork();
    }
}

FileSystem& Engine::files() {
    return _parts->files;
}

Pictures& Engine::pictures() {
    return _parts->pictures;
}

Font& Engine::font() {
    if (!_parts->font) _parts->font.emplace();
    return *_parts->font;
}

Scheduler& Engine::scheduler() {
    return _parts->scheduler;
}

Window* Engine::window() {
    return _parts->window;
}

Service* Engine::findService(const std::type_info& type) const {
    for (const auto& entry : _parts->services) {
        if (*entry.type == type) return entry.service.get();
    }
    return nullptr;
}

Service& Engine::addService(const std::type_info& type, std::unique_ptr<Service> service) {
    _parts->services.push_back({&type, std::move(service)});
    return *_parts->services.back().service;
}

void Engine::setHooks(EngineHooks hooks) {
    _parts->hooks = std::move(hooks);
}

void Engine::replaceScene(std::shared_ptr<Scene> scene, Transition transition) {
    _parts->stage.replace(std::move(scene), transition);
}

const std::shared_ptr<Scene>& Engine::runningScene() const {
    return _parts->stage.running();
}

bool Engine::isChangingScene() const {
    return _parts->stage.isChanging();
}

void Engine::step(double dt) {
    ++_parts->frameCount;
    _parts->time += dt;
    _parts->stage.update(dt);
    for (const auto& callback : std::exchange(_parts->posted, {})) guarded("posted call", callback);
    _parts->scheduler.update(dt);
    _parts->forEachService("service", [dt](Service& service) { service.update(dt); });
    Parts::callHook("frame", _parts->hooks.frame, dt);
    _parts->release();
}

FrameStats Engine::draw() {
    // A launch's first frame would wait for the driver's readying at its start: its words are painted meanwhile.
    if (const auto& scene = _parts->stage.running(); scene && _parts->renderer.isDriverReadying()) {
        guarded("drawing", [&] { placeShownGlyphsAhead(*scene, _parts->renderer.pixelsPerPoint()); });
    }
    _parts->renderer.beginFrame();
    guarded("drawing", [this] {
        // What the frame shows for the first time decodes, and its new glyphs render, on workers while the tree is
        // drawn.
        if (const auto& scene = _parts->stage.running()) {
            const double pixelsPerPoint = _parts->renderer.pixelsPerPoint();
            renderShownGlyphsAhead(*scene, pixelsPerPoint);
            const std::int64_t frame = _parts->renderer.framesBegun();
            _parts->renderer.expectNewPictures(decodeShownPicturesAhead(*scene, pixelsPerPoint, frame).atlasArea);
        }
        _parts->stage.draw(_parts->renderer);
    });
    const FrameStats stats = _parts->renderer.endFrame();
    _parts->framesDrawn = _parts->frameCount;
    // The page that shown pictures placed afresh go to is made now, in a frame already drawn, rather than in the next,
    // which copies them there: a battle's purge as it begins had both fall in a frame of the skill bar's wait.
    if (_parts->pictures.afterFrame(_parts->renderer.framesBegun(), stats.pageSwitches)) {
        _parts->renderer.openAtlasPageAhead();
    }
    return stats;
}

void Engine::prepareFirstFrame() {
    _parts->renderer.openFirstAtlasPage();
}

void Engine::openAtlasPageAhead() {
    _parts->renderer.openAtlasPageAhead();
}

void Engine::releaseSpareDrawingRoom() {
    _parts->renderer.releaseSpareRoom();
}

std::int64_t Engine::frameCount() const {
    return _parts->frameCount;
}

std::int64_t Engine::frameAtWork() const {
    return _parts->frameCount + (_parts->framesDrawn == _parts->frameCount ? 1 : 0);
}

double Engine::time() const {
    return _parts->time;
}

void Engine::dispatch(const InputEvent& event) {
    _parts->forEachService("input", [&](Service& service) { service.onInput(event); });
}

void Engine::enterBackground() {
    if (std::exchange(_parts->inBackground, true)) return;
    _parts->forEachService("background", [](Service& service) { service.onBackground(); });
    Parts::callHook("background", _parts->hooks.background);
}

void Engine::enterForeground() {
    if (!std::exchange(_parts->inBackground, false)) return;
    _parts->forEachService("foreground", [](Service& service) { service.onForeground(); });
    Parts::callHook("foreground", _parts->hooks.foreground);
}

void Engine::post(std::function<void()> callback) {
    _parts->posted.push_back(std::move(callback));
}

void Engine::releaseLater(std::shared_ptr<void> object) {
    _parts->released.push_back(std::move(object));
}

}  // namespace pf
