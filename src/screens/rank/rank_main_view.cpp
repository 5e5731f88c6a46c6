/*
 * Shows up to four rank lists behind tabs and keeps them in step with the data proxies. The
 * constructor sends two requests, and initialize() builds tabs for the unlocked features and binds
 * each data list to its update method. A tab's row list is made only when showTab() first needs
 * it, so updates have to cope with lists that do not exist yet. Tab positions count from 1 among
 * the unlocked tabs, while _lists and ALL_TABS are indexed by kind.
 */
#include "screens/rank/rank_main_view.h"

#include "model/core/character_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/rank/rank_data_proxy.h"
#include "model/soul_temple/soul_temple_command.h"
#include "model/soul_temple/soul_temple_data_proxy.h"
#include "model/union/union_battle_command.h"
#include "model/union/union_data_proxy.h"
#include "platform/widgets/label.h"
#include "ui/choices/tab_group.h"
#include "ui/dialogs/freezing_view.h"

namespace gm::Rank {
namespace {

constexpr char RANK_LAYER[] = "frame_layer/rank_layer";

struct TabFeature {
    RankKind kind;
    int systemId;
    const char* label;
    const char* layer;
};
// Must stay in the order of RankKind, because layerPath() indexes this table by the kind's value.
// A new kind also needs a larger _lists and a case in createList().
constexpr TabFeature ALL_TABS[] = {
    {RankKind::Estimate, 2031, "战力榜", "estimate_layer"},
    {RankKind::Level, 2032, "等级榜", "degree_layer"},
    {RankKind::King, 2033, "王者公会", "king_union_layer"},
    {RankKind::SoulTemple, 2034, "魂力神殿", "soul_temple_layer"},
};

RankDataProxy& ranks() {
    return fw::getDataProxy<RankDataProxy>();
}
Union::UnionDataProxy& guilds() {
    return fw::getDataProxy<Union::UnionDataProxy>();
}
SoulTempleDataProxy& temple() {
    return fw::getDataProxy<SoulTempleDataProxy>();
}

std::size_t slot(RankKind kind) {
    return static_cast<std::size_t>(kind);
}

/// The player's position in a list, or the words for none.
template <class Rows>
std::string myRank(const Rows& rows) {
    // The answer is the row's own `order`, not its place in the container, so the rows may come in
    // any sequence.
    for (const auto& row : rows) {
        if (Util::getCharacterVO().isMe(row.id)) return std::to_string(row.order);
    }
    return "未上榜";
}

// A missing value leaves the label blank, which keeps it distinct from a real 0.
std::string orEmpty(const std::optional<int>& value) {
    return value ? std::to_string(*value) : std::string();
}

}  // namespace

RankMainView::RankMainView(const RankArgs& args)
    : View(std::string(RANK_MAIN_VIEW.name), FullScreen), _asked(args.tabIndex) {
    guilds().unionBattleNet().send30109();
    temple().net().send39116();
}

void RankMainView::initialize() {
    loadLayout("ui/new_rank_list_panel.json", Layer::Game);
    setModal(true);
    TabGroup::Names labels;
    for (const auto& tab : ALL_TABS) {
        const std::string layer = std::string(RANK_LAYER) + "/" + tab.layer;
        // Hidden before the unlock check, so that the layer of a locked feature stays out of sight
        // too.
        child(layer)->setVisible(false);
        if (!Util::isSystemOpened(tab.systemId)) continue;
        // _tabs and `labels` grow together, so the tab group's position p is _tabs[p - 1]. With
        // only Estimate and SoulTemple unlocked, position 2 is _tabs[1], whose kind has slot 3.
        _tabs.push_back({tab.kind, tab.label, tab.layer});
        labels.emplace_back(tab.label);
    }
    if (_tabs.empty()) {
        // The soul temple's link can be touched before any list unlocks.
        child<pf::Label>(std::string(RANK_LAYER) + "/none")->setVisible(true);
    } else {
        _tabGroup = child(std::string(RANK_LAYER) + "/tabs")->add<TabGroup>(labels);
        // Set before the first selection below, as showTab() is reached only through this handler
        // and nothing else creates a list or reveals a layer.
        _tabGroup->setCheckBoxClickFunc(makeHandle(&RankMainView::showTab));
        // A position beyond the unlocked tabs shows the first.
        const int position = _asked >= 1 && _asked <= std::ssize(_tabs) ? _asked : 1;
        // With two tabs unlocked, an asked position of 2 is kept, while 0 or 3 becomes 1.
        _tabGroup->setSelectedIndex(position);
    }

    const auto& me = Util::getCharacterVO();
    // The element has the same name in both layers, but here it holds the player's level and in
    // the Estimate layer the team's power. Both are written once and not bound, so they keep the
    // values from when the view opened.
    setText(RankKind::Level, "myestimate", std::to_string(me.level()));
    setText(RankKind::Estimate, "myestimate",
            std::to_string(fw::getDataProxy<Character::CharacterDataProxy>().getTeamEstimate()));

    // Bound for locked features as well: their updates write to layers that exist in the layout
    // but stay hidden, and rebuild() passes over their missing lists.
    bind(ranks().estimateList(), &RankMainView::updateEstimate);
    bind(ranks().levelList(), &RankMainView::updateLevel);
    bind(guilds().unionBattleVo.previousKingUnionList, &RankMainView::updateKing);
    bind(temple().rankList, &RankMainView::updateSoulTemple);
    onTap(getCloseBtn(), &RankMainView::closeView);
}

pf::WidgetPtr RankMainView::getCloseBtn() {
    return child<pf::Widget>(std::string(RANK_LAYER) + "/closebtn");
}

void RankMainView::finalize() {
    for (auto& list : _lists) {
        // Slots of tabs that were not opened are still null, and the tab group is null when
        // nothing was unlocked.
        if (list) list->finalize();
    }
    if (_tabGroup) _tabGroup->finalize();
}

void RankMainView::selectTab(int position) {
    if (_tabGroup) _tabGroup->setSelectedIndex(position);
}

std::string RankMainView::layerPath(RankKind kind) const {
    return std::string(RANK_LAYER) + "/" + ALL_TABS[slot(kind)].layer;
}

void RankMainView::setText(RankKind kind, const char* element, const std::string& text) {
    child<pf::Label>(layerPath(kind) + "/" + element)->setText(text);
}

void RankMainView::showHint(RankKind kind, bool empty) {
    child(layerPath(kind) + "/tip")->setVisible(empty);
}

void RankMainView::showTab(int position) {
    // Positions outside the unlocked tabs are ignored, which leaves the shown tab and _shown as
    // they were.
    if (position < 1 || position > std::ssize(_tabs)) return;
    const RankKind kind = _tabs[position - 1].kind;
    if (!_lists[slot(kind)]) createList(kind);
    for (const Tab& tab : _tabs) child(layerPath(tab.kind))->setVisible(tab.kind == kind);
    // The row lists all hang from the shared "list" node, not from their tab's layer, so switching
    // the layers does not hide them and each needs its own switch.
    for (std::size_t i = 0; i < _lists.size(); ++i) {
        if (_lists[i]) _lists[i]->setVisible(i == slot(kind));
    }
    _shown = kind;
}

void RankMainView::createList(RankKind kind) {
    Common::FreezingView::openViewShowFreezing();
    // The callbacks below capture nothing and read the proxies at each call, so a rebuild picks up
    // the current rows without the list being made anew. The row index starts at 1, hence the
    // `index - 1` in each lookup.
    Common::RowList<RankRender>::Options options{.layout = RankRender::LAYOUT, .gap = 4};
    switch (kind) {
        case RankKind::Estimate:
            options.count = [] { return static_cast<int>(ranks().estimateList().get().size()); };
            options.fill = [](RankRender& row, int index) {
                row.renderEstimateItem(ranks().estimateList().get().at(index - 1), index);
            };
            break;
        case RankKind::Level:
            options.count = [] { return static_cast<int>(ranks().levelList().get().size()); };
            options.fill = [](RankRender& row, int index) {
                row.renderLevelItem(ranks().levelList().get().at(index - 1), index);
            };
            break;
        case RankKind::King:
            options.count = [] { return static_cast<int>(guilds().unionBattleVo.previousKingUnionList().size()); };
            options.fill = [](RankRender& row, int index) {
                // Unlike the other kinds, this row is not given its index.
                row.renderKingItem(guilds().unionBattleVo.previousKingUnionList().at(index - 1));
            };
            break;
        case RankKind::SoulTemple:
            options.count = [] { return static_cast<int>(temple().rankList().size()); };
            options.fill = [](RankRender& row, int index) {
                row.renderSoulTempleItem(temple().rankList().at(index - 1), index);
            };
            break;
    }
    _lists[slot(kind)] = Common::RowList<RankRender>::addTo(*child(std::string(RANK_LAYER) + "/list"), options);
}

void RankMainView::rebuild(RankKind kind) {
    // A tab not opened yet has no list to rebuild; createList() will read the current rows when it
    // is. An existing list goes back to its first row, so an update loses the player's scroll
    // position.
    if (const auto& list = _lists[slot(kind)]) {
        list->rebuild();
        list->jumpToItemByIndex(1);
    }
}

void RankMainView::updateEstimate() {
    const auto& rows = ranks().estimateList().get();
    rebuild(RankKind::Estimate);
    setText(RankKind::Estimate, "myrank", myRank(rows));
    showHint(RankKind::Estimate, rows.empty());
}

void RankMainView::updateLevel() {
    const auto& rows = ranks().levelList().get();
    rebuild(RankKind::Level);
    setText(RankKind::Level, "myrank", myRank(rows));
    showHint(RankKind::Level, rows.empty());
}

// This layer gets no rank of the player's own. The "top1" element shows only when there are
// guilds, and the hint only when there are none.
void RankMainView::updateKing() {
    const bool empty = guilds().unionBattleVo.previousKingUnionList().empty();
    rebuild(RankKind::King);
    showHint(RankKind::King, empty);
    child(layerPath(RankKind::King) + "/top1")->setVisible(!empty);
}

void RankMainView::updateSoulTemple() {
    const auto& rows = temple().rankList();
    rebuild(RankKind::SoulTemple);
    setText(RankKind::SoulTemple, "myrank", myRank(rows));
    showHint(RankKind::SoulTemple, rows.empty());
    // The two top values are refreshed only when rankList triggers this update, since they have no
    // binding of their own here.
    setText(RankKind::SoulTemple, "topStar", orEmpty(temple().topStar()));
    setText(RankKind::SoulTemple, "topLayer", orEmpty(temple().topLayer()));
}

}  // namespace gm::Rank
