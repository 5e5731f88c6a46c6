/*
 * Shows a roster hero's skills as a row of icons, with the chosen skill's description and a panel
 * for learning it with soul. updateInfo() settles the hero and fills the icons first, because the
 * description and the learning panel take the skill and its learned state from the selected icon.
 * A tap on an icon redraws only those two parts. learn() just checks the soul and sends a request;
 * the answers drive messages and effects and change no figures themselves, so new levels and
 * progress appear when the parts are next refreshed.
 */
#include "screens/hero/partner_skill_view.h"

#include <fmt/core.h>

#include "model/core/character_vo.h"
#include "model/core/constants.h"
#include "model/core/context.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_routes.h"
#include "model/mall/mall_routes.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "platform/widgets/loading_bar.h"
#include "protocol/p12.pb.h"
#include "screens/hero/skill_entries.h"
#include "screens/hero/skill_tips_view.h"
#include "tables/t_skill_template_table.h"
#include "ui/icons/skill_icon.h"
#include "ui/motion/text_effect.h"
#include "ui/node_helpers.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm::Hero {
namespace {

using tables::SkillTemplate;

constexpr int GROUP_DISMISSAL = 6017;
constexpr double TEXT_WIDTH = 450;
constexpr double EFFECT_SHIFT = 200;
constexpr double DESCRIPTION_LEADING = 2;  ///< five icons and the description share the upper half

HeroDataProxy& heroes() {
    return fw::getDataProxy<HeroDataProxy>();
}

/// A hero of the roster; never the protagonist, whose skills have a tab of their own.
HeroPtr heroAt(int index) {
    return index == PLAYER_INDEX ? nullptr : heroes().getHeroByIndex(index);
}

/// Replaces the rich text of a panel of the dark well with one centred on its words.
void setCentredText(pf::Widget& box, const std::string& text, double size) {
    box.removeAllChildren();
    if (text.empty()) return;
    auto field = RichTextField::addTo(box, text, size, LCColor::WHITE);
    // The text is wrapped at the box's width, and the width it really uses then centres it: 300
    // used in a box of 400 starts at 50.
    field->setText(text, box.width(), size, LCColor::WHITE);
    field->setPosition((box.width() - field->usedWidth()) / 2, box.height());
}

// Codes whose message comes from the text table; refusal() words 6, 8 and 9 itself and yields an
// empty string for anything else.
const char* refusalText(int ret) {
    switch (ret) {
        case 1: return "TEXT_HERO_IMPROVE_SKILL_FALIED_HERO_LEVEL_NOT_REACH_REQUIRE_TIP";
        case 2: return "TEXT_HERO_IMPROVE_SKILL_FALIED_HERO_CAREER_NOT_RIGHT_TIP";
        case 3: return "TEXT_HERO_IMPROVE_SKILL_FALIED_HERO_PRE_SKILL_NOT_SATISFY_TIP";
        case 4: return "TEXT_HERO_IMPROVE_SKILL_FALIED_SKILLPOINT_NOT_ENOUGH_TIP";
        case 5: return "TEXT_HERO_IMPROVE_SKILL_MATERIAL_NOT_ENOUGH_TIP";
        case 7: return "TEXT_HERO_IMPROVE_SKILL_PROBABILITY_TIP";
        default: return nullptr;
    }
}

std::string refusal(int ret) {
    if (const char* id = refusalText(ret)) return Util::textWithStringID(id);
    switch (ret) {
        case 6: return "英雄技能正在升级中，请稍后";
        case 8: return "技能不存在";
        case 9: return "该技能已达等级上限，无法提升";
        default: return {};
    }
}

}  // namespace

// The rules of learning.

std::string SkillLearning::getUpgradeRateDes(const SkillTemplate& row, int progress) {
    // The bands must be in ascending progress, as the last one reached wins. With bands at 0, 200
    // and 500, a progress of 250 gives the second wording and 500 already the third; below the
    // second band the first applies even if its own threshold is not reached.
    const auto& bands = row.upgrade_rate_des;
    if (bands.empty()) return "小概率";
    if (bands.size() < 2 || progress < bands[1].progress) return bands.front().wording;
    std::string text = bands.front().wording;
    for (const auto& band : bands) {
        if (progress >= band.progress) text = band.wording;
    }
    return text;
}

