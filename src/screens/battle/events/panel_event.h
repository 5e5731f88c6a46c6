// A special event that holds the battle with a panel, and tells the server when the panel has gone.
#pragma once

#include <string>
#include "battle/flow/special_event.h"

#include "platform/widgets/widget.h"

namespace gm::FightSpecialEvent {

class PanelEvent : public Def {
public:
    /// Puts the panel up and has the event fill it. Until its pictures are decoded it stays hidden: the battle goes on
    /// being drawn meanwhile, and the frame in which the panel shows does not stop to decode them.
    void initialize() final;
    /// Whether the panel is up and shown.
    bool isShown() const { return _widget && _widget->isVisible(); }
    /// Only notes the result while the panel is up.
    void fightEnd(const WaveEnd& end) override;
    void finalize() override;

protected:
    explicit PanelEvent(std::string_view layout) : _layout(layout) {}

    /// Fills the panel that `_widget` holds, once, as it goes up.
    virtual void fill() = 0;

    pf::WidgetPtr _widget;

private:
    void showWhenDecoded();

    std::string _layout;
    fw::Timer _showing;
    int _result = FightData::RESULT_LOST;
};

}  // namespace gm::FightSpecialEvent
