/*
 * Shows the hero catalogue one race at a time. Opening draws the race options and the owned and
 * total counts, then showRaceHero fills the list; picking an option calls showRaceHero again,
 * which rebuilds the whole list. A section is a title bar over a grid of heads, placed by hand in
 * coordinates that grow upwards. Tapping a head closes the catalogue and opens that template's
 * info panel, passing the race along.
 */
#include "screens/hero/hero_preview_panel.h"

#include <cmath>

#include "model/hero/hero_data_proxy.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "platform/widgets/panel.h"
#include "tables/t_partner_template_table.h"
#include "ui/choices/radio_groups.h"
#include "ui/icons/hero_icon.h"
#include "ui/ui_style.h"

namespace gm::Hero {
namespace {

constexpr double TITLE_HEIGHT = 34;
constexpr double TITLE_GAP = 5;
constexpr double TOP_ROOM = 30;
// How high the last row's heads are placed above the section's bottom; unlike TOP_ROOM it adds
// nothing to the section's height.
constexpr double BOTTOM_ROOM = 100;
constexpr double FIRST_COLUMN_X = 100;
constexpr double TITLE_MIDDLE_WIDTH = 240;
constexpr double RACE_OPTION_GAP = 110;

HeroDataProxy& heroes() {
    return fw::getDataProxy<HeroDataProxy>();
}

}  // namespace

HeroPreviewPanel::HeroPreviewPanel(const HeroPreviewArgs& args)
    : View(std::string(HERO_PREVIEW_PANEL.name), FullScreen), _race(args.race) {}

void HeroPreviewPanel::initialize() {
    _options = raceOptions();
    loadLayout("ui/new_hero_preview_panel.json");
    // The list must be there before the race options, whose handler fills it.
    _list = child<pf::ListView>("bg/listview");
    _list->setItemAlignment(0.5);
    onTap("bg/closeBtn", &HeroPreviewPanel::closeView);
    onTap("backdrop", &HeroPreviewPanel::closeView);
    initRaceOptions();
    initView();
    showRaceHero(_race);
}

void HeroPreviewPanel::initRaceOptions() {
    RadioTextGroup::Texts names;
    for (const RaceOption& option : _options) names.push_back(option.name);
    const auto holder = child("bg/races");
    // The group counts its options from 1, so option 3 shows the race of _options[2].
    _raceGroup = holder->add<RadioTextGroup>(
        names, makeHandle([this](int index) { showRaceHero(_options.at(static_cast<size_t>(index - 1)).race); }),
        RadioTextGroup::ORIENTATION::HORIZONTAL, RACE_OPTION_GAP);
    _raceGroup->setPosition({RACE_OPTION_GAP / 2, holder->size().height / 2});
    // A race that matches no option selects nothing here, while the list still shows that race.
    for (size_t index = 0; index < _options.size(); ++index) {
        if (_options[index].race == _race) _raceGroup->setSelectIndex(static_cast<int>(index) + 1);
    }
}

void HeroPreviewPanel::initView() {
    child<pf::Label>("bg/num")->setText(std::to_string(heroes().getGatherHerosNum()));
    child<pf::Label>("bg/total")->setText("/" + std::to_string(heroes().getSystemTotalHerosNum()));
}

void HeroPreviewPanel::showRaceHero(int race) {
    _race = race;
    heroes().setPreviewRace(race);
    _list->removeAllItems();
    for (int star = LOWEST_STAR; star <= HIGHEST_STAR; ++star) _list->addItem(makeSection(race, star));
    _list->layOutItems();
    _list->scrollToStart();
}

pf::NodePtr HeroPreviewPanel::makeSection(int race, int star) {
    const auto templates = catalogueTemplates(race, star);
    const auto section = pf::make<pf::Panel>();
    // A star without templates becomes a bare panel with no title.
    if (templates.empty()) return section;

    // Rounds up: 7 templates at 5 a row give (7 + 4) / 5 = 2 rows, and the section is then 34 + 5
    // + 2 * 145 + 30 = 359 high.
    const int rows = static_cast<int>((templates.size() + HEADS_A_ROW - 1) / HEADS_A_ROW);
    section->setSize({SECTION_WIDTH, TITLE_HEIGHT + TITLE_GAP + rows * HEAD_PITCH_Y + TOP_ROOM});
    const auto title = makeTitleBar(star);
    // For 2 rows the bar's middle is at 290 + 30 + 17 = 337 and its top at 354, which leaves
    // TITLE_GAP free above it.
    title->setPosition({SECTION_WIDTH / 2, rows * HEAD_PITCH_Y + TOP_ROOM + TITLE_HEIGHT / 2});
    section->addChild(title);

    for (int k = 1; k <= std::ssize(templates); ++k) {
        const tables::PartnerTemplate& hero = *templates[static_cast<size_t>(k - 1)];
        // Columns and rows count from 1, with row 1 at the top. Of 7 heads the seventh is in
        // column 2, row 2, at x 100 + 175 = 275 and y 100; the first is at y 145 + 100 = 245.
        const int column = (k - 1) % HEADS_A_ROW + 1;
        const int row = (k + HEADS_A_ROW - 1) / HEADS_A_ROW;
        const auto head = section->add<Util::UIHeroIcon>(hero.id, true);
        head->setPosition({FIRST_COLUMN_X + (column - 1) * HEAD_PITCH_X, (rows - row) * HEAD_PITCH_Y + BOTTOM_ROOM});
        head->setRecommend(hero.recommend == RECOMMENDED_TEMPLATE);
        head->setStyle(hero.style);
        head->setRace(hero.race);
        head->setStar(hero.star);
        head->setShownName(hero.name);
        head->setName("head_" + std::to_string(hero.id));
        head->setGray(!heroes().checkHeroExitByTemplateId(hero.id));
        head->setOnTap(makeHandle([this, id = hero.id] { openTemplate(id); }));
    }
    return section;
}

pf::NodePtr HeroPreviewPanel::makeTitleBar(int star) const {
    const auto bar = pf::make<pf::Panel>();
    const auto left = bar->add<pf::Image>("biaotidiban1.png");
    const auto middle = bar->add<pf::Image>("biaotidiban2.png");
    const auto right = bar->add<pf::Image>("biaotidiban3.png");
    middle->setSize({TITLE_MIDDLE_WIDTH, middle->pictureSize().height});
    const double width = left->size().width + TITLE_MIDDLE_WIDTH + right->size().width;
    bar->setSize({width, TITLE_HEIGHT});
    // makeSection places the bar by its middle.
    bar->setAnchor({0.5, 0.5});
    left->setPosition({left->size().width / 2, TITLE_HEIGHT / 2});
    middle->setPosition({left->size().width + TITLE_MIDDLE_WIDTH / 2, TITLE_HEIGHT / 2});
    right->setPosition({width - right->size().width / 2, TITLE_HEIGHT / 2});
    const auto text =
        bar->add<pf::Label>("初始" + std::to_string(star) + "星", 22, Util::colorWithId(FONT_COLOR::BROWN));
    text->setAnchor({0.5, 0.5});
    text->setPosition({width / 2, TITLE_HEIGHT / 2});
    return bar;
}

void HeroPreviewPanel::openTemplate(int templateId) const {
    // Copied first, so nothing of this panel is read once it has been closed.
    const int race = _race;
    HERO_PREVIEW_PANEL.close();
    HERO_INFO_PANEL.open({.templateId = templateId, .quality = 1, .race = race, .showBack = true});
}

}  // namespace gm::Hero