std::vector<int> SkillLearning::getUnGetAwardList(const SkillTemplate& row, int progress) {
    std::vector<int> ahead;
    for (const auto& milestone : row.upgrade_exp_award) {
        // A milestone just reached no longer counts as ahead: of 100, 200 and 300 a progress of
        // 200 leaves 300.
        if (milestone.progress > progress) ahead.push_back(milestone.progress);
    }
    return ahead;
}

int SkillLearning::getSkillLevelLimit(int star) {
    if (star <= 1) return 5;
    if (star == 2) return 8;
    return PartnerSkillView::TOP_LEVEL;
}

const char* SkillLearning::getCriEffectId(int multiplier) {
    switch (multiplier) {
        case 3: return "50019";
        case 5: return "50020";
        default: return "50018_a";
    }
}

// Building.

PartnerSkillView::PartnerSkillView(HeroTabArgs args) : HeroTabView(std::string(PARTNER_SKILL_VIEW.name), args) {}

PartnerSkillView::~PartnerSkillView() = default;

// The icons must exist before updateInfo(), which fills them. A change of the character's data
// refreshes just the soul count, leaving the selection and the lists as they are.
void PartnerSkillView::initialize() {
    View::initialize();
    initComponents();
    addEventHandler(HEROS_EVENT.HEROS_SKILL_LEARN_RESPOND, &PartnerSkillView::learnRespond);
    addEventHandler(HEROS_EVENT.HEROS_SKILL_LEARN_FIVE_RESPOND, &PartnerSkillView::learnFiveRespond);
    addEventHandler(GLOBAL_EVENT.CHARACTER_UPDATE_INFO, [this] { updateSoul(); });
    updateInfo();
}

void PartnerSkillView::finalize() {
    removeEffects();
    // The timer would otherwise go on playing the remaining results of a fivefold learning on a
    // closed tab.
    _fiveTimer.invalidate();
}

void PartnerSkillView::initComponents() {
    loadLayout("ui/new_hero_partner_skill_view.json");
    for (int cell = 1; cell <= ICONS; ++cell) {
        // Each cell's icon takes the scale of the cell's mark "icon".
        const auto holder = child("frame/skill" + std::to_string(cell));
        auto& icon = _icons[cell - 1] = Util::addCentred<Util::UISkillIcon>(*holder, true);
        icon->setScale(holder->child("icon")->scaleX());
        icon->setEmpty();
    }
    _icons[0]->setSelect(true);
    child<pf::ListView>("frame/desList")->setItemAlignment(0);
    _learnButton = onTap("frame/learnBtn", [this] { learn(1); });
    _learnFiveButton = onTap("frame/learnFiveBtn", [this] { learn(5); });
    onTap("frame/addSoulBtn", &PartnerSkillView::addSoul);
}

int PartnerSkillView::selectedSkill() const {
    return _icons[_selected - 1]->skillId();
}

void PartnerSkillView::select(int cell) {
    _icons[_selected - 1]->setSelect(false);
    _selected = cell;
    _icons[_selected - 1]->setSelect(true);
}

// Refreshing.

void PartnerSkillView::updateInfo(std::optional<int> index) {
    // Another hero starts at the first skill, while a refresh for the same index keeps the
    // selected cell, so the player can go on learning the same skill.
    if (index && *index != _index) {
        _index = *index;
        select(1);
    }
    // An index that is the protagonist's or has no hero falls back to 2; if that is empty too, the
    // icons and panels stay as they were.
    if (!heroAt(_index)) {
        _index = 2;
        if (!heroAt(_index)) return;
    }
    updateSkillIconView();
    updateSoul();
    updateSkillDes();
    updateSkillLearn();
}

