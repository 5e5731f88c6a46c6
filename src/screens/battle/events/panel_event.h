// A special event that holds the battle with a panel, and tells the server when the panel has gone.
#pragma once

#include <string>
#include "battle/flow/special_event.h"

#include "platform/widgets/widget.h"

namespace gm::FightSpecialEvent {

class PanelEvent : public Def {
public:
    /// Puts the panel up.
    void initialize() override;
    /// Only notes the result while the panel is up.
    void fightEnd(const WaveEnd& end) override;
    void finalize() override;

protected:
    explicit PanelEvent(std::string_view layout) : _layout(layout) {}

    pf::WidgetPtr _widget;

private:
    std::string _layout;
    int _result = FightData::RESULT_LOST;
};

}  // namespace gm::FightSpecialEvent
