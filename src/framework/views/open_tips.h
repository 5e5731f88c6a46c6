// Shows a view's unlock tip, once for each player, the first time the view is seen after a feature has opened.
#pragma once

#include <optional>

#include "framework/scope.h"

namespace fw {

class OpenTip;
class View;

class OpenTips : public Scope {
public:
    explicit OpenTips(View& view) : _view(view) {}

    /// Looks for a tip now, and again at every notice.
    void follow(const Signal<>& notice) { bind(notice, &OpenTips::onSystemOpenUpdate); }
    void setVisible(bool visible);
    void removeTip();

private:
    void onSystemOpenUpdate();
    /// Records every row that is due as shown, and returns the last one's system.
    std::optional<int> calcShowTipSystemId();
    void showOpenTip(int systemId);

    View& _view;
    std::shared_ptr<OpenTip> _tip;
    Timer _delay;
};

}  // namespace fw