// Needs a hero at _index, which updateInfo() has made sure of. Learned skills come first and the
// ones not yet opened follow in the same count: 3 and 2 take cells 1 to 3 and 4 to 5, and whatever
// exceeds ICONS is dropped.
void PartnerSkillView::updateSkillIconView() {
    const HeroPtr hero = heroAt(_index);
    child<pf::Label>("frame/tipText")
        ->setText(fmt::format("{}星英雄技能等级上限为{}级", hero->star, SkillLearning::getSkillLevelLimit(hero->star)));
    for (const auto& icon : _icons) {
        icon->setEmpty();
        icon->setTouchEnabled(false);
    }
    int cell = 1;
    auto fill = [&](int skillId, bool learned) {
        const auto& icon = _icons[cell - 1];
        icon->setSkillId(skillId);
        const SkillTemplate* row = icon->info();
        if (row) icon->setIconType(row->icon_type);
        // Level 0 marks a skill not opened; updateSkillDes() and updateSkillLearn() rely on it,
        // since the skill's row has a level even then.
        icon->setLevel(learned && row ? row->level : 0);
        icon->setCombineState(static_cast<int>(heroes().getPalCombineSkillState(skillId).state));
        icon->setIconGray(!learned);
        if (!learned) icon->setEnableUpgrade(false);
        // The cell number is copied as at, because cell goes on counting and is gone by the time
        // of a tap.
        icon->setOnTap(makeHandle([this, at = cell] {
            select(at);
            updateSkillDes();
            updateSkillLearn();
        }));
        icon->setTouchEnabled(true);
        ++cell;
    };
    for (const HeroSkill& skill : heroes().getHeroActiveSkillsByIndex(_index)) {
        if (cell > ICONS) break;
        fill(skill.skill_id, true);
    }
    for (const int skillId : heroes().getHeroAllDisactiveSkillsByIndex(_index)) {
        if (cell > ICONS) break;
        fill(skillId, false);
    }
}

void PartnerSkillView::updateSoul() {
    child<pf::Label>("frame/soulValue")->setText(std::to_string(Util::getCharacterVO().soul()));
}

// Adds one paragraph to the list. Its height is known only after the text is wrapped, so the item
// begins with height 0, is then given the field's height, and the field is moved to its top.
void PartnerSkillView::addDescription(const std::string& text, double size) {
    auto item = std::make_shared<pf::Widget>();
    item->setSize({TEXT_WIDTH, 0});
    auto field = RichTextField::addTo(*item, text, size, LCColor::BLACK);
    field->setText(text, TEXT_WIDTH, size, LCColor::BLACK, RichTextField::ALL_LINES, DESCRIPTION_LEADING);
    const double height = field->getSize().height;
    item->setSize({TEXT_WIDTH, height});
    field->setPosition(0, height);
    child<pf::ListView>("frame/desList")->addItem(item);
}

void PartnerSkillView::updateSkillDes() {
    child<pf::ListView>("frame/desList")->removeAllItems();
    const SkillTemplate* row = heroes().getSkillTemplateInfo(selectedSkill());
    if (!row) return;
    addDescription("#O" + row->name + "#n");
    addDescription("本级效果：", 20);
    addDescription(row->desc);
    const int level = _icons[_selected - 1]->level() > 0 ? row->level : 0;
    if (level == 0) {
        addDescription("开启条件：", 20);
        const int quality = SkillTipsView::openingQuality(row->id);
        addDescription("#R英雄达到" + Context::getQualityName(quality) + "品质自动开启。#n");
    } else if (level >= TOP_LEVEL) {
        addDescription("#R下级效果：#n", 20);
        addDescription("已升到最大等级");
    } else if (!row->upgrade_des.empty()) {
        addDescription("#R下级效果：#n", 20);
        addDescription(upgradeText(*row));
    }
}

void PartnerSkillView::setButtonsShown(bool shown) {
    Util::setShown(_learnButton, shown);
    Util::setShown(_learnFiveButton, shown);
}

