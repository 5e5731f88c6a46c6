/*
 * Builds the guild window of a member and decides which tab panel is shown and where notice marks
 * appear. MyUnionMain creates panels as tabs are chosen, and keeps one guild card that it shows
 * for the first two tabs and hides for the others. MyUnion wires the activity buttons to their
 * screens and marks them one by one. Both classes watch the same proxy fields: the buttons show
 * their own state, while the first tab gathers the states as flags into one mark.
 */
#include "screens/union/my_union_main.h"

#include <algorithm>

#include <fmt/core.h>

#include "model/core/character_vo.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/mall/mall_routes.h"
#include "model/union/union_command.h"
#include "model/union/union_config.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "platform/layout/layout.h"
#include "screens/union/member_list.h"
#include "screens/union/my_union_info.h"
#include "screens/union/union_beast.h"
#include "screens/union/union_lists.h"
#include "screens/union/union_main_view.h"
#include "ui/choices/tab_group.h"
#include "ui/ui_factory.h"

namespace gm::Union {
namespace {

constexpr int RUNNING = 1;

// A running activity earns a mark only if the guild has also reached the level limit, so a guild
// that is too low is not called to it.
bool runningInLevelledGuild(int state) {
    return state == RUNNING && unionProxy().hasUnionOfLevel(UnionDataProxy::UNION_LEVEL_LIMIT);
}

// The level is tested before guild membership, so a player below the opening level is told the
// level; after that judgeJoinUnion decides whether the shop opens.
void onTouchShop() {
    auto& proxy = unionProxy();
    if (Util::getCharacterVO().level() < proxy.UNION_OEPN_LEVEL)
        return prompts().toast(fmt::format("主角{}级开启公会", proxy.UNION_OEPN_LEVEL));
    if (proxy.judgeJoinUnion()) UNIVERSAL_SHOP_PANEL.open({STORETYPE::GROUP});
}

void onTouchBoss() {
    UNION_ACTIVITY_INTRODUCE.open();
}

void onTouchTrial() {
    if (!unionProxy().unionTrialOpen())
        return prompts().toast(fmt::format("公会{}级开启公会试炼", Config::UNION_TRIAL_OPEN_LVL));
    // The guild window is closed before the trial opens, and only after the level test, so a
    // refusal leaves the window standing.
    UNION_MAIN_VIEW.close();
    UNION_TRIAL_VIEW.open();
}

void onTouchWrok() {
    UNION_MAIN_VIEW.close();
    if (!UNION_WORK_VIEW.isOpen()) UNION_WORK_VIEW.open();
}

void onTouchUnionBattle() {
    UNION_BATTLE_INTRODUCE.open();
}

void onTouchEctype() {
    if (unionProxy().unionDupState() == RUNNING) {
        UNION_DUPLICATE.open();
        return;
    }
    prompts().toast(Util::textWithStringID("TEXT_UNION_TEAM_ACT_TIME") + "开启活动");
}

}  // namespace

// A work state of 0 is enough for a mark, even without a guild. In other states the mark depends
// on the guild having a work station.
bool workNotice() {
    const auto& proxy = unionProxy();
    if (proxy.workState() == 0) return true;
    return proxy.hasUnion() && proxy.myUnion()->hasWorkStation();
}

bool bossNotice() {
    return runningInLevelledGuild(unionProxy().unionBossVo.currActState());
}

bool battleNotice() {
    return runningInLevelledGuild(unionProxy().unionBattleVo.currActState());
}

MyUnion::MyUnion(pf::Widget& panelLayer) : UnionPanel(panelLayer) {
    adopt(pf::loadLayout("ui/new_unionmine.json"));
    button("UnionShop")->setOnTap(onTouchShop);
    button("UnionBoss")->setOnTap(onTouchBoss);
    button("UnionTrial")->setOnTap(onTouchTrial);
    button("UnionWork")->setOnTap(onTouchWrok);
    button("UnionEctype")->setOnTap(onTouchEctype);
    button("UnionBattle")->setOnTap(onTouchUnionBattle);

    auto& proxy = unionProxy();
    bind(proxy.unionBossVo.currActState, [this] { mark("UnionBoss", bossNotice()); });
    bind(proxy.unionBattleVo.currActState, [this] { mark("UnionBattle", battleNotice()); });
    bind(proxy.workState, [this] { mark("UnionWork", workNotice()); });
    bind(proxy.unionTrial.currentLevel, [this] { mark("UnionTrial", unionProxy().unionTrialNoticeVisible()); });
    // The trial's mark is worked out from the guild as well as from the trial level, so a change
    // of either has to refresh it.
    bind(proxy.myUnion, [this] { mark("UnionTrial", unionProxy().unionTrialNoticeVisible()); });
    bind(proxy.unionDupState, [this] { mark("UnionEctype", unionProxy().canShowUnionTeamActOpenNotice()); });
}

pf::WidgetPtr MyUnion::button(std::string_view name) const {
    return root()->child<pf::Widget>(name);
}

void MyUnion::mark(std::string_view name, bool shown) const {
    UiFactory::handleNoticeWidget(button(name), shown);
}

// The tab group is made first, since onTabChanged and setFlag work with what is set up here. The
// first tab is opened by a direct call, without waiting for a tap.
MyUnionMain::MyUnionMain(pf::Widget& panelLayer, UnionMainView& window) : _panelLayer(&panelLayer), _window(&window) {
    _tabs = panelLayer.child("tabs")->add<TabGroup>(TabGroup::Names{"我的公会", "公会成员", "顶级公会", "世界神兽"});
    _tabs->setCheckBoxClickFunc(makeHandle([this](int index) { onTabChanged(index); }));
    onTabChanged(MY_UNION);
    unionProxy().net().send33012();

    auto& proxy = unionProxy();
    const auto trial = [this] { setFlag("trial", unionProxy().unionTrialNoticeVisible()); };
    bind(proxy.myUnion, trial);
    bind(proxy.unionTrial.currentLevel, trial);
    bind(proxy.workState, [this] { setFlag("work", workNotice()); });
    bind(proxy.unionBossVo.currActState, [this] { setFlag("boss", bossNotice()); });
    bind(proxy.unionBattleVo.currActState, [this] { setFlag("battle", battleNotice()); });
    bind(proxy.unionDupState, [this](int state) { setFlag("team", state == RUNNING); });
}

MyUnionMain::~MyUnionMain() {
    _tabs->finalize();
}

// Keeps the latest state under its key and lights the first tab while at least one is true. If
// "work" turns false while "boss" is true, the mark stays.
void MyUnionMain::setFlag(const std::string& key, bool value) {
    _flags[key] = value;
    const bool any = std::ranges::any_of(_flags, [](const auto& flag) { return flag.second; });
    _tabs->showNotice(MY_UNION, any);
}

// The card is built at the first visit to one of its tabs and afterwards only hidden and shown, so
// its bindings and its refresh timer live on under the other tabs.
void MyUnionMain::onTabChanged(int index) {
    auto& layer = *_panelLayer;
    if (index == MY_UNION || index == MEMBERS) {
        if (!_info)
            _info = std::make_unique<MyUnionInfo>(layer, *_window);
        else
            _info->setVisible(true);
    } else if (_info) {
        _info->setVisible(false);
    }
    switch (index) {
        case MY_UNION: return _panels.show("MyUnion", [&] { return std::make_unique<MyUnion>(layer); });
        case MEMBERS: return _panels.show("UnionMemberList", [&] { return std::make_unique<UnionMemberList>(layer); });
        case TOP: return _panels.show("UnionTop", [&] { return std::make_unique<UnionTop>(layer); });
        case BEAST: return _panels.show("UnionBeast", [&] { return std::make_unique<UnionBeast>(layer); });
        default: return;
    }
}

// Null if the switch holds no first-tab panel, so a caller must be ready to get no button.
pf::WidgetPtr MyUnionMain::getUnionTrialBtn() const {
    const auto* panel = dynamic_cast<const MyUnion*>(_panels.find("MyUnion"));
    return panel ? panel->getUnionTrialBtn() : nullptr;
}

pf::WidgetPtr MyUnionMain::getUnionWorkBtn() const {
    const auto* panel = dynamic_cast<const MyUnion*>(_panels.find("MyUnion"));
    return panel ? panel->getUnionWorkBtn() : nullptr;
}

}  // namespace gm::Union
