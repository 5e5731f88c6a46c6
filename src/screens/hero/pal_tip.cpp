/*
 * Builds the tip on a popup layer that covers the screen and takes it away again when a touch
 * ends. show() first looks up the combination, the skill row and the current state, and only then
 * creates nodes, so a failed lookup leaves nothing on screen. The text is laid out before the
 * background, because its height decides the background's size, and place() needs that size to
 * find a corner beside the anchor.
 */
#include "screens/hero/pal_tip.h"

#include "framework/game/state.h"
#include "model/core/util.h"
#include "model/hero/hero_data_proxy.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "tables/t_combine_skill_table.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_skill_template_table.h"
#include "ui/icons/hero_icon.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm::Hero {
namespace {

constexpr int TITLE_STYLE = 20;
constexpr pf::Vec2 TEXT_AT{210, -15};
constexpr pf::Vec2 TITLE_AT{35, -20};
constexpr double HEADS_Y = -80;
constexpr double FIRST_HEAD_X = 65;
constexpr double SECOND_HEAD_X = 155;
constexpr double SINGLE_HEAD_X = 95;

HeroDataProxy& heroes() {
    return fw::getDataProxy<HeroDataProxy>();
}

}  // namespace

// The y axis points up and position is the anchor's centre. Tries right and above, right and
// below, left and above, left, and last directly under the anchor; a space that fits exactly is
// refused. On a 1280 by 720 screen a 100 by 40 anchor at (400, 300) and a height of 150 give (400,
// 470), whose lower edge of 320 touches the anchor's top.
pf::Vec2 PalTip::place(pf::Vec2 position, pf::Size anchorSize, double height, pf::Size screen) {
    const auto [x, y] = position;
    const auto [w, h] = anchorSize;
    const double above = screen.height - y, right = screen.width - x, below = y, left = x;
    if (right - w / 2 > WIDTH && above - h / 2 > height) return {x, y + height + h / 2};
    if (right - w / 2 > WIDTH && below - h / 2 > height) return {x + w / 2, y};
    if (left - w / 2 > WIDTH && above - h / 2 > height) return {x - WIDTH - w / 2, y + height};
    if (left - w / 2 > WIDTH) return {x - WIDTH - w / 2, y};
    return {x, y - h / 2};
}

void PalTip::show(int templateId, const pf::Node& anchor, std::optional<int> skillLevel) {
    hide();
    const tables::CombineSkill* owned = heroes().getHeroPalInfo(templateId);
    // A partner sees the row that names it, not its owner's first row, which may be a combination without it.
    const tables::CombineSkill* combination = owned ? owned : heroes().getHeroPalOwner(templateId);
    if (!combination) return;
    const int level = owned ? skillLevel.value_or(1) : 1;
    const int ownerQuality = owned ? 1 : PARTNER_OWNER_QUALITY;
    // Skill rows are keyed by template and level together: template 1234 at level 3 is row 123403.
    const auto* skill = heroes().getSkillTemplateInfo(combination->skill_template_id * 100 + level);
    fw::State* state = Util::getCurrentState();
    if (!skill || !state) return;

    // A full-screen layer that takes every touch, and whose end of a touch hides the tip.
    const auto layer = pf::make<pf::TouchLayer>();
    layer->setOnTouch([this](const pf::Touch& touch) {
        if (touch.isOver()) hide();
    });
    state->getLayer(fw::Layer::Popup)->addChild(layer);
    _layer = layer;

    const auto text = pf::make<RichTextField>();
    text->setText("【" + skill->name + "】：" + skill->desc, TEXT_WIDTH, FONT_SIZE, LCColor::WHITE);
    // A text 90 high gives 120 and is raised to 150; one of 200 gives 230.
    _height = std::max(MIN_HEIGHT, text->getSize().height + TEXT_ROOM);
    const auto background = layer->add<pf::Image>("tipsdiban.png");
    background->setNineSlice();
    background->setSize({WIDTH, _height});
    background->setAnchor({0, 1});
    background->addChild(text);
    text->setPosition(pf::Vec2(0, _height) + TEXT_AT);
    const auto title = background->add<pf::Label>("搭档");
    Common::UIStyle::apply(*title, TITLE_STYLE);
    title->setAnchor({0, 1});
    title->setPosition(pf::Vec2(0, _height) + TITLE_AT);

    const auto& entries = combination->partner_list;
    for (size_t k = 0; k < entries.size(); ++k) {
        // The entry for the touched hero would only show him again, so his place goes to the
        // combination's owner.
        const bool standsForTouched = entries[k].partner_id == templateId;
        const int shownTemplate = standsForTouched ? combination->partner_id : entries[k].partner_id;
        const auto head = background->add<Util::UIHeroIcon>(shownTemplate, true);
        head->setQuality(standsForTouched ? ownerQuality : entries[k].quality);
        if (const auto* row = heroes().getHeroInfoByTemplateId(shownTemplate)) head->setStar(row->star);
        // One head stands at 95; several stand at 65, 155, 245 and so on, 90 apart.
        const double x = entries.size() == 1 ? SINGLE_HEAD_X : k == 0 ? FIRST_HEAD_X : SECOND_HEAD_X + 90.0 * (k - 1);
        head->setPosition({x, _height + HEADS_Y});
    }

    const pf::Rect box = anchor.worldBox();
    background->setPosition(place(box.origin() + box.size().center(), box.size(), _height, pf::DESIGN_SIZE));
    _background = background;
}

pf::Vec2 PalTip::corner() const {
    return _background ? _background->position() : pf::Vec2{};
}

void PalTip::hide() {
    // show() calls this every time, so having no tip is normal.
    if (!_layer) return;
    _layer->removeFromParent();
    _layer.reset();
    _background.reset();
}

}  // namespace gm::Hero