void PartnerSkillView::updateSkillLearn() {
    // The milestone markers belong to the skill and progress shown last, and they go first so that
    // no early return below can leave them behind.
    for (const auto& marker : _phases) marker->removeFromParent();
    _phases.clear();
    const auto tip = child<pf::Label>("frame/stateTip");
    const auto panel = child("frame/learnPanel");
    const SkillTemplate* row = heroes().getSkillTemplateInfo(selectedSkill());
    const int level = row && _icons[_selected - 1]->level() > 0 ? row->level : 0;
    // A missing row counts as level 0 and ends here, so row is not null further down.
    if (level == 0 || level >= TOP_LEVEL) {
        tip->setText(level == 0 ? "当前技能未开启" : "技能已达到顶级");
        tip->setVisible(true);
        panel->setVisible(false);
        return setButtonsShown(false);
    }
    tip->setText("");
    tip->setVisible(false);
    panel->setVisible(true);
    setButtonsShown(true);
    // Emptied here because the star cap below returns before a new rate text is set.
    child("frame/learnPanel/rateText")->removeAllChildren();
    const int progress = heroes().getHeroActiveSkillExp(_index, row->id);
    // A skill whose row gives no progress to the next level fills its bar and shows no milestones.
    const int needed = row->upgrade_exp;
    // With 350 of 500 the bar stands at 70 percent; 600 of 500 is held at 100.
    child<pf::LoadingBar>("frame/learnPanel/progressBar")
        ->setPercent(needed > 0 ? std::min(100.0, 100.0 * progress / needed) : 100);
    child<pf::Label>("frame/learnPanel/progressLabel")->setText(fmt::format("学习进度：{}/{}", progress, needed));
    const int star = heroAt(_index)->star;
    const int cap = SkillLearning::getSkillLevelLimit(star);
    auto& description = *child("frame/learnPanel/desText");
    // At the star's cap the panel and progress stay visible, but the buttons go and the text
    // points to raising the star.
    if (level >= cap) {
        setCentredText(description, fmt::format("{}星英雄的技能升级上限为{}级，请前往升星。", star, cap), 20);
        return setButtonsShown(false);
    }
    setCentredText(*child("frame/learnPanel/rateText"),
                   "有#Y" + SkillLearning::getUpgradeRateDes(*row, progress) + "#n直接升级哦", 18);
    if (!row->upgrade_exp_award.empty()) {
        setCentredText(description, "", 20);
        // showMilestones() divides by the needed progress, so 0 must not reach it.
        if (needed > 0) showMilestones(*row, progress);
    } else {
        setCentredText(description, "每次学习消耗100点魂力，获得100点学习进度", 20);
    }
}

void PartnerSkillView::showMilestones(const SkillTemplate& row, int progress) {
    const auto bar = child("frame/learnPanel/progressBar");
    const pf::Vec2 centre = bar->position();
    for (const int threshold : SkillLearning::getUnGetAwardList(row, progress)) {
        auto marker = std::make_shared<pf::Image>();
        marker->setPicture("hero_phase.png");
        marker->setName("phase" + std::to_string(_phases.size() + 1));
        child("frame/learnPanel")->addChild(marker);
        // The bar's position is its centre, so half its width is taken off: threshold 200 of 500
        // lies at 0.4 of the width, a tenth of it left of the centre.
        marker->setPosition(centre.x + BAR_WIDTH * threshold / row.upgrade_exp - BAR_WIDTH / 2, centre.y);
        marker->setTouchEnabled(true);
        onTap(marker, [skillId = row.id, progress, threshold] {
            SKILL_PHASE_VIEW.open({.skillId = skillId, .progress = progress, .threshold = threshold});
        });
        _phases.push_back(marker);
    }
}

// Learning.

