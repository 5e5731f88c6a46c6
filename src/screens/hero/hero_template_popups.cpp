/*
 * Runs three popups about hero templates: all heroes of one star, one hero with its sources, and a
 * large portrait. All of them look templates up in the hero proxy and go on without an unknown
 * one: the grid leaves its place empty, the second popup shows name and head without sources, and
 * the portrait closes at once. The portrait turns and grows as it opens, and turns back to its
 * kept start position before it closes.
 */
#include "screens/hero/hero_template_popups.h"

#include "model/core/context.h"
#include "model/core/markup.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hotel/hotel_data_proxy.h"
#include "platform/actions/actions.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "screens/hero/hero_templates.h"
#include "tables/t_partner_template_table.h"
#include "ui/gauges/stars.h"
#include "ui/icons/hero_icon.h"
#include "ui/node_helpers.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm {
namespace {

constexpr int ALTAR_QUALITY = 1;
constexpr double SOURCE_TEXT_WIDTH = 300;
constexpr double SOURCE_FONT_SIZE = 20;
constexpr double SOURCE_COLUMN_PITCH = 200;
constexpr double SOURCE_ROW_PITCH = 45;
constexpr char DRAW_BACKGROUND[] = "res/ui/drawbg_601003.jpg";

Hero::HeroDataProxy& heroes() {
    return fw::getDataProxy<Hero::HeroDataProxy>();
}

}  // namespace

// The all-heroes popup.

namespace Common {

// Without a star from the caller the altar page number is used, raised to at least 1.
AllHeroView::AllHeroView(const AllHeroArgs& args)
    : View(std::string(ALL_HERO_VIEW.name)),
      _star(args.star.value_or(std::max(1, fw::getDataProxy<HotelDataProxy>().getAltarPageNum()))) {}

void AllHeroView::initialize() {
    loadLayout("ui/new_hero_all.json");
    child<pf::Label>("frameLayer/titleLabel")
        ->setText(Context::getChinaNum(_star).value_or(std::to_string(_star)) + "星祭坛英雄");
    onTap("closBtn", &AllHeroView::closeView);
    initListView();
}

void AllHeroView::initListView() {
    const std::vector<int> templateIds = fw::getDataProxy<HotelDataProxy>().getStarAllHero(_star);
    if (templateIds.empty()) return;
    // Rounds up, so a last row that is not full still gets its height in the grid.
    const int rows = static_cast<int>((templateIds.size() + HEADS_A_ROW - 1) / HEADS_A_ROW);
    const auto scroll = child("frameLayer/heroes")->add<pf::ScrollView>(SCROLL_SIZE);
    scroll->setBounces(true);
    const auto grid = pf::make<pf::Panel>(pf::Size{GRID_ROW.width, GRID_ROW.height * rows});
    for (int k = 0; k < std::ssize(templateIds); ++k) {
        const auto* hero = heroes().getHeroInfoByTemplateId(templateIds[static_cast<size_t>(k)]);
        if (!hero) continue;
        const auto head = grid->add<Util::UIHeroIcon>(hero->id, true);
        // The columns are centred: the width left over in GRID_ROW is split between both sides.
        // Since y grows upwards, rows are counted down from the grid's top, the first one half a
        // PITCH_Y below it; the head with k equal to HEADS_A_ROW starts the second row, one
        // PITCH_Y lower.
        head->setPosition({PITCH_X * (k % HEADS_A_ROW) + PITCH_X / 2 + (GRID_ROW.width - PITCH_X * HEADS_A_ROW) / 2,
                           GRID_ROW.height * rows - PITCH_Y * (k / HEADS_A_ROW) - PITCH_Y / 2});
        head->setName("head_" + std::to_string(hero->id));
        head->setRecommend(hero->recommend == Hero::RECOMMENDED_TEMPLATE);
        head->setStyle(hero->style);
        head->setRace(hero->race);
        head->setGray(!heroes().checkHeroExitByTemplateId(hero->id));
        head->setOnTap(makeHandle([this, id = hero->id] { openHero(id); }));
    }
    scroll->setContentSize(grid->size());
    scroll->addChild(grid);
    scroll->scrollToStart();
}

// A hero the player owns opens in the main panel at the index found; any other opens as a template
// at ALTAR_QUALITY.
void AllHeroView::openHero(int templateId) const {
    if (const auto index = heroes().checkHeroExitByTemplateId(templateId)) {
        HERO_MAIN_PANEL.open({.index = *index});
    } else {
        HERO_INFO_PANEL.open({.templateId = templateId, .quality = ALTAR_QUALITY});
    }
}

}  // namespace Common

// The get-hero popup.

GetHeroView::GetHeroView(const GetHeroArgs& args) : View(std::string(GET_HERO_VIEW.name)), _args(args) {}

void GetHeroView::initialize() {
    initializeComponents();
    initializeInf();
}

void GetHeroView::initializeComponents() {
    loadLayout("ui/new_hero_contract_get_panel.json");
}

