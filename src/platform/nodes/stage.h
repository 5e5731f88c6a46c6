// Holds the running scene and carries out its replacement.
#pragma once

#include "platform/nodes/scene.h"

namespace pf {

class Stage {
public:
    void replace(std::shared_ptr<Scene> scene, Transition transition);
    const std::shared_ptr<Scene>& running() const { return _running; }
    bool isChanging() const { return _waiting || _inTransition; }

    void update(double dt);
    void draw(Renderer& renderer);
    /// Takes every scene off, as the engine ends.
    void clear();

private:
    void takeOver();
    static void retire(std::shared_ptr<Scene>& slot);

    std::shared_ptr<Scene> _waiting;
    Transition _waitingTransition;
    std::shared_ptr<Scene> _running;
    std::shared_ptr<Scene> _outgoing;
    Transition _transition;
    bool _inTransition = false;
    double _elapsed = 0;
};

}  // namespace pf
