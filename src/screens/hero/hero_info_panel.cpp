/*
 * Shows one hero template at a time out of a list built for a race, and lets the player step along
 * that list. The constructor builds the list; `initialize` loads the layout, dresses it, wires the
 * taps and then looks up the opening hero. Every change of hero goes through `updateHeroByIndex`,
 * which sets `_index`, `_hero` and `_templateId` and then runs the updaters, which read those
 * fields and `_quality`. The flip panels run on their own path, from `toggle` to
 * `updatePanelVisible`, and keep their state in `_visibleType`.
 */
#include "screens/hero/hero_info_panel.h"

#include <cmath>
#include <numbers>

#include "model/hero/hero_data_proxy.h"
#include "platform/actions/actions.h"
#include "platform/widgets/label.h"
#include "screens/hero/hero_templates.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_skill_template_table.h"
#include "ui/gauges/stars.h"
#include "ui/icons/hero_type_icon.h"
#include "ui/icons/skill_icon.h"
#include "ui/models/armature_ui.h"
#include "ui/node_helpers.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm {
namespace {

constexpr int BEST_QUALITY = 5;
constexpr int FIRST_SLOT = 1;
constexpr char MODULE[] = "bg/main/bg/module";
constexpr char DETAIL[] = "bg/main/bg/detail";

Hero::HeroDataProxy& heroes() {
    return fw::getDataProxy<Hero::HeroDataProxy>();
}

std::string at(std::string_view folder, std::string_view name) {
    return std::string(folder) + "/" + std::string(name);
}

}  // namespace

HeroInfoPanel::HeroInfoPanel(const HeroInfoPanelArgs& args)
    : View(std::string(HERO_INFO_PANEL.name), FullScreen),
      _openingTemplateId(args.templateId),
      _race(args.race),
      _showBack(args.showBack),
      _quality(args.quality) {
    buildTemplateList(_race);
}

void HeroInfoPanel::buildTemplateList(int race) {
    _templates = Hero::catalogueTemplates(race);
}

void HeroInfoPanel::initialize() {
    loadLayout("ui/new_hero_info_panel.json");
    initComponents();
    initTouchEvent();
    int opening = 0;
    // Indexes count from 1, and 0 means not found. Walking backwards lets the lowest match win:
    // with matches at 2 and 5 the result is 2. With 0 no hero is drawn, but in a list of several
    // the next arrow shows and leads to index 1.
    for (int index = std::ssize(_templates); index >= 1; --index) {
        if (_templates[static_cast<size_t>(index - 1)]->id == _openingTemplateId) opening = index;
    }
    updateHeroByIndex(opening);
}

void HeroInfoPanel::initComponents() {
    // "typeImg" serves as a place mark: the badge is a new node put at its position.
    const auto typePlace = child(at(MODULE, "typeImg"));
    _typeBadge = child(MODULE)->add<Util::UIHeroTypeIcon>();
    _typeBadge->setPosition(typePlace->position());
    for (int slot = 1; slot <= SKILL_SLOTS; ++slot) {
        const auto cell = child("bg/main/bg/skill" + std::to_string(slot));
        // Pushed in slot order, so the icon of slot 1 is `_skills[0]`; `updateSkill` relies on
        // this.
        _skills.push_back(Util::addCentred<Util::UISkillIcon>(*cell));
    }
    _noPalNote = child("bg/main/bg/noPal")->add<RichTextField>();
    _noPalNote->setText("该英雄暂无搭档。\n拥有搭档的英雄与其搭档#G共同上阵#n后可触发#G合体技能#n。", 520, 18,
                        LCColor::BLACK);
    _noPalNote->setPosition({0, child("bg/main/bg/noPal")->size().height - 8});

    // This must be read before the loop below moves the panel to HIDDEN_X, or opened panels would
    // later be placed off at -290.
    _homeX = child("bg/detail")->position().x;
    for (const char* panel : {"bg/detail", "bg/contract"}) {
        child(panel)->setX(HIDDEN_X);
        child(panel)->setVisible(false);
    }
    // These two are prototypes that the lists clone for each row, so they stay hidden themselves.
    child("bg/contract/bg/contractItem")->setVisible(false);
    child("bg/detail/bg/detailItem")->setVisible(false);
}

