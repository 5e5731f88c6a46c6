// One of the mine war's two buff buttons, inspire or hide: its uses, the running buff's countdown and glow, its tip
// while pressed, and the request on release.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/scope.h"
#include "platform/nodes/node.h"

namespace pf {
class Widget;
}

namespace gm::Plugin {
class Effect;
}

namespace gm::Activity {

class MineBuffButton : public fw::Scope {
public:
    struct Kind {
        std::string picture;  ///< its grey copy lies over the button while no use is left
        int nameLine = 0;     ///< the buff's name, for the floating text of a new use
        int tipLine = 0;
        std::function<void()> use{};
    };

    /// `button` has the labels `time` (uses) and `leftTime` (the buff's time); `tipParent` holds the tip.
    MineBuffButton(pf::Widget& button, pf::Node& tipParent, Kind kind);
    ~MineBuffButton() override;

    /// A push of the uses and the running buff's seconds: a rise over a known count floats a text.
    void update(int uses, int secondsLeft);
    /// The uses and seconds as they stand, with no floating text.
    void show(int uses, int secondsLeft);

    bool isUsable() const { return _usable; }
    int secondsLeft() const { return _secondsLeft; }

private:
    void onTouch(int phase);
    void showGrey(bool grey);
    void showGlow(bool glow);
    void countDown();

    pf::Widget& _button;
    pf::Node& _tipParent;
    Kind _kind;
    bool _usable = false;
    int _secondsLeft = 0;
    std::optional<int> _lastUses;
    pf::NodePtr _grey;
    std::shared_ptr<Plugin::Effect> _glow;
    fw::Timer _countdown;
};

}  // namespace gm::Activity
