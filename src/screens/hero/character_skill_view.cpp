/*
 * Draws the protagonist's skills into six cells and runs the upgrade chain behind one button. A
 * tap asks for one level; the answer records that level, and the push that follows plays the
 * cell's effect and then asks for the next. When nothing more can be raised, the levels gathered
 * float up, one line for each. The requested level and the gathered ones live in the SkillChain
 * proxy and so outlast the tab, while the flag for an accepted answer belongs to the view. A
 * redraw empties the cells, fills in the owned skills, then the unopened ones.
 */
#include "screens/hero/character_skill_view.h"

#include <algorithm>

#include "framework/cache_manager.h"
#include "model/core/character_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/hero/hero_events.h"
#include "model/task/task_events.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "protocol/p17.pb.h"
#include "tables/t_skill_template_table.h"
#include "ui/dialogs/floating_text.h"
#include "ui/icons/user_skill_icon.h"
#include "ui/models/effect.h"
#include "ui/node_helpers.h"
#include "ui/tips/string_tip.h"

namespace gm::Hero {
namespace {

// A show_index from 1 to this picks _cells[show_index - 1], so it must not exceed CELLS.
constexpr int LAST_SHOWN = 6;
constexpr double SUMMARY_PITCH = 0.8;
constexpr char FIRST_OPEN_KEY[] = "CharacterSkillView";

Character::CharacterDataProxy& characters() {
    return fw::getDataProxy<Character::CharacterDataProxy>();
}

SkillChain& chain() {
    return fw::getDataProxy<SkillChain>();
}

// Results 1 to 7 pick TEXTS[0] to TEXTS[6], so result 4 gives the skill point text. Any other
// result gives null, and the caller then shows nothing. The bounds in the return must follow the
// length of the table.
const char* failureText(int result) {
    constexpr const char* TEXTS[] = {
        "TEXT_HERO_IMPROVE_SKILL_FALIED_HERO_LEVEL_NOT_REACH_REQUIRE_TIP",
        "TEXT_HERO_IMPROVE_SKILL_FALIED_HERO_CAREER_NOT_RIGHT_TIP",
        "TEXT_HERO_IMPROVE_SKILL_FALIED_HERO_PRE_SKILL_NOT_SATISFY_TIP",
        "TEXT_HERO_IMPROVE_SKILL_FALIED_SKILLPOINT_NOT_ENOUGH_TIP",
        "TEXT_HERO_IMPROVE_SKILL_MATERIAL_NOT_ENOUGH_TIP",
        "TEXT_HERO_IMPROVE_SKILL_FALIED_HERO_QUALITY_NOT_REACH_REQUIRE_TIP",
        "TEXT_HERO_IMPROVE_SKILL_PROBABILITY_TIP",
    };
    return result >= 1 && result <= 7 ? TEXTS[result - 1] : nullptr;
}

/// The loadout popup for a skill.
void openLoadout(int skillId, int level) {
    SKILL_FIT_VIEW.open({.skillId = skillId, .level = level, .show = true});
}

// Matches the exact id, and so the exact level: a record with 1203 does not own 1204.
bool owns(int skillId) {
    const auto& skills = Util::getCharacterVO().skills;
    return std::ranges::find(skills, skillId) != skills.end();
}

}  // namespace

CharacterSkillView::CharacterSkillView(HeroTabArgs args) : HeroTabView(std::string(CHARACTER_SKILL_VIEW.name), args) {}

void CharacterSkillView::initialize() {
    View::initialize();
    addEventHandler(HEROS_EVENT.CHARACTER_SKILL_SET_POSITION_RESPOND,
                    &CharacterSkillView::onCharacterSkillSetPositionRespond);
    addEventHandler(HEROS_EVENT.CHARACTER_SKILL_UPDATE, [this] { skillInfoUpdate(); });
    addEventHandler(HEROS_EVENT.CHARACTER_SKILL_UPGRADE_RESPOND, &CharacterSkillView::upgradeRespond);
    addEventHandler(GLOBAL_EVENT.CHARACTER_UPDATE_INFO, [this] { updateSkillPoint(); });
    loadLayout("ui/new_hero_character_skill_view.json");
    // The six cells are one size here, so the first two keep their level and upgrade flag at the common scale: only
    // a smaller cell would need them enlarged to stay readable.
    for (int cell = 1; cell <= CELLS; ++cell) {
        _cells[cell - 1] = Util::addCentred<Util::UserSKillIcon>(*child("frame/icon" + std::to_string(cell)), cell);
    }
    _upgradeButton = onTap("frame/upgradeBtn", [this] { touchOnUpgrade(); });
    onTap("frame/pointImg", [this] {
        Common::StringTip::show(*child("frame/pointImg"),
                                {.content = "技能点：用于提升主角技能等级，主角升级和进化可以获得技能点。"});
    });
    // The first draw has to come after the cells and the button are set, because it dereferences
    // each cell and shows or hides the button.
    updateInfo();
    playFirstOpenEffect();
}

void CharacterSkillView::finalize() {
    // Set only while the opening effect runs, since its end callback clears the pointer.
    if (_firstOpenEffect) _firstOpenEffect->removeFromParent();
    sendGlobalEvent(Task_EVENT.SPECIAL_TASK_COMPLETE);
}

void CharacterSkillView::playFirstOpenEffect() {
    auto& cache = fw::CacheManager::getInstance();
    // The key is stored before the effect starts, so later openings skip the effect for as long as
    // the cache keeps the key.
    if (cache.getData(FIRST_OPEN_KEY)) return;
    cache.setData(FIRST_OPEN_KEY, "ture");
    const pf::Vec2 at = getLayer()->toLocal({pf::DESIGN_SIZE.width / 2 + 200, pf::DESIGN_SIZE.height / 2});
    auto effect = Plugin::Effect::addTo(*getLayer(), "50045", at, 10);
    _firstOpenEffect = effect->ui();
    effect->playOnce(makeHandle([this] { _firstOpenEffect.reset(); }));
}

// The index is ignored, as this tab draws from the player record and not from a hero in the list.
void CharacterSkillView::updateInfo(std::optional<int>) {
    updateUpSkillInfo();
    updateSkillPoint();
}

void CharacterSkillView::updateSkillPoint() {
    child<pf::Label>("frame/pointCount")->setText(std::to_string(Util::getCharacterVO().skillpoint));
}

void CharacterSkillView::updateUpSkillInfo() {
    // Each cell and carry mark is hidden first, so a position that neither fill below claims stays
    // hidden instead of showing its last skill.
    for (int cell = 1; cell <= CELLS; ++cell) {
        _cells[cell - 1]->setTouchEnabled(false);
        _cells[cell - 1]->setEmpty();
        _cells[cell - 1]->setVisible(false);
        child("frame/carry" + std::to_string(cell))->setVisible(false);
    }
    fillOpened();
    fillUnopened(static_cast<int>(Util::getCharacterVO().skills.size()));
}

void CharacterSkillView::fillOpened() {
    CharacterVO& player = Util::getCharacterVO();
    bool anyUpgradable = false;
    for (const int skillId : player.skills) {
        const auto* row = tables::find(&tables::SkillTemplate::id, skillId);
        // Ids without a row, rows of another career and positions outside the six cells are passed
        // over.
        if (!row || row->career != player.career || row->show_index < 1 || row->show_index > LAST_SHOWN) continue;
        const auto& icon = _cells[row->show_index - 1];
        icon->setVisible(true);
        icon->setSkillId(skillId);
        icon->setIconType(row->icon_type);
        icon->setLevel(row->level);
        icon->setIconGray(false);
        icon->setTouchEnabled(true);
        const int level = row->level;
        icon->setOnTap(makeHandle([skillId, level] { openLoadout(skillId, level); }));
        // The next level of a skill is its id plus 1: for 1203 the check asks about 1204. One
        // skill that can rise is enough to show the button.
        const bool upgradable = characters().isCharacterSkillCanLevelUp(skillId + 1);
        icon->setEnableUpgrade(upgradable);
        anyUpgradable = anyUpgradable || upgradable;
        child("frame/carry" + std::to_string(row->show_index))->setVisible(characters().checkSkillIsEquip(skillId));
        // The id is erased from the player record itself, so the next redraw does not play the
        // opening effect again.
        if (const auto fresh = std::ranges::find(player.newSkillList, skillId); fresh != player.newSkillList.end()) {
            player.newSkillList.erase(fresh);
            icon->playNewOpenEff();
        }
    }
    Util::setShown(_upgradeButton, anyUpgradable);
}

// Draws the level 1 rows of the career that lie past the owned count, gray and at level 0. With 2
// owned, the first two matching rows are skipped and drawing starts at the third, so the count
// serves as a position and relies on skills opening in table order.
void CharacterSkillView::fillUnopened(int owned) {
    const int career = Util::getCharacterVO().career;
    int position = 0;
    for (const auto* row : tables::all<tables::SkillTemplate>()) {
        if (row->career != career || row->level != 1) continue;
        // The position is raised before the show_index tests, so a row without a cell still counts
        // towards the owned ones.
        if (++position <= owned || row->show_index < 1 || row->show_index > LAST_SHOWN) continue;
        const auto& icon = _cells[row->show_index - 1];
        icon->setVisible(true);
        icon->setSkillId(row->id);
        icon->setIconType(row->icon_type);
        icon->setLevel(0);
        icon->setIconGray(true);
        icon->setTouchEnabled(true);
        const int skillId = row->id;
        icon->setOnTap(makeHandle([skillId] { openLoadout(skillId, 0); }));
        child("frame/carry" + std::to_string(row->show_index))->setVisible(false);
    }
}

pf::WidgetPtr CharacterSkillView::getSkillIcon(int skillTemplateId) {
    Util::UserSKillIcon* cell = cellOfTemplate(skillTemplateId);
    return cell ? std::dynamic_pointer_cast<pf::Widget>(cell->icon()) : nullptr;
}

// Cells whose skill id is not above 0 are passed over; null means that no cell shows the template.
Util::UserSKillIcon* CharacterSkillView::cellOfTemplate(int templateId) const {
    for (const auto& cell : _cells) {
        if (cell->skillId() > 0 && cell->templateId() == templateId) return cell.get();
    }
    return nullptr;
}

// The chain.

bool CharacterSkillView::touchOnUpgrade() {
    const auto next = characters().isCharacterHasCanLevelUpSkill();
    if (!next) return false;
    // Stored before the event goes out, because the answer and the push both read the requested
    // level back from the chain.
    chain().pendingTarget = next->skillId + 1;
    sendStateEvent(HEROS_EVENT.CHARACTER_SKILL_UPGRADE, chain().pendingTarget);
    return true;
}

void CharacterSkillView::upgradeRespond(const p17::sc_17012& answer) {
    if (answer.result() == 0) {
        _success = true;
        // The level is taken from pendingTarget, not from the answer. The cell's effect waits for
        // the push, when the record can be checked for the new level.
        chain().upgraded.push_back(chain().pendingTarget);
        return;
    }
    if (const char* text = failureText(answer.result())) prompts().toast(Util::textWithStringID(text));
}

// A push goes on with the chain only when the player record holds the level that was asked for: an unrelated push
// (a change of the skill bar) that comes before the answer must not raise another skill unasked.
void CharacterSkillView::skillInfoUpdate() {
    const int target = chain().pendingTarget;
    if (_success && target > 0 && owns(target)) {
        // Both are cleared before the effect starts, so another push during it cannot run this
        // step a second time.
        _success = false;
        chain().pendingTarget = 0;
        // An id divided by 100 gives the template: target 1204 gives 12, which finds the cell
        // although it still shows 1203.
        if (Util::UserSKillIcon* cell = cellOfTemplate(target / 100)) {
            auto calls = std::make_shared<int>(0);
            cell->playUpgradeEff(makeHandle([this, calls] {
                // The icon calls at once and again when its effect is over.
                if (++*calls < 2) return;
                if (!touchOnUpgrade()) playUpgradeTextEffect();
            }));
        }
    }
    updateInfo();
}

void CharacterSkillView::playUpgradeTextEffect() {
    std::vector<std::string> lines;
    for (const int skillId : chain().upgraded) {
        const auto* row = tables::find(&tables::SkillTemplate::id, skillId);
        if (!row) continue;
        // The row is the level reached, so a row of level 4 reads as a rise from 3 to 4.
        lines.push_back("#G" + row->name + "#n技能从#G" + std::to_string(row->level - 1) + "级#n升至#G" +
                        std::to_string(row->level) + "级#n。");
    }
    // Emptied even when no line came out of it, so the next chain starts its own summary.
    chain().upgraded.clear();
    if (lines.empty()) return;
    _summary = std::move(lines);
    // On the floating texts' dark plate rather than bare: white words would be lost on the hero screen's parchment.
    _summaryTimer = fw::Timer(
        [this](const fw::Tick& tick) {
            const size_t line = static_cast<size_t>(tick.times - 1);
            if (line >= _summary.size()) return;
            _shownLines.push_back(_summary[line]);
            // Departure for legibility: each line lives 1.42 s and the next follows 0.8 s later, so from one start
            // each lay over the one before and over the hero's figure; each takes the lane nearest it that hides least.
            Common::FloatingText::runTextWithColor(
                _summary[line], {.near = pf::Vec2{pf::DESIGN_SIZE.width * 0.5 - 150, pf::DESIGN_SIZE.height * 0.68}});
        },
        SUMMARY_PITCH, static_cast<int>(_summary.size()));
    _summaryTimer.setCallNow();
    _summaryTimer.fire();
}

void CharacterSkillView::onCharacterSkillSetPositionRespond(const p17::sc_17016& answer) {
    // Only result 3 has a text; the redraw follows whatever the result, and sets the carry marks
    // from the proxy again.
    if (answer.result() == 3) prompts().toast("技能不存在");
    updateInfo();
}

}  // namespace gm::Hero