void HeroInfoPanel::initTouchEvent() {
    onTap("closeBtn", &HeroInfoPanel::closeView);
    const auto back = onTap("backBtn", [this] {
        HERO_PREVIEW_PANEL.open({.race = heroes().getPreviewRace()});
        closeView();
    });
    Util::setShown(back, _showBack);
    onTap("preBtn", [this] { step(-1); });
    onTap("nextBtn", [this] { step(1); });
    onTap(at(MODULE, "contactBtn"), [this] { toggle(VISIBLE_TYPE::CONTRACT); });
    onTap(at(DETAIL, "detailBtn"), [this] { toggle(VISIBLE_TYPE::DETAIL); });
    child(MODULE)->setTouchEnabled(true);
    onTap(MODULE, [this] {
        if (_model) _model->playAttack();
    });
    onTap("bg/draw/drawImg", [this] { HERO_DRAW_VIEW.open({.templateId = _templateId}); });
    // `_hero` is null until a valid index has been shown, and its star is needed here.
    onTap("bg/draw/bg/getBtn", [this] {
        if (_hero) GET_HERO_VIEW.open({.templateId = _templateId, .quality = _quality, .star = _hero->star});
    });
}

void HeroInfoPanel::updateHeroByIndex(int index) {
    updatePreNextBtn(index);
    // An index of 0 comes from a failed lookup. The arrows have been refreshed by now, but the
    // hero on show stays.
    if (index < 1 || index > std::ssize(_templates)) return;
    // These three fields come before the updaters, which take no arguments and read the hero from
    // them.
    _index = index;
    _hero = _templates[static_cast<size_t>(index - 1)];
    _templateId = _hero->id;
    updateModule();
    updateDetail();
    updatePal();
    updateSkill();
    updateMoreDetailPanel();
    updateContactPanel();
    updateDrawPanel();
}

void HeroInfoPanel::updatePreNextBtn(int index) {
    const int count = std::ssize(_templates);
    // In a list of 3, index 1 shows just the next arrow, 2 shows both and 3 just the previous one.
    // A list of one shows neither.
    Util::setShown(child("preBtn"), count > 1 && index > 1);
    Util::setShown(child("nextBtn"), count > 1 && index < count);
}

void HeroInfoPanel::step(int by) {
    // The quality on show belonged to the hero being left; the next one starts at 1. It is set
    // before the update because the texts, colours and skills depend on it.
    _quality = 1;
    updateHeroByIndex(_index + by);
}

void HeroInfoPanel::onHeadTouch(int templateId, int quality) {
    // The list is rebuilt with race 0 in place of `_race` before the search, so from here on the
    // arrows walk that list.
    buildTemplateList(0);
    _quality = quality;
    for (int index = 1; index <= std::ssize(_templates); ++index) {
        if (_templates[static_cast<size_t>(index - 1)]->id == templateId) return updateHeroByIndex(index);
    }
    updateHeroByIndex(0);
}

// The flip panels.

void HeroInfoPanel::toggle(VISIBLE_TYPE type) {
    if (!_touchOpen) return;
    _touchOpen = false;
    // The lock of 0.4 seconds outlasts the turn of 0.25, so a quick second tap cannot break into a
    // running flip.
    _touchTimer = after(TOUCH_LOCK_SECONDS, [this] { _touchOpen = true; });
    // The button of the open panel leads back to the portrait. With DETAIL open, the detail button
    // gives DRAW and the contract button gives CONTRACT.
    updatePanelVisible(_visibleType == type ? VISIBLE_TYPE::DRAW : type);
}

pf::NodePtr HeroInfoPanel::panelOf(VISIBLE_TYPE type) const {
    switch (type) {
        case VISIBLE_TYPE::DETAIL: return child("bg/detail");
        case VISIBLE_TYPE::CONTRACT: return child("bg/contract");
        case VISIBLE_TYPE::DRAW: break;
    }
    return child("bg/draw");
}

void HeroInfoPanel::updatePanelVisible(VISIBLE_TYPE type) {
    // Until the first switch `_visibleType` is empty, and the portrait is what stands on screen.
    const pf::NodePtr showing = panelOf(_visibleType.value_or(VISIBLE_TYPE::DRAW));
    _visibleType = type;
    // Out of view, the panel that gave way is also hidden.
    showing->setX(AWAY_X);
    showing->setVisible(false);
    flip(showing);
    const pf::NodePtr shown = panelOf(type);
    // If `type` is already showing, both pointers name the same panel; this half runs last, so it
    // ends up in place and visible.
    shown->setX(_homeX);
    shown->setVisible(true);
    flip(shown);
}

/// Half a turn about the vertical axis, from the back to the front: the width goes from -1 through 0 to 1.
void HeroInfoPanel::flip(const pf::NodePtr& panel) const {
    // An earlier turn still running would go on writing the same scale.
    panel->stopAllActions();
    panel->setScaleX(-1);
    // The panel runs the action, so a strong pointer inside it would make the two keep each other
    // alive.
    std::weak_ptr<pf::Node> turned = panel;
    panel->runAction(pf::animate(FLIP_SECONDS, [turned](double progress) {
        // At progress 0 this is cos(pi) = -1, at 0.25 about -0.71, at 0.5 it is 0 and at 1 it is
        // 1.
        if (const auto node = turned.lock()) node->setScaleX(std::cos(std::numbers::pi * (1 + progress)));
    }));
}

