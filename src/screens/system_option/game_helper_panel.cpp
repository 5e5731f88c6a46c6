/*
 * Fills two lists and keeps them in step: a column of category buttons with entry rows unfolding
 * beneath them, and a page of text, picture and table blocks. A tapped entry and a search result
 * both end in showCurrentView, which empties the page and rebuilds it from the table row of that
 * category and entry. Entries count from 1; the resource category has no entry rows, goes with
 * entry 0 and draws its page from the item resource table. Search results wait in a queue, and
 * each press of the search button takes one. The lists must be loaded before the categories are
 * made, and the categories before a page is opened.
 */
#include "screens/system_option/game_helper_panel.h"

#include <fmt/core.h>

#include "model/core/prompts.h"
#include "model/system_option/system_option_routes.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "platform/widgets/panel.h"
#include "screens/system_option/helper_blocks.h"
#include "tables/t_game_helper_table.h"
#include "tables/t_item_resource_table.h"
#include "tables/t_item_template_table.h"
#include "tables/t_player_skill_template_table.h"
#include "tables/t_race_template_table.h"
#include "tables/t_skill_template_table.h"
#include "ui/icons/item_icon.h"

namespace gm {
namespace {

using GameHelper::Cell;
using GameHelper::Column;
using GameHelper::RESOURCE_CATEGORY;
using GameHelper::TableRow;

constexpr pf::Size BUTTON_SIZE{200, 56};
constexpr pf::Size ENTRY_SIZE{200, 48};
constexpr char NORMAL[] = "tab_btn_3.png";
constexpr char CHOSEN[] = "tab_btn_4.png";
constexpr char HIGHLIGHT[] = "highlight";
// Both bounds are inclusive and apply to the race table of the hero page only; the totem table
// picks its races by another test.
constexpr int FIRST_RACE_SHOWN = 1;
constexpr int LAST_RACE_SHOWN = 8;

struct CategoryName {
    int number;
    const char* label;
};
// The order here is the order of the buttons, while the number is the type looked up in the helper
// table, so buttons can be reordered without touching the data.
constexpr CategoryName CATEGORIES[] = {{2, "英雄"}, {3, "装备"}, {RESOURCE_CATEGORY, "资源"},
                                       {6, "活动"}, {4, "星阵"}, {1, "等级指引"}};

// Keeps the table's own order. A row's place in this list becomes its entry number, which
// showCurrentView matches against small_type, so the table has to list a category's entries by
// small_type from 1 upwards.
std::vector<const tables::GameHelper*> entriesOf(int category) {
    std::vector<const tables::GameHelper*> rows;
    for (const auto* row : tables::where(&tables::GameHelper::type, category)) rows.push_back(row);
    return rows;
}

pf::WidgetPtr makeEntryRow(const std::string& title) {
    const auto row = pf::make<pf::Panel>(ENTRY_SIZE);
    row->setTouchEnabled(true);
    const auto highlight = row->add<pf::Image>("xuanzhongh.png");
    // Starts hidden and is named so that highlight() can find it again through the row alone.
    highlight->setName(HIGHLIGHT);
    highlight->setPosition(ENTRY_SIZE.center());
    highlight->setVisible(false);
    const auto label = row->add<pf::Label>(title, 20.0, pf::Color::hex(0x60391c));
    label->setPosition(ENTRY_SIZE.center());
    const auto divider = row->add<pf::Image>("fengexian.png");
    divider->setPosition({ENTRY_SIZE.width / 2, 1});
    return row;
}

}  // namespace

GameHelperPanel::GameHelperPanel() : View(std::string(GAME_HELPER_PANEL.name), FullScreen) {}

void GameHelperPanel::initialize() {
    loadLayout("ui/new_game_helper_panel.json", Layer::Game);
    setModal(true);
    onTap(getCloseBtn(), &GameHelperPanel::closeView);
    onTap("bg/searchBtn", &GameHelperPanel::onSearch);
    _column = child<pf::ListView>("bg/tabListView");
    _page = child<pf::ListView>("bg/listview");
    _edit = child<pf::EditBox>("bg/inputBg/editBox");
    _edit->setText("");
    _edit->setOnEdit(makeHandle([this](pf::EditEvent event) {
        // Returned drops the results still queued, so the next press of the button searches for
        // the text now in the box.
        if (event == pf::EditEvent::Returned) _pending.clear();
    }));
    _categories.reserve(std::size(CATEGORIES));
    for (const auto& [number, label] : CATEGORIES) creatBigTypeItem(number, label);
    // Opens the first hero entry, so the page is not empty at the start; this needs the loop above
    // to have made category 2.
    aotuShowCurrentView(2, 1);
}

pf::WidgetPtr GameHelperPanel::getCloseBtn() {
    return child<pf::Widget>("bg/closeBtn");
}

void GameHelperPanel::creatBigTypeItem(int number, const std::string& label) {
    const auto button = pf::make<pf::Panel>(BUTTON_SIZE);
    button->setTouchEnabled(true);
    const auto picture = button->add<pf::Image>(NORMAL);
    picture->setPosition(BUTTON_SIZE.center());
    const auto caption = button->add<pf::Label>(label, 22.0);
    caption->setPosition(BUTTON_SIZE.center());
    _column->addItem(button);
    const std::size_t index = _categories.size();
    _categories.push_back({.number = number, .button = button, .picture = picture});
    // The handler keeps an index, not a reference, because the vector is still growing while the
    // buttons are made. Categories must therefore not be removed or reordered later.
    onTap(button, [this, index] { onCategory(_categories[index]); });
}

// Rows are looked up afresh one by one, since each removal shifts the indexes of those below.
// Folding a category that is already folded only resets its picture.
void GameHelperPanel::fold(Category& category) {
    category.unfolded = false;
    category.picture->setPicture(NORMAL);
    for (const auto& entry : category.entries) {
        if (const auto at = _column->indexOf(*entry)) _column->removeItem(*at);
    }
    category.entries.clear();
}

// Rebuilds the rows from scratch, dropping any that are still there, so calling it on an open
// category does not double them. It lights no row and, except for resources, shows no page:
// callers do both.
void GameHelperPanel::unfold(Category& category) {
    for (const auto& entry : category.entries) {
        if (const auto at = _column->indexOf(*entry)) _column->removeItem(*at);
    }
    category.entries.clear();
    category.unfolded = true;
    category.picture->setPicture(CHOSEN);
    if (category.number == RESOURCE_CATEGORY) return showCurrentView(RESOURCE_CATEGORY, 0);
    // The first row goes directly under the button and the rest follow: with the button at index
    // 2, three entries land at 3, 4 and 5.
    int at = _column->indexOf(*category.button).value_or(0) + 1;
    int entry = 0;
    for (const auto* row : entriesOf(category.number)) {
        const auto made = makeEntryRow(row->small_type_name);
        ++entry;
        // The number and entry are copied, as the counter moves on after each row. The category is
        // searched for by number when the tap comes, so no reference to it is held.
        onTap(made, [this, number = category.number, entry] {
            for (auto& shown : _categories) {
                if (shown.number == number) highlight(shown, entry);
            }
            showCurrentView(number, entry);
        });
        _column->insertItem(made, at++);
        category.entries.push_back(made);
    }
}

// Lights the row whose 1-based number is `entry` and darkens the others; a number outside the list
// leaves them all dark.
void GameHelperPanel::highlight(Category& category, int entry) {
    for (std::size_t i = 0; i < category.entries.size(); ++i)
        category.entries[i]->child(HIGHLIGHT)->setVisible(static_cast<int>(i) + 1 == entry);
}

void GameHelperPanel::onCategory(Category& touched) {
    for (auto& other : _categories) {
        if (&other != &touched) fold(other);
    }
    // A second tap on an open category only hides its rows. The page stays as it was, so the
    // button gets its chosen picture back after fold() has reset it.
    if (touched.unfolded) {
        fold(touched);
        touched.picture->setPicture(CHOSEN);
        return;
    }
    unfold(touched);
    // The resource page has already been shown by unfold(). A category without entries leaves the
    // previous page standing.
    if (touched.number != RESOURCE_CATEGORY && !touched.entries.empty()) {
        highlight(touched, 1);
        showCurrentView(touched.number, 1);
    }
}

// Opens a page from code rather than by touch: folds the other categories, unfolds this one,
// lights the row and shows the page. An unknown category folds everything and leaves the page
// alone.
void GameHelperPanel::aotuShowCurrentView(int category, int entry) {
    for (auto& shown : _categories) {
        if (shown.number != category) {
            fold(shown);
            continue;
        }
        unfold(shown);
        if (category == RESOURCE_CATEGORY) continue;
        highlight(shown, entry);
        showCurrentView(category, entry);
        // A page found by the search may lie below the column's fold: bring its row into sight.
        if (entry >= 1 && entry <= std::ssize(shown.entries)) {
            // The rows have only just been inserted, so the list is laid out before it is asked to
            // scroll to one of them.
            _column->layOutItems();
            _column->scrollToShow(*shown.entries[entry - 1]);
        }
    }
}

void GameHelperPanel::showCurrentView(int category, int entry) {
    _page->removeAllItems();
    // Recorded before the table lookup, so an entry without a row also counts as the page shown,
    // with an empty list.
    _shownPage = GameHelper::Page{category, entry};
    if (category == RESOURCE_CATEGORY) return showResource();
    const auto* row = tables::find(&tables::GameHelper::type, category, &tables::GameHelper::small_type, entry);
    if (!row) return;
    int pair = 0;
    for (const auto& section : row->desc) {
        addContext(section.title, section.content);
        addTablesAfter(category, entry, ++pair);
    }
    addTablesAfter(category, entry, 0);
}

// `pair` is the 1-based section just added, or 0 once all are in. Page 2/1 thus runs: first
// section, race picture, second section, race table. A table tied to a section does not appear if
// the row has fewer sections.
void GameHelperPanel::addTablesAfter(int category, int entry, int pair) {
    const GameHelper::Page page{category, entry};
    if (page == GameHelper::Page{2, 1} && pair == 1) addHeroRaceRelation();
    if (page == GameHelper::Page{2, 1} && pair == 2) addHeroRace();
    if (page == GameHelper::Page{2, 2} && pair == 1) addCharacterSkill();
    if (page == GameHelper::Page{4, 2} && pair == 1) totemProperty();
    if (page == GameHelper::Page{3, 1} && pair == 0) equipEffect();
    if (page == GameHelper::Page{3, 4} && pair == 0) equipInlay();
}

void GameHelperPanel::addContext(const std::string& title, const std::string& content) {
    _page->addItem(GameHelper::textBlock(title, content));
}

void GameHelperPanel::addHeroRaceRelation() {
    _page->addItem(GameHelper::pictureBlock("racexing.png"));
}

void GameHelperPanel::addHeroRace() {
    std::vector<TableRow> rows;
    for (const auto* race : tables::all<tables::RaceTemplate>()) {
        if (race->cfg_race < FIRST_RACE_SHOWN || race->cfg_race > LAST_RACE_SHOWN) continue;
        rows.push_back({{fmt::format("{}.{}", race->cfg_race, race->cfg_racename)}, {race->cfg_desc}});
    }
    _page->addItem(GameHelper::tableBlock({{"种族名称", 200}, {"种族介绍", 500}}, rows));
}

void GameHelperPanel::addCharacterSkill() {
    std::vector<TableRow> rows;
    bool first = true;
    for (const auto* skill : GameHelper::protagonistSkills()) {
        // The first skill is listed as open from level 1 without a lookup; the exchange clears the
        // flag, so the later ones take their level from the tables.
        int openLevel = 1;
        if (!std::exchange(first, false)) {
            // A skill without a learning row shows its own level rather than leaving the page unbuilt.
            const auto* learnt = tables::find(&tables::PlayerSkillTemplate::id, skill->id);
            openLevel = learnt ? learnt->req_level : skill->req_level;
        }
        rows.push_back({{skill->name}, {std::to_string(openLevel)}, {skill->desc}});
    }
    _page->addItem(GameHelper::tableBlock({{"技能名称", 160}, {"开启等级", 120}, {"技能描述", 420}}, rows));
}

void GameHelperPanel::equipEffect() {
    _page->addItem(GameHelper::titlePlate("作用"));
    std::vector<TableRow> rows;
    for (const auto& part : GameHelper::EQUIP_PARTS) rows.push_back({{part.first}, {part.second}});
    _page->addItem(GameHelper::tableBlock({{"装备部位", 250}, {"作用", 450}}, rows));
}

void GameHelperPanel::equipInlay() {
    std::vector<TableRow> rows;
    for (const auto& gem : GameHelper::GEM_INLAY) rows.push_back({{gem.equipLevel}, {gem.gemLevel}, {gem.gemCount}});
    _page->addItem(
        GameHelper::tableBlock({{"装备等级", 200}, {"可镶嵌宝石最高等级", 280}, {"可镶嵌宝石数量", 220}}, rows));
}

void GameHelperPanel::totemProperty() {
    _page->addItem(GameHelper::titlePlate("属性"));
    std::vector<TableRow> rows;
    for (const auto* race : tables::all<tables::RaceTemplate>()) {
        // Races without a totem text get no line.
        if (!race->cfg_totem.empty()) rows.push_back({{race->cfg_racename}, {race->cfg_totem}});
    }
    _page->addItem(GameHelper::tableBlock({{"种族", 250}, {"图腾所加属性", 450}}, rows));
}

void GameHelperPanel::showResource() {
    std::vector<TableRow> rows;
    for (const auto* resource : tables::all<tables::ItemResource>()) {
        const int templateId = resource->template_id;
        // The table calls this while it builds the row, and the node's height sets the row's: 124
        // plus the padding of 8 above and below gives 140. The id is copied, so the cell does not
        // depend on the loop's variables.
        const auto makeCell = [templateId] {
            const auto cell = pf::make<pf::Panel>(pf::Size{110, 124});
            const auto icon = cell->add<Util::UIItemIcon>();
            icon->setPosition({55, 72});
            icon->setItemId(templateId);
            icon->setHasTip(true);
            const auto* item = tables::find(&tables::ItemTemplate::template_id, templateId);
            const auto name = cell->add<pf::Label>(item ? item->name : std::string(), 18.0, pf::colors::Black);
            name->setPosition({55, 12});
            return pf::NodePtr(cell);
        };
        rows.push_back({Cell{.make = makeCell}, {resource->resourece}});
    }
    _page->addItem(GameHelper::tableBlock({{"资源名称", 200}, {"来源", 500}}, rows));
}

void GameHelperPanel::onSearch() {
    const std::string text = _edit->text();
    if (text.empty()) return prompts().toast("请输入要查找的内容");
    // A new search runs only when the queue is empty. With three results, three presses show them
    // in turn and a fourth searches again, starting over from the first.
    if (_pending.empty()) {
        const auto found = GameHelper::search(text);
        if (found.empty()) return prompts().toast("搜索的内容不存在");
        _pending.assign(found.begin(), found.end());
    }
    // Copied out before pop_front(), which destroys the element that front() refers to.
    const GameHelper::Page next = _pending.front();
    _pending.pop_front();
    aotuShowCurrentView(next.category, next.entry);
}

void GameHelperPanel::searchContent(const std::string& text) {
    _edit->setText(text);
    // Results left from an earlier text would otherwise be shown first, as onSearch() searches
    // only with an empty queue.
    _pending.clear();
    onSearch();
}

}  // namespace gm