void PartnerSkillView::learn(int times) {
    // Any count but 5 is handled as a single learning. Soul exactly equal to the price is enough.
    const int needed = times == 5 ? SOUL_FIVE : SOUL_ONCE;
    if (Util::getCharacterVO().soul() < needed) {
        prompts().ask("魂力不足，是否前往商城购买？", [] { UNIVERSAL_SHOP_PANEL.open({STORETYPE::CRYSTAL}); });
        return;
    }
    const HeroPtr hero = heroAt(_index);
    if (!hero) return;
    const HeroSkillLearning learning{hero->id, selectedSkill()};
    sendStateEvent(times == 5 ? HEROS_EVENT.HEROS_SKILL_LEARN_FIVE : HEROS_EVENT.HEROS_SKILL_LEARN, learning);
}

void PartnerSkillView::addSoul() {
    if (Util::isSystemOpened(GROUP_DISMISSAL)) return void(HERO_EXTRACT_SOUL_PANEL.open());
    if (const auto tip = Util::getSystemOpenTip(GROUP_DISMISSAL)) prompts().toast(*tip);
}

// The answers.

bool PartnerSkillView::showRespond(int ret) {
    if (ret == 0) return true;
    prompts().toast(refusal(ret));
    return false;
}

void PartnerSkillView::learnRespond(const p20::sc_12200& answer) {
    if (showRespond(answer.ret())) playLearnEffect(answer.result());
}

void PartnerSkillView::learnFiveRespond(const p20::sc_12201& answer) {
    // The results are copied out of the message, since the timer plays them after the handler has
    // returned.
    if (showRespond(answer.ret())) playLearnFiveEffect({answer.result().begin(), answer.result().end()});
}

pf::Vec2 PartnerSkillView::effectPosition() const {
    return getLayer()->toLocal(pf::DESIGN_SIZE.center() + pf::Vec2{EFFECT_SHIFT, 0});
}

void PartnerSkillView::removeEffects() {
    if (_critEffect) _critEffect->finalize();
    if (_upgradeEffect) _upgradeEffect->finalize();
    _critEffect.reset();
    _upgradeEffect.reset();
}

void PartnerSkillView::playUpgradeEffect() {
    prompts().playSound("effect_skill_lvup");
    _upgradeEffect = Util::UITextEffect::play(
        *getLayer(), "50005_a",
        {.style = "s2b,up", .position = effectPosition(), .endCb = makeHandle([this] { _upgradeEffect.reset(); })});
}

void PartnerSkillView::playLearnEffect(const p20::skill_learn& result) {
    // Cuts off what still plays, so a new result does not overlap the one before.
    removeEffects();
    const bool upgraded = result.upgrade() == 1;
    // With a multiplier and a level gained at once, the level-up effect waits for the end of the
    // first effect; a multiplier of 1 shows no effect of its own.
    if (result.cri_rate() > 1) {
        _critEffect = Util::UITextEffect::play(
            *getLayer(), SkillLearning::getCriEffectId(result.cri_rate()),
            {.style = "s2b,hide", .position = effectPosition(), .endCb = makeHandle([this, upgraded] {
                                                                    _critEffect.reset();
                                                                    if (upgraded) playUpgradeEffect();
                                                                })});
    } else if (upgraded) {
        playUpgradeEffect();
    }
    if (result.skill_exp() > 0) prompts().toast(fmt::format("获得{}进度", result.skill_exp()));
}

void PartnerSkillView::playLearnFiveEffect(const std::vector<p20::skill_learn>& results) {
    _fiveTimer.invalidate();
    if (results.empty()) return;
    playLearnEffect(results.front());
    if (results.size() == 1) return;
    // The first result is shown at once and the timer shows the others, one each RESULT_PITCH: 5
    // results leave 4 ticks, starting from index 1. The lambda keeps its own copy of the results
    // and is mutable because next moves on.
    _fiveTimer = fw::Timer(
        [this, results, next = size_t{1}]() mutable {
            if (next < results.size()) playLearnEffect(results[next++]);
        },
        RESULT_PITCH, static_cast<int>(results.size()) - 1);
    _fiveTimer.fire();
}

}  // namespace gm::Hero
