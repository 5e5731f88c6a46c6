/*
 * Shows the verdict of the fight as a picture and a sentence, both chosen by one flag. It closes
 * on a tap or, while trusteeship is above zero, by itself after a second.
 */
#include "screens/world_story/world_story_result_view.h"

#include "model/core/world_status.h"
#include "model/world_story/world_story_routes.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace gm {

WorldStoryResultView::WorldStoryResultView() : ResultView(std::string(WORLD_STORY_RESULT_VIEW.name)) {}

void WorldStoryResultView::initialize() {
    loadResultLayout("ui/world_story_result.json");
    // With no battle recorded the result counts as lost, and the test also keeps myWin from being
    // read through nothing.
    const bool won = worldStatus().battle && worldStatus().battle->myWin;
    child<pf::Image>("frame/verdict")->setPicture(won ? "story_won.png" : "story_lost.png");
    child<pf::Label>("frame/words")->setText(won ? "敌人已被击退，继续前进吧。" : "敌人太强了，整顿队伍后再来吧。");
    onTap("frame/go_on", &WorldStoryResultView::closeView);
    if (worldStatus().trusteeship() > 0) after(1, &WorldStoryResultView::closeView);
}

}  // namespace gm
