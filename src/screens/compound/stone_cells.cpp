/*
 * Draws the two kinds of gem cell: a row of the gem tab's list, and a standalone cell for a gem
 * that may stand for a numbered slot. The list row takes its gem and the selection from the shared
 * proxy by its index, and a tap writes the selection back there. The standalone cell keeps its own
 * data, which is a lock text, a gem or nothing, and redraws itself whole whenever that is set. Its
 * tap goes to a callback with a copy of the data. Both put the same mark on a gem that can go up.
 */
#include "screens/compound/stone_cells.h"

#include <array>

#include <fmt/core.h>

#include "model/compound/compound_data_proxy.h"
#include "model/core/context.h"
#include "model/pack/check_item.h"
#include "platform/layout/layout.h"
#include "tables/t_gemstone_template_table.h"
#include "ui/icons/item_icon.h"
#include "ui/ui_factory.h"
#include "ui/ui_style.h"

namespace gm::Compound {
namespace {

// Indexed by slot number less 1: slot 5 reads the fifth entry, 7.
constexpr std::array LOCKED_SLOT_TOP_LEVEL = {3, 3, 4, 4, 7, 7};

// From `equipLvl` upwards a piece takes gems up to `gemLevel`, until the next step applies.
struct LevelCap {
    int equipLvl;
    int gemLevel;
};
// Pieces of level 95 admit what those of level 80 do.
constexpr LevelCap GEM_LEVEL_CAPS[] = {{20, 3}, {30, 4}, {40, 4}, {60, 7}, {80, 10}};

constexpr pf::Vec2 LEVEL_UP_MARK_AT{26, 26};

DataProxy& proxy() {
    return fw::getDataProxy<DataProxy>();
}

void addLevelUpMark(pf::Node& icon) {
    icon.addChild(UiFactory::createImage("shengjitishi.png", {.x = LEVEL_UP_MARK_AT.x, .y = LEVEL_UP_MARK_AT.y}), 10);
}

}  // namespace

// Adds half the size to the position, so it expects a panel placed by its lower left corner. A
// panel of 80 by 80 at (10, 20) gives (50, 60), in its parent's coordinates.
pf::Vec2 centreOf(const pf::Node& panel) {
    return panel.position() + panel.size().center();
}

namespace {

/// A blank label hides, so that the cell's overlapping labels never show at once.
void showText(pf::Label& label, const std::string& text) {
    label.setText(text.empty() ? " " : text);
    label.setVisible(!text.empty() && text != " ");
}

std::string attributeLine(const tables::AttributeAmount& pair) {
    return fmt::format("{}+{}", Context::getAttrTxt(pair.attribute), pair.amount);
}

}  // namespace

int maxGemLevelIn(int equipLvl) {
    int cap = 0;
    for (const LevelCap& step : GEM_LEVEL_CAPS) {
        // The last step that fits wins, so the table must stay in rising order. Level 65 passes
        // 20, 30, 40 and 60 and ends at 7; a level below 20 leaves 0, which admits no gem.
        if (equipLvl >= step.equipLvl) cap = step.gemLevel;
    }
    return cap;
}

StoneItemI::StoneItemI(pf::Widget& row)
    : root(row),
      cellPos(centreOf(*row.child<pf::Widget>("ItemCell"))),
      name(row.child<pf::Label>("ItemName")),
      level(row.child<pf::Label>("ItemLvl")),
      count(row.child<pf::Label>("ItemCount")),
      selected(row.child<pf::Widget>("ImgSelected")),
      up(row.child<pf::Widget>("ImageUp")) {
    count->setText(" ");
    up->setVisible(false);
    row.setTouchEnabled(true);
    // The handler holds `this`, so the row object must stay at its address. It reads `index` at
    // the tap and thus selects the gem last filled in.
    row.setOnTap([this] {
        proxy().setSelectIdx(index);
        refreshSelectState();
    });
}

void StoneItemI::fill(int rowIndex) {
    index = rowIndex;
    // The row index counts from 1 and must lie within the list, as `at` throws otherwise.
    const StoneVo& stone = proxy().stoneList().at(rowIndex - 1);
    // A row is filled more than once, so the icon of the last fill has to go first.
    if (icon) icon->removeFromParent();
    icon = pf::make<Util::UIItemIcon>();
    icon->setName("itemIcon");
    root.addChild(icon, 5);
    icon->setPosition(cellPos);
    icon->setItemId(stone.tempId.value_or(0));
    icon->setCount(stone.count);
    if (proxy().judgeStoneComp(stone.tempId.value_or(0), stone.count).enough) addLevelUpMark(*icon);
    name->setText(stone.name);
    name->setTextColor(Common::UIStyle::qualityColor(stone.quality));
    level->setText(fmt::format("Lv.{}", stone.stoneLvl));
    refreshSelectState();
}

void StoneItemI::refreshSelectState() const {
    // Updates this row alone; the row that loses the selection needs its own call, which
    // `TabViewI::refreshView` makes.
    selected->setVisible(index == proxy().selectIdx().get());
}

StoneItemII::StoneItemII(std::optional<int> slot) : _slot(slot) {
    _ui = pf::loadLayout("ui/new_gemstone_item2.json");
    _ui->setName(slot ? fmt::format("StonePos{}", *slot) : "Stone");
    _cellPos = _ui->child<pf::Widget>("CellPos");
    _clickDesc = _ui->child<pf::Widget>("ClickDesc");
    _name = _ui->child<pf::Label>("StoneName");
    _pro1 = _ui->child<pf::Label>("StonePro1");
    _pro2 = _ui->child<pf::Label>("StonePro2");
    _openLimit = _ui->child<pf::Label>("OpenLimit");
    _openLimit1 = _ui->child<pf::Label>("OpenLimit1");
    _ui->setTouchEnabled(true);
    _ui->setOnTap(makeHandle(&StoneItemII::onClick));
    // Comes last because drawing writes to the labels looked up above.
    draw();
}

void StoneItemII::setData(StoneData data) {
    _data = std::move(data);
    draw();
}

bool StoneItemII::canUp() const {
    const auto* gem = std::get_if<StoneRecord>(&_data);
    // In a piece of level 65 the cap is 7, so a level 6 gem can go up and a level 7 gem can't.
    // Without an equipment level the cap is 0 and the answer is no.
    return gem && _upStoneCost && _gemLevel < maxGemLevelIn(gem->equipLvl.value_or(0));
}

void StoneItemII::onClick() {
    if (!_onClick) return;
    // The mark goes on a copy, so the cell's own data stays as it was set.
    StoneData data = _data;
    if (auto* gem = std::get_if<StoneRecord>(&data); gem && canUp()) gem->upCost = true;
    _onClick(data, _slot);
}

void StoneItemII::draw() {
    // Everything is blanked first, since the cell may change from one kind of content to another
    // and each branch fills only its own parts.
    for (const auto& label : {_openLimit, _openLimit1, _name, _pro1, _pro2}) showText(*label, " ");
    _clickDesc->setVisible(false);
    _cellPos->removeAllChildren();
    _gemLevel = 0;
    const pf::Vec2 middle = _cellPos->size().center();
    if (const auto* lock = std::get_if<std::string>(&_data)) {
        showText(*_openLimit, *lock);
        // A cell without a slot number, or with one outside 1 to 6, gets 0 instead of reading past
        // the table.
        const int top = _slot && *_slot >= 1 && *_slot <= 6 ? LOCKED_SLOT_TOP_LEVEL[*_slot - 1] : 0;
        showText(*_openLimit1, fmt::format("最高可镶嵌{}级宝石", top));
        return;
    }
    _cellPos->addChild(UiFactory::createImage("common_gezi.png", {.x = middle.x, .y = middle.y}));
    if (const auto* gem = std::get_if<StoneRecord>(&_data)) return drawGem(*gem);
    _cellPos->addChild(UiFactory::createImage("jiahao.png", {.x = middle.x, .y = middle.y}), 1);
    _clickDesc->setVisible(true);
}

void StoneItemII::drawGem(const StoneRecord& gem) {
    const auto* row = tables::find(&tables::GemstoneTemplate::template_id, gem.templateId);
    // Has to be set before `canUp` is asked below. A gem without a table row gets level 0 and
    // still shows its name, but no attributes.
    _gemLevel = row ? row->level : 0;
    // An inlaid gem has no count to show.
    const auto icon = gem.count ? UiFactory::createItemCellWithCountAndLvl(gem.templateId, _gemLevel, *gem.count)
                                : pf::make<Util::UIItemIcon>();
    if (!gem.count) {
        icon->setItemId(gem.templateId);
        icon->setLevel(_gemLevel);
    }
    _cellPos->addChild(icon, 1);
    icon->setPosition(_cellPos->size().center());
    if (canUp()) addLevelUpMark(*icon);
    const pf::Color color = Common::UIStyle::qualityColor(Pack::CheckItem::checkQuality(gem.templateId).value_or(1));
    showText(*_name, Pack::CheckItem::checkName(gem.templateId));
    _name->setTextColor(color);
    if (!row) return;
    const std::array lines = {_pro1, _pro2};
    // Stops at the two labels or at the last pair, whichever comes first; an unused label stays
    // hidden from `draw`.
    for (std::size_t pair = 0; pair < lines.size() && pair < row->property.size(); ++pair) {
        showText(*lines[pair], attributeLine(row->property[pair]));
        lines[pair]->setTextColor(color);
    }
}

}  // namespace gm::Compound
