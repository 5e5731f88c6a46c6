// A special event that holds the battle with a panel, and tells the server when the panel has gone.
#pragma once

#include "battle/flow/special_event.h"
#include "platform/widgets/widget.h"

namespace gm::FightSpecialEvent {

class PanelEvent : public Def {
public:
    /// Only notes the result while the panel is up.
    void fightEnd(const WaveEnd& end) override;
    void finalize() override;

protected:
    explicit PanelEvent(std::string_view layout);

    pf::WidgetPtr _widget;

private:
    int _result = FightData::RESULT_LOST;
};

}  // namespace gm::FightSpecialEvent
