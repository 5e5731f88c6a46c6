#include "screens/world_story/world_story_result_view.h"

#include "battle/flow/fight_manager.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace gm {

WorldStoryResultView::WorldStoryResultView(WorldStoryResultArgs args)
    : View(std::string(WORLD_STORY_RESULT_VIEW.name)), _args(std::move(args)) {}

void WorldStoryResultView::initialize() {
    loadLayout("ui/world_story_result.json", Layer::Popup);
    FightManager::getInstance().resultView = weak_from_this();
    const bool won = worldStatus().battle && worldStatus().battle->myWin;
    child<pf::Image>("frame/verdict")->setPicture(won ? "story_won.png" : "story_lost.png");
    child<pf::Label>("frame/words")->setText(won ? "敌人已被击退，继续前进吧。" : "敌人太强了，整顿队伍后再来吧。");
    onTap("frame/go_on", &WorldStoryResultView::closeView);
    if (worldStatus().trusteeship() > 0) after(1, &WorldStoryResultView::closeView);
}

void WorldStoryResultView::finalize() {
    if (_args.onClose) _args.onClose();
}

}  // namespace gm
