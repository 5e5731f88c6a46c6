/*
 * Announces newly gained skills one popup at a time, with _skills as the queue. open appends to
 * the popup already on screen or, when there is none, adds one holding a single skill. Each popup
 * shows the front entry, and its finalize drops that entry and moves the remaining ones into a new
 * popup. Guide pauses are switched with enableAll(false) on opening and enableAll(true) on
 * closing.
 */
#include "screens/unlock/new_character_skill_view.h"

#include "framework/game/state.h"
#include "framework/util/lists.h"
#include "model/core/guide_pauses.h"
#include "model/hero/hero_data_proxy.h"
#include "platform/actions/actions.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "tables/t_skill_template_table.h"
#include "ui/node_helpers.h"
#include "ui/text/rich_text_field.h"

namespace gm::Hero {
namespace {

// When elementAt finds no entry for show_index the kind is empty, and the line in showHeroSkill is
// then just the hero's name and "技能".
std::string kindOf(const tables::SkillTemplate& skill) {
    static const std::vector<std::string> KINDS{"普攻", "奥义", "种族", "增怒", "天赋"};
    const std::string* kind = fw::elementAt(KINDS, skill.show_index);
    return kind ? *kind : "";
}

}  // namespace

// One popup at a time, in the order the skills opened: stacked, the last would cover the first and be read first.
void NewCharacterSkillView::open(const NewSkillArgs& skill) {
    if (auto* shown = NEW_CHARACTER_SKILL_VIEW.find<NewCharacterSkillView>()) return shown->_skills.push_back(skill);
    fw::addView<NewCharacterSkillView>(std::deque{skill});
}

NewCharacterSkillView::NewCharacterSkillView(std::deque<NewSkillArgs> skills)
    : View(std::string(NEW_CHARACTER_SKILL_VIEW.name)), _skills(std::move(skills)) {}

void NewCharacterSkillView::initialize() {
    guidePauses().enableAll(false);
    loadLayout("ui/new_skill_open_view.json");
    onTap(widget(), &NewCharacterSkillView::closeView);

    // The queue must hold at least one skill here, as front() on an empty deque is undefined. open
    // passes one, and finalize hands on only a queue that is not empty.
    const auto [skillId, heroTemplateId] = _skills.front();
    const auto& skill = tables::get(&tables::SkillTemplate::id, skillId);
    child<pf::Label>("panel/name")->setText(skill.name + " Lv.1");
    heroTemplateId ? showHeroSkill(skill, *heroTemplateId) : showOwnSkill(skill);
    // Both jumps have no displacement, so the hint swings 7 one way and 7 the other and is back at
    // its place after 1.4 seconds, however long it repeats.
    child("panel/next")->runAction(pf::repeatForever(pf::sequence(pf::jumpBy(0.7, {}, -7), pf::jumpBy(0.7, {}, 7))));
}

void NewCharacterSkillView::finalize() {
    // The skill just shown has to go first, or the next popup would announce it again.
    _skills.pop_front();
    if (!_skills.empty() && !getState()->isFinalized()) {
        // This empties _skills into the next popup, so nothing after it may read the queue.
        fw::guarded(name(), [this] { fw::addView<NewCharacterSkillView>(std::move(_skills)); });
    }
    guidePauses().enableAll(true);
}

void NewCharacterSkillView::showHeroSkill(const tables::SkillTemplate& skill, int heroTemplateId) {
    const std::string hero = fw::getDataProxy<HeroDataProxy>().getHeroNameByTemplateId(heroTemplateId);
    child<pf::Label>("panel/title/text")->setText(hero + "新技能开启");
    const auto desc = child<pf::Label>("panel/desc");
    desc->setText(hero + kindOf(skill) + "技能");
    // The show_index that chose the kind word also chooses the colour.
    desc->setTextColor(Common::UIStyle::qualityColor(skill.show_index));
    Util::addCentred<pf::Image>(*child("panel/icon"), "common_gezi.png");
    Util::addCentred<pf::Image>(*child("panel/icon"), skill.icon + ".png");
}

void NewCharacterSkillView::showOwnSkill(const tables::SkillTemplate& skill) {
    const auto field = child("panel/desc")->add<RichTextField>();
    field->setText(skill.desc, 264, 18, LCColor::WHITE, RichTextField::ALL_LINES, 3);
    field->setPosition(0, 50);
    Util::addCentred<pf::Image>(*child("panel/icon"), "battle_" + skill.icon + ".png");
}

}  // namespace gm::Hero
