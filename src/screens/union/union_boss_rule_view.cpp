/*
 * Shows one stage of the guild boss at a time: its place name, rule text and a list of reward
 * rows. Choosing a tab changes the texts at once, while the list goes through two timers, a short
 * delay and then a repeating one that adds a row per firing. Both timers run code on this view, so
 * they are cancelled before another tab loads and when the view is finalized. The rows are clones
 * of one template, taken out of the layout at the start.
 */
#include "screens/union/union_boss_rule_view.h"

#include <array>
#include <string>
#include <vector>

#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "tables/t_drop_template_table.h"
#include "tables/t_guild_boss_table.h"
#include "ui/choices/tab_group.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"
#include "ui/text/phrase_labels.h"
#include "ui/tips/item_info_box.h"

namespace gm::Union {
namespace {

constexpr int STAGES = 2;
constexpr double LIST_DELAY = 0.2;
constexpr double ROW_SECONDS = 0.05;

/// The rules of each stage: two paragraphs, each indented by three spaces.
constexpr std::array<const char*, STAGES> RULE_DESC{
    "   全公会的成员齐心协力，共同击败150只小怪，每击败一只小怪都能获得奖励。\n"
    "   在活动结束前击败第一关卡的全部小怪，便会开启第二关卡。",
    "   每位玩家依次挑战七个BOSS，每击败一个BOSS都能获得奖励。\n"
    "   最先击杀一个BOSS的三名玩家，会为之后击杀它的玩家带来属性加成。强者先行，也请多多帮助公会里还不够强的伙伴！",
};

/// Where each stage is fought.
constexpr std::array<const char*, STAGES> PLACE_NAMES{"奎尔丹那斯岛", "太阳之井"};

// Every index but 2 becomes stage 1, so an unexpected argument still opens the first tab. The
// result is 1 or 2, which keeps `stage - 1` inside the two-entry rule array.
int stageOf(int index) {
    return index == STAGES ? STAGES : 1;
}

}  // namespace

UnionBossRuleView::UnionBossRuleView(BossStageArgs args)
    : View(std::string(UNION_BOSS_RULE_VIEW.name)), _stage(stageOf(args.stage)) {}

void UnionBossRuleView::initialize() {
    loadLayout("ui/new_unionbossrule.json");
    setModal(true);
    _rowTemplate = child("bg/ListViewItem");
    _rowTemplate->removeFromParent();
    _tabs = child("bg/tabs")->add<TabGroup>(TabGroup::Names{"第一关卡", "第二关卡"});
    _tabs->setCheckBoxClickFunc(makeHandle([this](int index) { onTouchTabBtn(index); }));
    _tabs->setSelectedIndex(_stage);
    onTap(getCloseBtn(), &UnionBossRuleView::closeView);
}

void UnionBossRuleView::finalize() {
    stopLoading();
    _tabs->finalize();
}

pf::NodePtr UnionBossRuleView::getPopAnimationNode() {
    return child("bg");
}

pf::WidgetPtr UnionBossRuleView::getCloseBtn() {
    return child<pf::Widget>("bg/close");
}

void UnionBossRuleView::onTouchTabBtn(int touchIndex) {
    const int stage = stageOf(touchIndex);
    const auto first = child<pf::Label>("bg/first");
    const auto twice = child<pf::Label>("bg/twice");
    first->setVisible(stage == 1);
    twice->setVisible(stage != 1);
    first->setText(PLACE_NAMES[0]);
    twice->setText(PLACE_NAMES[1]);
    showRule(stage);
    stopLoading();
    // The old rows stay until the delay ends. Two taps within 0.2 seconds load the second choice
    // only, because the first timer has just been cancelled.
    _listTimer = after(LIST_DELAY, [this, stage] {
        child<pf::ListView>("bg/ListViewReward")->removeAllItems();
        initListView(stage);
    });
}

void UnionBossRuleView::showRule(int stage) {
    const auto rule = child<pf::Label>("bg/ruleDesc");
    rule->setText(RULE_DESC[static_cast<std::size_t>(stage - 1)]);
    breakLinesBetweenPhrases(*rule);  // "强者先 / 行" read as a fault
}

void UnionBossRuleView::stopLoading() {
    _listTimer.invalidate();
    _rewardItemTimer.invalidate();
}

void UnionBossRuleView::initListView(int stage) {
    std::vector<const tables::GuildBoss*> rows;
    for (const auto* row : tables::all<tables::GuildBoss>()) {
        if (row->stage == stage) rows.push_back(row);
    }
    if (rows.empty()) return;
    // The position must survive from one firing to the next, so it sits behind a shared pointer.
    // The repeat count equals the row count: seven rows use positions 0 to 6, and `at` is not
    // asked for an eighth.
    auto next = std::make_shared<std::size_t>(0);
    _rewardItemTimer = every(
        ROW_SECONDS, [this, rows, next] { addListViewItem(*rows.at((*next)++)); }, static_cast<int>(rows.size()));
}

void UnionBossRuleView::addListViewItem(const tables::GuildBoss& itemInfo) {
    const pf::NodePtr row = _rowTemplate->clone();
    child<pf::ListView>("bg/ListViewReward")->addItem(row);
    row->child<pf::Label>("monsterName")->setText(itemInfo.monster_desc);
    const auto* drop = tables::find(&tables::DropTemplate::id, itemInfo.reward_id);
    // A row whose reward id has no drop entry stays in the list with its name alone.
    if (!drop) return;
    int number = 0;
    for (const auto& entry : drop->extra_client_display) {
        const auto cell = row->findChild<pf::Widget>("rewardItem" + std::to_string(++number));
        if (!cell) return;
        const auto icon = Util::addCentred<Util::UIItemIcon>(*cell);
        icon->setItemId(entry.template_id);
        icon->setCount(entry.least);
        const int itemId = entry.template_id;
        cell->setTouchEnabled(true);
        // The cell stores this callback, so a strong pointer to the cell in it would form a cycle
        // and keep the cell alive.
        cell->setOnTap([itemId, weakCell = std::weak_ptr<pf::Widget>(cell)] {
            if (const auto shown = weakCell.lock()) Common::ItemInfoBox::newpopup(itemId, shown.get());
        });
    }
}

}  // namespace gm::Union
