/*
 * Runs the boss panel that both team dungeons share: level options, the chosen boss's model, text
 * and rewards, and the manual and automatic start. updateBossData rebuilds the options, and a
 * selection passes through onBeforeClickCheckBoxCB and onClickCheckBoxCB to updateViewInfoByIndex.
 * The team type picks the proxy behind _awards, which holds the passed dungeons, the awards left
 * and autoBeginState; while that flag is on, the selection is locked. A tap on start and the end
 * of the countdown both go through onTouchStart and its team checks.
 */
#include "screens/undertown/team_boss_view.h"

#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/mall/mall_routes.h"
#include "model/team/team_command.h"
#include "model/team/team_data_proxy.h"
#include "model/team/team_dungeon.h"
#include "model/undertown/undertown_data_proxy.h"
#include "model/union/union_data_proxy.h"
#include "platform/actions/actions.h"
#include "platform/layout/layout.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/label.h"
#include "screens/team/team_texts.h"
#include "tables/t_drop_template_table.h"
#include "ui/choices/radio_groups.h"
#include "ui/dialogs/message_box.h"
#include "ui/gauges/timer_text.h"
#include "ui/icons/item_icon.h"
#include "ui/models/armature_ui.h"
#include "ui/node_helpers.h"
#include "ui/ui_factory.h"

namespace gm::TeamBoss {
namespace {

using namespace Team2::Config;
using namespace Team;

constexpr double OPTION_GAP = 15;
constexpr double OPTION_FONT = 20;
constexpr double OPTION_TOP = 52;
constexpr double SCALE_TIME = 0.1;
constexpr double MODEL_SCALE = 1.2;
constexpr double REWARD_STEP = 90;
constexpr double REWARD_Y = 62;
constexpr int LINK_COLOR = 5;
constexpr double COUNTDOWN_SCALE = 0.7;

// Every type other than the union's gets the undertown proxy.
TeamDungeon& awardsOf(TeamType type) {
    if (type == TEAM_TYPE_UNION) return fw::getDataProxy<Union::UnionDataProxy>();
    return fw::getDataProxy<Undertown::UndertownDataProxy>();
}

Team::TeamDataProxy2& teams() {
    return fw::getDataProxy<Team::TeamDataProxy2>();
}

void showRules(Team::TeamText textId) {
    Common::TipBox::show({.text = teamText(textId), .buttons = {BUTTON::OK}});
}

}  // namespace

TeamBossView::TeamBossView(pf::Node& parent, TeamType type) : _parent(parent), _type(type), _awards(awardsOf(type)) {
    initialize();
}

TeamBossView::~TeamBossView() {
    // The scope ends first, so that its handlers do not run while the countdown, models and layout
    // are being removed.
    _scope.endScope();
    if (_countdown) _countdown->finalize();
    for (const auto& [index, model] : _models) model->finalize();
    if (_layout) _layout->removeFromParent();
}

void TeamBossView::initialize() {
    // A panel left with the automatic start on by a host that went without asking starts afresh, with it off.
    _awards.autoBeginState = false;
    _layout = pf::loadLayout("ui/new_team_boss.json");
    _parent.addChild(_layout);
    _bg = _layout->child<pf::Widget>("panel/bg3");
    _name = _layout->child<pf::Label>("panel/bossname");
    _desc = _layout->child<pf::Label>("panel/bossdesc");
    _passed = _layout->child<pf::Label>("panel/passDesc");
    _left = _layout->child<pf::Label>("panel/leftCount");
    _autoBegin = _layout->child<pf::CheckBox>("panel/checkBox/autoBegin");
    // The box takes no touches itself; the area round it does, so the mark changes only after
    // onTouchCheckBoxLayer has made its checks.
    _autoBegin->setTouchEnabled(false);
    const auto info = _layout->child<pf::Label>("panel/bossInfo");
    UiFactory::addUnderLineToLabel(*info, LINK_COLOR);

    // The city dungeon enables the rule and shop buttons, while the other type shows the
    // underlined info label instead.
    const bool city = _type == TEAM_TYPE_DUNGEON;
    const auto rule = _layout->child<pf::Widget>("panel/btnRule");
    const auto shop = _layout->child<pf::Widget>("panel/btnFriend");
    rule->setEnabled(city);
    shop->setEnabled(city);
    Util::setShown(info, !city);
    rule->setOnTap(&TeamBossView::onTouchRule);
    shop->setOnTap(&TeamBossView::onTouchFriend);
    info->setOnTap(&TeamBossView::onTouchBossInfo);
    _layout->child<pf::Widget>("panel/enter")->setOnTap(_scope.makeHandle([this] { onTouchStart(); }));
    const auto area = _layout->child<pf::Widget>("panel/checkBox");
    area->setTouchEnabled(true);
    area->setOnTap(_scope.makeHandle([this] { onTouchCheckBoxLayer(); }));

    // The rows may not have arrived yet; onUpdatePassInfo returns early while nothing is selected.
    _scope.bind(_awards.passDuplicateIDList, [this] { onUpdatePassInfo(); });
    _scope.bind(_awards.leftAwardCount, [this] { onUpdateAwardNum(); });
    _scope.bind(worldStatus().inBattle, [this] { onUpdateAutoBegin(); });
}

void TeamBossView::onTouchRule() {
    showRules(CITY_RULES);
}

void TeamBossView::onTouchFriend() {
    UNIVERSAL_SHOP_PANEL.open({.shopType = STORETYPE::FRIENDSHIP});
}

void TeamBossView::onTouchBossInfo() {
    showRules(GUILD_COPY_RULES);
}

// A stopped countdown is kept but hidden, so its existence alone does not mean that it runs.
bool TeamBossView::isCountingDown() const {
    return _countdown && _countdown->isVisible();
}

void TeamBossView::updateBossData(std::vector<BossRow> rows) {
    prompts().closeBusy();
    _rows = std::move(rows);
    // Models are cached by option index, so with new rows an old entry would show the wrong boss.
    for (const auto& [index, model] : _models) model->finalize();
    _models.clear();
    initCheckBoxList();
}

void TeamBossView::initCheckBoxList() {
    for (const auto& option : _options) option->removeFromParent();
    _options.clear();
    _radio.reset();
    // Cleared before the new group selects anything, or the check before a click would shrink an
    // option by an index from the old row.
    _selected = 0;
    _selectedId.reset();
    int chosen = 1;
    // Spreads the options evenly round the middle. At a scale of 0.6 the step is 110 * 0.6 + 15 =
    // 81, so three options stand at -81, 0 and 81 from it.
    const double step = 110 * OPTION_SCALE_MIN + OPTION_GAP;
    const double firstX = _bg->width() / 2 - step * (static_cast<double>(_rows.size()) - 1) / 2;
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        auto option = pf::make<pf::CheckBox>("team_di.png", "team_di.png");
        option->setTitle("Lv." + std::to_string(_rows[index].bossLevel));
        // The caption reads at 20 points on the screen; the option's scale would otherwise shrink it to 12.
        option->setTitleFontSize(OPTION_FONT / OPTION_SCALE_MIN);
        option->setScale(OPTION_SCALE_MIN);
        option->setPosition(firstX + step * static_cast<double>(index), _bg->height() - OPTION_TOP);
        _bg->addChild(option);
        _options.push_back(option);
        // The last row within the character's level wins: with levels 30, 40 and 50 and a
        // character at 45, the second is chosen. If none is within reach, the first stays chosen.
        if (_rows[index].bossLevel <= Util::getCharacterLevel()) chosen = static_cast<int>(index) + 1;
    }
    // Without rows there is no group and no selected id, and onTouchStart then sends nothing.
    if (_options.empty()) return;
    _radio =
        std::make_unique<RadioButtonGroup>(_options, _scope.makeHandle([this](int index) { onClickCheckBoxCB(index); }),
                                           [this](int index) { return onBeforeClickCheckBoxCB(index); });
    _radio->setSelectIndex(chosen);
}

