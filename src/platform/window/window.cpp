/*
 * Opens an SDL window with an OpenGL ES 2 context and drives the engine from it. SDL events become
 * input in design points, fixed steps follow real time, and what was drawn is presented after
 * them. `letterbox` computes both the viewport and the transform that pointer input and the text
 * box rely on, so it runs at opening and after each size change. The `Gpu` takes and releases the
 * context through two callbacks, so it has to go before the context and the window do.
 */
#include "platform/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/base/error.h"
#include "platform/engine.h"
#include "platform/render/driver_call.h"
#include "platform/render/gpu.h"
#include "platform/render/renderer.h"

namespace pf {
namespace {

using Clock = std::chrono::steady_clock;

// In whole clock ticks, so that `nextStep` can be advanced by it without a conversion.
constexpr auto FRAME = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FRAME_SECONDS));
/// After a stall the game catches up by this many steps at most, and lets the rest of the time go.
constexpr int MOST_STEPS_PER_DRAWING = 5;

std::optional<KeyEvent::Key> editingKey(SDL_Keycode code) {
    using enum KeyEvent::Key;
    switch (code) {
        case SDLK_BACKSPACE: return Backspace;
        case SDLK_DELETE: return Delete;
        case SDLK_LEFT: return Left;
        case SDLK_RIGHT: return Right;
        case SDLK_HOME: return Home;
        case SDLK_END: return End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Enter;
        case SDLK_ESCAPE: return Escape;
        case SDLK_TAB: return Tab;
        default: return std::nullopt;
    }
}

// Gives nothing for ordinary characters, since their text arrives separately as SDL_TEXTINPUT.
std::optional<InputEvent> keyInput(const SDL_Keysym& key) {
    if (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) {
        // SDL allocates the clipboard text, so SDL_free must release it; null becomes empty text.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        return TextEvent{pasted ? pasted.get() : ""};
    }
    if (const auto editing = editingKey(key.sym)) return KeyEvent{*editing};
    return std::nullopt;
}

// Call it straight after the SDL call that failed, before another one replaces the error text.
[[noreturn]] void failToOpen() {
    throw Error(std::string("Cannot open a window with OpenGL ES 2: ") + SDL_GetError());
}

}  // namespace

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<Gpu> gpu;
    // From window units with y downwards to design points with y upwards.
    Transform windowToDesign;
    // The last known place in design points, kept up to date without a press too, because wheel
    // events are sent with it.
    Vec2 pointer;
    // True from an accepted press until its release or cancellation.
    bool pressed = false;
    bool minimized = false;
    bool offscreen = false;  ///< Its swap shows nothing, and waits for nothing.
    std::int64_t presented = 0;

    // Also runs when the `Window` constructor throws halfway, so the context and the window may
    // still be null.
    ~Native() {
        gpu.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Take a design of 1000 by 500 in a window of 1000 by 800 units with 2000 by 1600 pixels. The
    // zoom is min(2, 3.2) = 2, the picture 2000 by 1000 pixels and its corner (0, 300). `perUnit`
    // is 1 and the y offset 650, so window y 150 maps to 500, the design's top, and window y 650
    // to 0.
    void letterbox(bool newBuffers) {
        int width = 0, height = 0, windowWidth = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        SDL_GetWindowSize(window, &windowWidth, nullptr);
        // A zero size would make a divisor below zero; the former viewport and transform stay in
        // force instead.
        if (width <= 0 || height <= 0 || windowWidth <= 0) return;
        const double zoom = std::min(width / DESIGN_SIZE.width, height / DESIGN_SIZE.height);
        const Size shown(std::round(DESIGN_SIZE.width * zoom), std::round(DESIGN_SIZE.height * zoom));
        const Vec2 corner(std::floor((width - shown.width) / 2), std::floor((height - shown.height) / 2));
        gpu->setViewport({corner, shown}, Size(width, height), newBuffers);
        // Design points per window unit. Window units and pixels differ on high-density screens,
        // so both widths are needed.
        const double perUnit = width / (windowWidth * zoom);
        windowToDesign = {perUnit, 0, 0, -perUnit, -corner.x / zoom, (height - corner.y) / zoom};
    }

    std::optional<InputEvent> pointerInput(PointerEvent::Phase phase) {
        using enum PointerEvent::Phase;
        const bool begins = phase == Down && Rect({}, DESIGN_SIZE).contains(pointer);
        // A press is refused on the black bars or while another is held, and other phases are
        // refused while nothing is held. A refused press thus loses its moves and release as well,
        // while an accepted one may leave the design area.
        if (phase == Down ? !begins || pressed : !pressed) return std::nullopt;
        pressed = phase == Down || phase == Move;
        return PointerEvent{phase, pointer};
    }

    std::optional<InputEvent> translate(const SDL_Event& event) {
        using enum PointerEvent::Phase;
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
                pointer = windowToDesign.apply(Vec2(event.button.x, event.button.y));
                return pointerInput(event.type == SDL_MOUSEBUTTONDOWN ? Down : Up);
            case SDL_MOUSEMOTION:
                pointer = windowToDesign.apply(Vec2(event.motion.x, event.motion.y));
                return pointerInput(Move);
            case SDL_MOUSEWHEEL: return WheelEvent{pointer, {event.wheel.preciseX, event.wheel.preciseY}};
            case SDL_TEXTINPUT: return TextEvent{event.text.text};
            case SDL_TEXTEDITING: return CompositionEvent{event.edit.text};
            case SDL_KEYDOWN: return keyInput(event.key.keysym);
            case SDL_WINDOWEVENT:
                // The release may go to another window once the focus is lost, so the press is
                // cancelled here; a later release is then dropped.
                return event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ? pointerInput(Cancel) : std::nullopt;
            default: return std::nullopt;
        }
    }

    void onWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
        if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            letterbox(true);
        } else if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
            minimized = true;
            engine.enterBackground();
        } else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) {
            minimized = false;
            engine.enterForeground();
        }
    }
};