// The model area and the attribute block.

void HeroInfoPanel::updateModule() {
    // The model node is made once, for the first hero; later heroes load their armature into it.
    if (!_model)
        _model = Common::ArmatureUI::addTo(*child(MODULE), {.position = child(at(MODULE, "feet"))->position()});
    _model->loadFromArmatureName(_hero->model);
    const auto name = child<pf::Label>(at(MODULE, "heroName"));
    name->setText(_hero->name);
    name->setTextColor(Common::UIStyle::qualityColor(_quality));
    _typeBadge->setHeroType(_hero->style);

    // The star row gets its count when it is built, so each hero needs a new one and the old must
    // go first.
    if (_moduleStars) _moduleStars->removeFromParent();
    const auto toggleButton = child(at(MODULE, "contactBtn"));
    _moduleStars = child(MODULE)->add<Util::UIStar>(_hero->star, STAR_PITCH, Util::UIStar::TOP_TO_BOTTOM);
    _moduleStars->setOpen(_hero->star);
    _moduleStars->setPosition(toggleButton->position() - pf::Vec2(0, toggleButton->size().height / 2));
}

void HeroInfoPanel::updateDetail() {
    const pf::Color color = Common::UIStyle::qualityColor(_quality);
    std::vector<std::pair<std::string, std::string>> texts;
    if (const auto* growth = heroes().getHeroAttributeUp(_templateId, _quality, _hero->star)) {
        texts = Hero::levelOneTexts(Hero::levelOneValues(*_hero, *growth));
    } else {
        // Without a growth row the labels still have to be written, or they would keep the
        // previous hero's numbers. The attack caption needs just the template, so it is filled
        // either way.
        for (const char* name : {"hpValue1", "attValue1", "pdefValue1", "mdefValue1", "speedValue1", "hpValue2",
                                 "attValue2", "pdefValue2", "mdefValue2", "speedValue2"}) {
            texts.emplace_back(name, "");
        }
        texts.emplace_back("attName", _hero->attack_type == 1 ? "物攻：" : "法攻：");
    }
    const auto fight = heroes().getTemplateHeroFight(_templateId, _quality);
    texts.emplace_back("fightValue", fight ? std::to_string(*fight) : "");
    for (const auto& [name, text] : texts) {
        const auto label = child<pf::Label>(at(DETAIL, name));
        label->setText(text);
        label->setTextColor(color);
    }
}

// The skill slots: what the current quality has, then the rest at level 1 from the best quality.

void HeroInfoPanel::updateSkill() {
    std::vector<int> slots(SKILL_SLOTS, 0);
    const auto fill = [&](int quality, bool levelOne) {
        const auto* growth =
            tables::find(&tables::PartnerGrowth::id, _templateId, &tables::PartnerGrowth::quality, quality);
        // A quality without a growth row adds nothing, and its slots stay free for the other pass.
        if (!growth) return;
        for (const int skillId : growth->skill_list) {
            const auto* skill = heroes().getSkillTemplateInfo(skillId);
            // `show_index` counts from 1; a skill outside 1 to 5 has no cell and would write past
            // the vector.
            if (!skill || skill->show_index < FIRST_SLOT || skill->show_index > SKILL_SLOTS) continue;
            int& slot = slots[static_cast<size_t>(skill->show_index - 1)];
            // The first skill to reach a slot keeps it. In the level 1 pass the id is made from
            // the template: 3204 gives 320401.
            if (slot == 0) slot = levelOne ? skill->template_id * 100 + 1 : skillId;
        }
    };
    // This order matters: the current quality claims its slots, and the best quality then fills
    // the gaps. At quality 5 the second pass finds its slots taken.
    fill(_quality, false);
    fill(BEST_QUALITY, true);
    for (int slot = 0; slot < SKILL_SLOTS; ++slot) {
        const auto& icon = _skills[static_cast<size_t>(slot)];
        const int skillId = slots[static_cast<size_t>(slot)];
        if (skillId == 0) {
            icon->setEmpty();
            continue;
        }
        icon->setSkillId(skillId);
        if (icon->info()) icon->setIconType(icon->info()->icon_type);
        icon->setOnTap(makeHandle([skillId] { SKILL_TIPS_VIEW.open({.skillId = skillId, .available = true}); }));
    }
}

}  // namespace gm
