/*
 * Opens a modal tip with the main task's reward and next objective, and wipes its panel in from a
 * clipping node. A tap takes the panel out of that node and shrinks it, and the view closes when
 * the shrinking ends. The reward is requested in finalize, and gets are held from initialize until
 * then, so the two methods must stay paired.
 */
#include "screens/task/float_frame_tip_view.h"

#include "model/core/texts.h"
#include "model/pack/pack_data_proxy.h"
#include "model/task/task_routes.h"
#include "model/task/task_vo.h"
#include "platform/actions/actions.h"
#include "platform/nodes/reparent.h"
#include "platform/widgets/label.h"
#include "screens/task/task_rewards.h"
#include "tables/t_task_table.h"
#include "ui/motion/wipe.h"

namespace gm {
namespace {

constexpr int FIRST_BRANCH_TASK_ID = 1000;

// The first successor with a row and an id below 1000 wins: successors 1203 and 57 give the text
// of 57. A task without a row or without such a successor gets the fixed text.
std::string nextObjectiveAfter(int taskId) {
    const auto* row = tables::find(&tables::Task::cfg_id, taskId);
    for (const int nextId : row ? row->cfg_next : std::vector<int>()) {
        const auto* next = tables::find(&tables::Task::cfg_id, nextId);
        if (next && nextId < FIRST_BRANCH_TASK_ID) return next->cfg_obj_des;
    }
    return Util::textWithStringID("TEXT_TASK_TIP_5");
}

}  // namespace

FloatFrameTipView::FloatFrameTipView() : View(std::string(TASK_REWARD_TIP_VIEW.name)) {}

void FloatFrameTipView::initialize() {
    loadLayout("ui/task_reward_tip.json");
    setModal(true);
    fw::getDataProxy<Pack::PackDataProxy>().holdGets(true);  // they would float over its rewards
    onTap("touch", &FloatFrameTipView::shrinkAway);
    _background = child("background");
    if (const TaskPtr task = TaskVo::getInstance().getMainTaskInfo()) showTask(*task);

    _background->removeFromParent();
    widget()->addChild(Util::wipeIn(_background, 0.5, _background->width(), makeHandle([this] {
                                        const auto glow = _background->child("glow");
                                        glow->setVisible(true);
                                        glow->runAction(pf::repeatForever(pf::rotateBy(1, 360)));
                                    })));
}

void FloatFrameTipView::finalize() {
    fw::getDataProxy<Pack::PackDataProxy>().holdGets(false);
    TaskVo::getInstance().reqGetTaskReward();
}

void FloatFrameTipView::showTask(const TaskRecord& task) {
    const auto rewards = _background->child("rewards");
    constexpr double HALF_AN_ICON = 23;
    // Its icons take no touch, as a tip of theirs would: a tap anywhere, on them too, claims the reward.
    const double end = Task::showRewards(*rewards, task.award, HALF_AN_ICON, FONT_COLOR::YELLOW, false);
    // Centres the line on its old place: an end of 120 moves it 60 to the left.
    rewards->setX(rewards->x() - end / 2);
    _background->child<pf::Label>("next")->setText(nextObjectiveAfter(task.taskid));
}

void FloatFrameTipView::shrinkAway() {
    // A second run would find the view's own widget as the panel's parent and remove that instead
    // of the clip.
    child("touch")->setTouchEnabled(false);
    const pf::NodePtr clip = _background->parent()->shared();
    // Moved out before the clip goes, or the panel would leave the screen with it.
    pf::reparent(*_background, *widget());
    clip->removeFromParent();
    _background->runAction(pf::sequence(pf::ease(pf::Ease::BackIn, pf::scaleTo(0.3, 0)),
                                        pf::call(makeHandle(&FloatFrameTipView::closeView))));
}

}  // namespace gm
