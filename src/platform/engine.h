// The one object that owns the 2D layer: the running scene, actions, caches, files and plug-in services.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "platform/base/current.h"
#include "platform/nodes/scene.h"
#include "platform/window/input_event.h"

namespace pf {

class FileSystem;
class Font;
class Pictures;
class Window;
struct FrameStats;

inline constexpr int FRAMES_PER_SECOND = 30;
inline constexpr double FRAME_SECONDS = 1.0 / FRAMES_PER_SECOND;

/// Something that lives as long as the engine and may take part in its frames; see `Engine::service`.
class Service {
public:
    virtual ~Service() = default;

    virtual void update(double /*dt*/) {}
    virtual void onInput(const InputEvent& /*event*/) {}
    virtual void onBackground() {}
    virtual void onForeground() {}
};

/// What the application hears from the engine. Any may be empty.
struct EngineHooks {
    std::function<void(double dt)> frame = {};
    std::function<void()> background = {};
    std::function<void()> foreground = {};
};

/// Reached by `Engine::current()`. Without a window all works but pixels: sizes, measuring, reports, draw-call counts.
/// What a callback throws is reported, and the frame goes on.
class Engine : public Current<Engine> {
public:
    explicit Engine(FileSystem files, Window* window = nullptr);
    ~Engine();

    FileSystem& files();
    Pictures& pictures();
    Font& font();
    Scheduler& scheduler();
    /// Null when there is none.
    Window* window();

    /// The one `T`, made at first use (from `Engine&` if it takes one) and destroyed after the scene, newest first.
    template <std::derived_from<Service> T>
    T& service() {
        if (Service* found = findService(typeid(T))) return static_cast<T&>(*found);
        if constexpr (std::is_constructible_v<T, Engine&>) {
            return static_cast<T&>(addService(typeid(T), std::make_unique<T>(*this)));
        } else {
            return static_cast<T&>(addService(typeid(T), std::make_unique<T>()));
        }
    }

    void setHooks(EngineHooks hooks);

    /// The scene takes over at the start of the next step, and hears `NodeEvent::Entered` then or when the
    /// transition is over: never within this call. It also starts the first scene.
    void replaceScene(std::shared_ptr<Scene> scene, Transition transition = {});
    /// Null before the first one. During a transition it is the incoming scene.
    const std::shared_ptr<Scene>& runningScene() const;
    /// While a scene waits to take over or a transition plays.
    bool isChangingScene() const;

    /// One frame of logic: the change of scene, posted calls, actions, nodes' frame calls, services, the frame hook,
    /// and the release of what was removed.
    void step(double dt = FRAME_SECONDS);
    FrameStats draw();
    /// Does now what the first frame would do first, for a caller that would otherwise only wait: opens the atlas's
    /// first page, whose memory the driver takes a while to give.
    void prepareFirstFrame();
    /// For a frame to come that brings many new pictures, such as a battle's first: opens a page of the atlas for
    /// them now, in a frame that has time to spare.
    void openAtlasPageAhead();
    /// Between frames: see `Renderer::releaseSpareRoom`.
    void releaseSpareDrawingRoom();
    /// Steps made, and the seconds that they add up to.
    std::int64_t frameCount() const;
    /// The frame whose time what runs now takes: the one stepped or drawn, and once it is drawn, the next, whose step
    /// follows the input polled meanwhile.
    std::int64_t frameAtWork() const;
    double time() const;

    /// Passes input to the services.
    void dispatch(const InputEvent& event);
    /// Each does nothing when the engine is there already.
    void enterBackground();
    void enterForeground();

    /// Runs the callback at the start of the next step.
    void post(std::function<void()> callback);
    /// Holds the object until the end of the current or next step.
    void releaseLater(std::shared_ptr<void> object);

private:
    Service* findService(const std::type_info& type) const;
    Service& addService(const std::type_info& type, std::unique_ptr<Service> service);

    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace pf