void GetHeroView::initializeInf() {
    const auto* hero = heroes().getHeroInfoByTemplateId(_args.templateId);
    child<pf::Label>("frame/LabelName")
        ->setText(hero ? hero->name : heroes().getHeroNameByTemplateId(_args.templateId));
    const auto quality = child<pf::Label>("frame/LabelQuality");
    quality->setText(Context::getQualityName(_args.quality));
    quality->setTextColor(Common::UIStyle::qualityColor(_args.quality));

    const auto head = Util::addCentred<Util::UIHeroIcon>(*child("frame/headBg"), _args.templateId);
    head->setQuality(_args.quality);
    head->setStar(_args.star);

    // Name, quality and head can be shown without a table row, but the sources are in the row
    // itself.
    if (!hero) return;
    const auto sources = child("frame/sourcePanel");
    const double top = sources->size().height;
    // Fills two columns row by row: with k = 3 the text goes to x 200 and one row pitch, 45, below
    // the top. Sources past MAX_SOURCES are dropped.
    for (int k = 0; k < std::min<int>(MAX_SOURCES, std::ssize(hero->to_systems)); ++k) {
        const auto text = sources->add<RichTextField>();
        text->setText(textConvert(hero->to_systems[static_cast<size_t>(k)]), SOURCE_TEXT_WIDTH, SOURCE_FONT_SIZE);
        text->setPosition({SOURCE_COLUMN_PITCH * (k % 2), top - SOURCE_ROW_PITCH * (k / 2)});
    }
}

// Turns a source entry of the form name{data} into the rich text field's markup. The data is
// copied first and the escaped name follows at the closing brace: Inn{5} becomes
// @U@3@@1_5@Inn@e#26. An entry without an opening brace is plain text and is only escaped.
std::string GetHeroView::textConvert(std::string_view entry) {
    const size_t brace = entry.find('{');
    if (brace == std::string_view::npos) return escapeMarkup(entry);
    const std::string name(entry.substr(0, brace));
    std::string converted;
    for (const char c : entry.substr(brace)) {
        if (c == '{') {
            converted += "@U@3@@1_";
        } else if (c == '}') {
            converted += "@" + escapeMarkup(name) + "@e#26";
        } else {
            converted += c;
        }
    }
    return converted;
}

// The portrait popup.

void fillPortrait(const fw::View& view, std::string_view prefix, int templateId, std::shared_ptr<Util::UIStar>& stars) {
    const std::string at(prefix);
    const auto* hero = heroes().getHeroInfoByTemplateId(templateId);
    const auto race = view.child<pf::Image>(at + "bg/raceImg");
    // The picture comes before the stars, since their place is worked out from the icon's size,
    // which follows the picture.
    race->setPicture(hero ? Context::getHeroRaceIcon(hero->race).value_or("") : "");
    // Stars passed in from an earlier fill are taken off first, so that rows of stars do not pile
    // up.
    if (stars) stars->removeFromParent();
    const int star = hero ? hero->star : 0;
    stars = view.child(at + "bg")->add<Util::UIStar>(star);
    stars->setOpen(star);
    // Taking the icon's position as its middle, this is its bottom left corner moved 20 down.
    stars->setPosition(race->position() + pf::Vec2(-race->size().width / 2, -race->size().height / 2 - 20));
    view.child<pf::Image>(at + "bg/nameImg")->setPicture(Context::getHeroNameTextureById(templateId));
    view.child<pf::Image>(at + "drawBg")->setPicture(DRAW_BACKGROUND);
    view.child<pf::Image>(at + "drawImg")->setPicture(Context::getDrawTextureById(templateId));
}

HeroDrawView::HeroDrawView(const HeroDrawArgs& args)
    : View(std::string(HERO_DRAW_VIEW.name), FullScreen), _templateId(args.templateId) {}

void HeroDrawView::initialize() {
    // A portrait needs its template's pictures.
    if (!heroes().getHeroInfoByTemplateId(_templateId)) return closeView();
    loadLayout("ui/new_hero_draw_view.json");
    // Read before playAction moves the group; closeTurningBack returns it here.
    _home = child("frame/draw")->position();
    onTap("frame/draw/drawBg", &HeroDrawView::closeTurningBack);
    updateDrawPanel();
    playAction();
}

void HeroDrawView::updateDrawPanel() {
    std::shared_ptr<Util::UIStar> stars;
    fillPortrait(*this, "frame/draw/", _templateId, stars);
}

void HeroDrawView::playAction() {
    const auto group = child("frame/draw");
    const pf::Size frame = child("frame/draw/bg")->size();
    // After the quarter turn the frame's width lies along the screen's height and its height along
    // the screen's width, so the sides are compared crosswise. The smaller ratio makes both fit,
    // apart from FRAME_MARGIN, which may reach past the edge.
    const double scale = std::min(pf::DESIGN_SIZE.height / (frame.width - FRAME_MARGIN),
                                  pf::DESIGN_SIZE.width / (frame.height - FRAME_MARGIN));
    group->runAction(pf::spawn(pf::moveTo(TURN_SECONDS, TURNED_POSITION), pf::rotateTo(TURN_SECONDS, -90),
                               pf::scaleTo(TURN_SECONDS, scale)));
}

void HeroDrawView::closeTurningBack() {
    // A further tap during the turn back would start it again.
    if (_closing) return;
    _closing = true;
    const auto group = child("frame/draw");
    // The tap may come while the opening turn still runs; both would then move the group at once.
    group->stopAllActions();
    // The view closes as the last step of the sequence, so the turn back is seen in full.
    group->runAction(pf::sequence(
        pf::spawn(pf::moveTo(TURN_SECONDS, _home), pf::rotateTo(TURN_SECONDS, 0), pf::scaleTo(TURN_SECONDS, 1)),
        pf::call(makeHandle([this] { closeView(); }))));
}

}  // namespace gm