bool TeamBossView::onBeforeClickCheckBoxCB(int) {
    if (_awards.autoBeginState) {
        prompts().toast(teamText(CANCEL_AUTO_START_FIRST));
        return false;
    }
    // Shrinks the option being left. _selected is 0 before the first selection, when there is none
    // to shrink.
    if (_selected >= 1 && _selected <= std::ssize(_options))
        _options[_selected - 1]->runAction(pf::scaleTo(SCALE_TIME, OPTION_SCALE_MIN));
    return true;
}

void TeamBossView::onClickCheckBoxCB(int index) {
    if (_awards.autoBeginState) return prompts().toast(teamText(CANCEL_AUTO_START_FIRST));
    // Option indexes count from 1 and the vectors from 0, hence the range here and the index - 1
    // below.
    if (index < 1 || index > std::ssize(_rows)) return;
    _selected = index;
    _options[index - 1]->runAction(pf::scaleTo(SCALE_TIME, OPTION_SCALE_MAX));
    _selectedId = _rows[index - 1].id;
    updateViewInfoByIndex(index);
}

void TeamBossView::updateViewInfoByIndex(int index) {
    const BossRow& row = _rows[index - 1];
    _name->setText(row.name);
    updateBossArmature(index);
    _desc->setText(row.strategy);
    showRewardCell(row);
    onUpdatePassInfo();
}

