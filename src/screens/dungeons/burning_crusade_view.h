// The burning crusade's screen: one copy at a time, today's tries, the cooldown and the challenge.
#pragma once

#include "framework/view.h"
#include "model/dungeons/crusade.h"
#include "screens/dungeons/burning_crusade_cards.h"
#include "ui/lists/row_list.h"

namespace gm::BurningCrusade {

class BurningCrusadeView : public fw::View {
public:
    BurningCrusadeView();
    void initialize() override;

    /// The store, the challenge and the close button.
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    pf::WidgetPtr getCloseBtn() override { return child("button_close"); }

private:
    template <class T = pf::Widget>
    std::shared_ptr<T> control(const std::string& name) const {
        return child<T>("frame_layer/main_layer/" + name);
    }

    bool judgeCopyOpenByID(int copy) const;
    /// 0 when none is open.
    int getOpenMaxLvCopyID() const;

    void buildList();
    void updateBurningCrusade();
    void updateWigetState();
    void handlCDTime();
    void challenge();

    int copyOnScreen() const;
    void turnPage(int direction);
    void scrollCallback();

    const Dungeons::BurningCrusadeInfo& _info;
    std::shared_ptr<Common::RowList<BurningCrusadeCard>> _list;
    int _copyType = 1;
    std::int64_t _cooldownLeft = 0;
    fw::Timer _countdown;
};

}  // namespace gm::BurningCrusade
