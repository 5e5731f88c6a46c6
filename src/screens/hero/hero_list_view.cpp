/*
 * Shows the roster as a horizontal row of cards, filtered by race, with a counter of owned heroes
 * against the limit. Choosing a race or toggling the hide box leads to `showRaceHero`, which
 * refetches `_heroList` and reloads the cards; the cards read that list by position whenever they
 * are filled. A tapped card sends its roster index as an event, on which the view closes and opens
 * the hero screen. A lookup for the guide finds cards by number.
 */
#include "screens/hero/hero_list_view.h"

#include <fmt/core.h>

#include "model/core/character_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_info_events.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/label.h"
#include "screens/hero/hero_item.h"
#include "screens/hero/hero_templates.h"
#include "ui/choices/radio_groups.h"
#include "ui/ui_style.h"

namespace gm::Hero {
namespace {

constexpr char LAYOUT[] = "ui/new_hero_list_panel.json";
constexpr int CONTRACT_SYSTEM = 1015;
constexpr double OPTION_GAP = 120;
constexpr int OVER_LIMIT_COLOR = 6;
constexpr int WITHIN_LIMIT_COLOR = 1;
// The race whose list also includes the player.
constexpr int HUMANS = 1;

HeroDataProxy& heroes() {
    return fw::getDataProxy<HeroDataProxy>();
}

}  // namespace

ListView::ListView(HeroListArgs arguments)
    : View(std::string(HERO_LIST_VIEW.name), FullScreen), _race(arguments.race) {}

void ListView::initialize() {
    View::initialize();
    // Sorting comes before the list is first fetched, so the cards start out in the sorted order.
    fw::getDataProxy<Character::CharacterDataProxy>().sortUserHeros();
    // The order matters: the option group needs the race names from `initData`, and its callback
    // uses the cards that `initComponents` creates.
    initData();
    initComponents();
    initializeTouchEvent();
    registerEventHandler();
    initView();
    updateInfo();
}

void ListView::initData() {
    for (const RaceOption& option : raceOptions()) {
        // The two vectors run in parallel: option n of the group has its name and its race at n -
        // 1.
        _raceNames.push_back(option.name);
        _races.push_back(option.race);
    }
}

HeroList ListView::heroesOf(int race) const {
    // Race 0 means the whole roster. The race filter does not supply the player, so for humans the
    // player's record is put in front, and position 1 is the player in both lists.
    HeroList list = race == 0 ? heroes().getUserHeroList(true) : heroes().getHeroListByRace(race, true);
    if (race == HUMANS) list.insert(list.begin(), heroes().getHeroByIndex(PLAYER_INDEX));
    return list;
}

void ListView::initComponents() {
    loadLayout(LAYOUT);
    setModal(true);
    widget()->setTouchEnabled(true);
    _heroList = heroesOf(_race);
    // The row reads `_heroList` through these callbacks, so the list must be set before the row is
    // built or reloaded. Positions count from 1. Position 1 is the player's card only for race 0
    // or humans; for another race it is an ordinary hero.
    _cards = Common::RowList<HeroItem>::addTo(
        *child("bg/listPanel"),
        {.layout = HeroItem::LAYOUT,
         .count = [this] { return static_cast<int>(_heroList.size()); },
         .fill = [this](HeroItem& card,
                        int index) { card.show(_heroList[index - 1], index == 1 && (_race == 0 || _race == HUMANS)); },
         .gap = 0,
         .direction = pf::ScrollDirection::Horizontal});
    child("bg/tip")->setVisible(_heroList.empty());
    const auto hide = child<pf::CheckBox>("hideBox/checkBoxHide");
    if (Util::isSystemOpened(CONTRACT_SYSTEM)) {
        hide->setSelected(Util::getCharacterVO().contractHeroNoShow());
    } else {
        // While the system is closed the box is hidden and its check box also stops taking
        // touches.
        child("hideBox")->setVisible(false);
        hide->setTouchEnabled(false);
    }
}

void ListView::initializeTouchEvent() {
    onTap(getCloseBtn(), &ListView::closeView);
    onTap(widget(), &ListView::closeView);
    onTap("leftUpPanel/addBtn", [] { fw::getDataProxy<Character::CharacterDataProxy>().addCharacterHeroLimit(); });
    child<pf::CheckBox>("hideBox/checkBoxHide")->setOnToggle(makeHandle([this](bool hide) {
        // The choice is stored before the list is fetched again, so that the fetch can take it
        // into account. Calling without a race keeps the current one.
        Util::getCharacterVO().setContractHeroNoShow(hide);
        showRaceHero();
    }));
    onTap("rightDownPanel/previewBtn", [] { HERO_PREVIEW_PANEL.open(); });

    const auto bg = child("bg");
    _options = bg->add<RadioTextGroup>(_raceNames, makeHandle([this](int option) {
                                           if (option >= 1 && option <= std::ssize(_races))
                                               showRaceHero(_races[option - 1]);
                                       }),
                                       RadioTextGroup::ORIENTATION::HORIZONTAL, OPTION_GAP);
    // Centred on the layout's mark, across the paper strip.
    const pf::Vec2 centre = bg->child("optionsAt")->position();
    // Shifts the group left by half its span. With four options the span is 3 * 120 = 360, so a
    // mark at x 400 puts the first option at 220.
    _options->setPosition(centre.x - OPTION_GAP * (std::ssize(_races) - 1) / 2, centre.y);
    const auto selected = std::find(_races.begin(), _races.end(), _race);
    // Options count from 1. A race that is not among them selects the first option.
    _options->setSelectIndex(selected == _races.end() ? 1 : static_cast<int>(selected - _races.begin()) + 1);
}

void ListView::registerEventHandler() {
    addEventHandler(HERO_INFO_EVENT.SELECT_HERO_LIST_ITEM, &ListView::onSelectHeroListItem);
    addEventHandler(GLOBAL_EVENT.CHARACTER_UPDATE_INFO, &ListView::heroInfoUpdate);
}

void ListView::initView() {
    // Both totals are written once, when the view opens; `updateInfo` refreshes only the owned
    // count and the limit.
    child<pf::Label>("rightDownPanel/num")->setText(std::to_string(heroes().getGatherHerosNum()));
    child<pf::Label>("rightDownPanel/total")->setText(fmt::format("/{}", heroes().getSystemTotalHerosNum()));
}

void ListView::updateInfo() {
    const CharacterVO& player = Util::getCharacterVO();
    const int owned = static_cast<int>(player.heroes().size());
    const auto count = child<pf::Label>("leftUpPanel/heroNum");
    count->setText(fmt::format("{}/{}", owned, player.heroLimit));
    // Only a count above the limit changes the colour: 10/10 is still within it, 11/10 is over.
    count->setTextColor(
        Common::UIStyle::qualityColor(owned > player.heroLimit ? OVER_LIMIT_COLOR : WITHIN_LIMIT_COLOR));
}

// A player-info push, which also carries the hero limit.
void ListView::heroInfoUpdate() {
    updateInfo();
}

void ListView::showRaceHero(std::optional<int> race) {
    // No race means a redraw of the current one, as the hide box needs.
    if (race) _race = *race;
    // The proxy is told the race too, so the choice is also held outside this view.
    heroes().setListRace(_race);
    _heroList = heroesOf(_race);
    child("bg/tip")->setVisible(_heroList.empty());
    // Reloads from the first card, after the list is replaced, since the count and the fill read
    // the new list.
    _cards->reload(1);
}

// The card names a roster index as the roster stands now; the hero screen sorts before it reads one, so the id
// of that slot goes with it.
void ListView::onSelectHeroListItem(int index) {
    // The player's id comes from the player record. An index with no hero behind it gives a
    // default id.
    const Id64 id =
        index == PLAYER_INDEX ? Util::getCharacterVO().id : heroes().getHeroIdByIndex(index).value_or(Id64{});
    closeView();
    HERO_MAIN_PANEL.open({.index = index, .heroId = id});
}

pf::WidgetPtr ListView::getCloseBtn() {
    return child("closeBtn");
}

ListView::Targets ListView::getGuideTargetByChildIndex(const GuideInfo& info) {
    // The targets are offered in this order: first the card named by the parameter, which may be
    // null, then the close button.
    return getTargetListByIndexList(info, {getTargetItemByIndex(info.param), getCloseBtn()});
}

pf::WidgetPtr ListView::getTargetItemByIndex(const std::string& parameter) {
    if (parameter.empty()) return nullptr;
    // "1" asks for the first card whatever it shows; another number is a hero's template id. The
    // player's card has no template and so matches only as the first card.
    const int wanted = std::atoi(parameter.c_str());
    pf::WidgetPtr found;
    _cards->forEachRow([&](HeroItem& card, int index) {
        // The walk goes on after a match, so this check keeps the first card found when two heroes
        // share a template.
        if (found) return;
        if (wanted == 1 ? index == 1 : card.templateId() == wanted) found = card.backPic();
    });
    return found;
}

}  // namespace gm::Hero