void TeamBossView::updateBossArmature(int index) {
    // Hides every other model and shows this one if it was loaded before, so going back to a boss
    // does not load it again.
    for (const auto& [shownIndex, model] : _models) model->setVisible(shownIndex == index);
    if (_models.contains(index)) return;
    // The layout's mark "boss" stands where his feet are.
    auto model = Common::ArmatureUI::addTo(*_bg, {.position = _bg->child("boss")->position(), .scale = MODEL_SCALE});
    model->loadFromArmatureName(_rows[index - 1].model);
    _models[index] = model;
}

/// A drop without a preview keeps the cells that show.
void TeamBossView::showRewardCell(const BossRow& row) {
    const auto* drop = tables::find(&tables::DropTemplate::id, row.dropId);
    if (!drop || drop->extra_client_display.empty()) return;
    for (const auto& cell : _rewards) cell->removeFromParent();
    _rewards.clear();
    const auto& shown = drop->extra_client_display;
    // Centres the cells on the background: three rewards stand at -90, 0 and 90 from its middle.
    const double firstX = _bg->width() / 2 - REWARD_STEP * (static_cast<double>(shown.size()) - 1) / 2;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        auto cell = pf::make<Util::UIItemIcon>(true);
        cell->setItemId(shown[index].template_id);
        cell->setHasTip(true);
        cell->setScale(0.85);
        cell->setPosition(firstX + REWARD_STEP * static_cast<double>(index), REWARD_Y);
        _bg->addChild(cell);
        _rewards.push_back(cell);
    }
}

void TeamBossView::onUpdatePassInfo() {
    if (!_selectedId) return;
    _passed->setText(_awards.judgeDuplicateHasPass(*_selectedId) ? "已通关" : "未通关");
}

void TeamBossView::onUpdateAwardNum() {
    _left->setText(teamText(AWARDS_LEFT, {_awards.leftAwardCount(), _awards.totalAwardCount}));
}

// Tells the player why not, so callers just return. Being in a team is checked first, because the
// team object is read after it.
bool TeamBossView::amILeader() const {
    if (!teams().inTeam()) {
        prompts().toast(teamText(NO_TEAM));
        return false;
    }
    if (!teams().vo()->iAmLeader()) {
        prompts().toast(teamText(ONLY_LEADER));
        return false;
    }
    return true;
}

void TeamBossView::onTouchStart() {
    if (!amILeader()) return;
    const Team::TeamVo2& team = *teams().vo();
    if (team.presentCount() < MIN_TEAM_NUM) return prompts().toast(teamText(TOO_FEW_PRESENT));
    // The union dungeon is stricter: nobody may be temporarily away or present as a mirror.
    if (_type == TEAM_TYPE_UNION) {
        if (team.tempLeaveCount() > 0) return prompts().toast(teamText(SOMEONE_AWAY));
        if (team.mirrorCount() > 0) return prompts().toast(teamText(SOMEONE_MIRRORED));
    }
    if (!_selectedId) return;
    // The countdown goes before the request, so it cannot start the same fight again. The
    // automatic start stays on, and showBeginCDLabel makes a new countdown when one is next
    // wanted.
    if (_countdown) {
        _countdown->finalize();
        _countdown = nullptr;
    }
    if (_type == TEAM_TYPE_UNION) return teams().net().send41202(*_selectedId);
    teams().net().send41101(*_selectedId);
}

void TeamBossView::onTouchCheckBoxLayer() {
    if (!amILeader()) return;
    // Turning it on needs a selected boss that has been passed; turning it off skips this check.
    if (!_awards.autoBeginState && (!_selectedId || !_awards.judgeDuplicateHasPass(*_selectedId)))
        return prompts().toast(teamText(PASS_BEFORE_AUTO_START));
    _awards.autoBeginState = !_awards.autoBeginState;
    _autoBegin->setSelected(_awards.autoBeginState);
    showBeginCDLabel(_awards.autoBeginState);
}

// The first showing creates the timer, later ones resume it, and hiding stops it but keeps it.
// Hiding one that was never made does nothing.
void TeamBossView::showBeginCDLabel(bool shown) {
    if (!_countdown) {
        if (!shown) return;
        _countdown = pf::make<Util::UITimerTxt>(SHOW_CD_TIME, _scope.makeHandle([this] { onTouchStart(); }));
        const auto panel = _layout->child("panel");
        _countdown->setScale(COUNTDOWN_SCALE);
        _countdown->setPosition(panel->child("countdown")->position());
        panel->addChild(_countdown);
        return;
    }
    if (shown) {
        _countdown->setVisible(true);
        return _countdown->resume();
    }
    _countdown->stop();
    _countdown->setVisible(false);
}

void TeamBossView::onUpdateAutoBegin() {
    // Once a battle has ended, the countdown runs again if the automatic start is still on, and is
    // hidden otherwise.
    if (worldStatus().inBattle() == BattleState::STATE_END) showBeginCDLabel(_awards.autoBeginState);
}

}  // namespace gm::TeamBoss