Window::Window(const WindowOptions& options) : _native(std::make_unique<Native>()) {
    const DriverCall starting;
    if (options.offscreen) {
        // The override priority beats an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // No loop would hear the quit event that they post.
    }
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // The click that brings the window into focus also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failToOpen();
    // Without a display SDL falls back to its offscreen driver, and the player would wait for a window forever.
    const bool askedForOffscreen = options.offscreen || SDL_getenv("SDL_VIDEODRIVER");
    if (!askedForOffscreen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        throw Error("Cannot open a window: there is no display");
    }
    // Asks the driver, not the options, so that an offscreen driver chosen through the environment
    // counts too.
    _native->offscreen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    // These attributes must be set before the window is created, because SDL chooses its pixel
    // format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto buffer : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(buffer, 8);
    }
    _native->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_native->window) failToOpen();
    _native->context = SDL_GL_CreateContext(_native->window);
    if (!_native->context) failToOpen();
    // SDL may switch text input on by itself when video starts; here it waits for `setTextInput`.
    SDL_StopTextInput();
    // The driver gets ready on a thread of its own while the game loads.
    _native->gpu = std::make_unique<Gpu>(ContextHandover{
        .take = [native = _native.get()] { return SDL_GL_MakeCurrent(native->window, native->context) == 0; },
        .release = [] { SDL_GL_MakeCurrent(nullptr, nullptr); }});
    // Offscreen the window is one buffer of the driver's, which a swap leaves as it is.
    _native->gpu->setWindowKeepsPixels(_native->offscreen);
    _native->letterbox(false);
}

Window::~Window() = default;

void Window::run(const std::function<bool()>& betweenFrames, const std::function<bool()>& afterFrame) {
    auto nextStep = Clock::now();
    // The engine is looked up afresh at each use, because `betweenFrames` may have replaced it.
    while (pollEvents(Engine::current())) {
        const auto now = Clock::now();
        // If `nextStep` lies 20 frames back, it moves up to 4 frames before now, and the loop
        // below runs 5 steps, the last one due now. While minimized it lies ahead of now, so
        // neither steps nor `betweenFrames` run, and no backlog builds up.
        nextStep = _native->minimized ? now + FRAME : std::max(nextStep, now - FRAME * (MOST_STEPS_PER_DRAWING - 1));
        for (; nextStep <= now; nextStep += FRAME) {
            if (betweenFrames && !betweenFrames()) return;
            Engine::current().step();
        }
        // However many steps ran, there is one drawing.
        if (!_native->minimized) {
            Engine::current().draw();
            present();
            if (afterFrame && !afterFrame()) return;
        }
        // Returns at once when drawing has taken longer than a frame.
        std::this_thread::sleep_until(nextStep);
    }
}

bool Window::pollEvents(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        // A window event passes through both calls: `translate` handles the loss of focus,
        // `onWindowEvent` the size and minimizing.
        if (const auto input = _native->translate(event)) engine.dispatch(*input);
        if (event.type == SDL_WINDOWEVENT) _native->onWindowEvent(event.window, engine);
    }
    return true;
}

void Window::present() {
    gpu().waitUntilReady();
    SDL_GL_SwapWindow(_native->window);
    if (_native->offscreen) gpu().finish();
    if (++_native->presented == 1) gpu().drawAheadAfterTheFirstFrame();
}

std::int64_t Window::presentedFrames() const {
    return _native->presented;
}

void Window::saveScreenshot(const std::string& pngFile) {
    // Reading just the viewport leaves the black bars out of the picture.
    savePng(gpu().read(gpu().viewport()), pngFile);
}

Color Window::pixelAt(Vec2 designPoint) {
    const Rect& viewport = gpu().viewport();
    // The quotient is the zoom: at zoom 2 with the viewport's corner at (0, 300), design point
    // (10, 20) reads pixel (20, 340).
    const Pixels pixel = gpu().read({viewport.origin() + designPoint * (viewport.height / DESIGN_SIZE.height), {1, 1}});
    return {pixel.rgba[0], pixel.rgba[1], pixel.rgba[2]};
}

void Window::setTextInput(std::optional<Rect> box) {
    if (!box) return SDL_StopTextInput();
    // SDL expects window units, so the box goes back through the inverse of the pointer's
    // transform.
    const Rect inWindow = _native->windowToDesign.inverse().value_or(Transform()).apply(*box);
    SDL_Rect area{int(inWindow.x), int(inWindow.y), int(inWindow.width), int(inWindow.height)};
    // Set before input starts, so that the candidates appear in the right place from the
    // beginning.
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

Gpu& Window::gpu() {
    return *_native->gpu;
}

}  // namespace pf
