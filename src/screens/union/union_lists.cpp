/*
 * Builds three guild list panels that differ in their row source, empty-list message and ordering.
 * Each constructor opens the freeze, adopts a layout, creates a row list over a function that
 * returns the current guilds, and binds to the matching list in the proxy. A change of that list
 * then reloads the rows and updates the tip or raises a toast. The search panel also sends the
 * request that asks the server for its guilds.
 */
#include "screens/union/union_lists.h"

#include <algorithm>

#include "framework/util/strings.h"
#include "model/core/prompts.h"
#include "model/union/union_command.h"
#include "model/union/union_data_proxy.h"
#include "platform/layout/layout.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/label.h"
#include "ui/dialogs/freezing_view.h"
#include "ui/ui_style.h"

namespace gm::Union {
namespace {

constexpr int BODY_TEXT_STYLE = 1;
constexpr int WHITE_TEXT_STYLE = 4;

std::optional<int> kingId() {
    const auto& king = unionProxy().unionBattleVo.kingUnionInfo();
    if (!king) return std::nullopt;
    return king->kingUnionID;
}

/// The king guild first, then the others by their rank.
void putKingFirst() {
    // Without a known king the list keeps the order it has; nothing is sorted by rank either.
    const auto king = kingId();
    if (!king) return;
    auto& list = unionProxy().topList.edit();
    // With the king at rank 3, ranks 1, 2, 3 become 3, 1, 2. Ties can arise because `showRanked`
    // writes the row index into `order`: the guild of rank 1, shown in row 2, gets 2 and equals
    // the next guild until that one is shown too. The stable sort keeps such a pair as it stood.
    std::stable_sort(list.begin(), list.end(), [&](const UnionPtr& left, const UnionPtr& right) {
        const bool leftKing = left->id == *king;
        const bool rightKing = right->id == *king;
        if (leftKing != rightKing) return leftKing;
        return left->order < right->order;
    });
}

// Row indexes start at 1. In a list of three, index 3 gives the last guild, while 0 and 4 give
// null, which the row shows as hidden content.
UnionPtr rowOf(const UnionList& list, int index) {
    return index >= 1 && index <= std::ssize(list) ? list[index - 1] : nullptr;
}

std::shared_ptr<UnionRows> addList(pf::Node& holder, std::function<const UnionList&()> rows,
                                   std::function<void(UnionRender&)> setUp = {}, bool ranked = false) {
    // The callbacks keep the function `rows`, not a list, so each count and fill asks for the
    // guilds afresh.
    return UnionRows::addTo(holder, {.layout = "ui/new_unionrender.json",
                                     .count = [rows] { return static_cast<int>(rows().size()); },
                                     .fill =
                                         [rows, ranked](UnionRender& row, int index) {
                                             if (ranked) return row.showRanked(rowOf(rows(), index), index, kingId());
                                             row.show(rowOf(rows(), index));
                                         },
                                     .setUp = std::move(setUp),
                                     .gap = 4});
}

/// Shows the tip while the list is empty.
void showTip(std::shared_ptr<pf::Label>& tip, pf::Node& holder, const UnionList& list, const std::string& text,
             const pf::TextStyle& style) {
    // `tip` is null exactly while no label stands, so repeated calls in the same state change
    // nothing. Text and style count only when the label is created.
    if (list.empty() && !tip) {
        tip = holder.add<pf::Label>(text, style);
        tip->setAnchor(pf::anchor::Center);
        tip->setPosition(holder.width() / 2, holder.height() / 2);
    } else if (!list.empty() && tip) {
        tip->removeFromParent();
        tip = nullptr;
    }
}

pf::TextStyle tipStyle(int styleId) {
    const Common::UIStyle::Style style = Common::UIStyle::fromID(styleId);
    return {.fontSize = style.fontSize, .color = style.fontColor, .hAlign = pf::HAlign::Center};
}

}  // namespace

void freezeWhileListBuilds() {
    // The list closes it as it starts its rows, or at once when it has none.
    Common::FreezingView::openViewShowFreezing();
}

AdviceView::AdviceView(pf::Widget& panelLayer) : UnionPanel(panelLayer) {
    freezeWhileListBuilds();
    adopt(pf::loadLayout("ui/new_unionlist.json"));
    _list = addList(*root()->child("list"), adviceRows);
    // Bound last, since the handler uses `_list` without a check.
    bind(unionProxy().adviceList, &AdviceView::onListChanged);
}

void AdviceView::onListChanged(const UnionList& list) {
    _list->reload();
    // The leading spaces centre the short first line over the second when both start at the left. The body style's
    // dark brown would not read on the dark well, so the tip keeps its size in white.
    auto style = tipStyle(BODY_TEXT_STYLE);
    style.color = pf::colors::White;
    style.hAlign = pf::HAlign::Left;
    showTip(_tip, *root()->child("list"), list, "     暂无公会\n赶快创建一个吧", style);
}

UnionSearch::UnionSearch(pf::Widget& panelLayer) : UnionPanel(panelLayer) {
    freezeWhileListBuilds();
    adopt(pf::loadLayout("ui/new_unionsearch.json"));
    // 44 high where a phone's box was 33: a tap target is no smaller. The Enter key searches, as the search key did.
    _input = root()->child<pf::EditBox>("ImageInput/input");
    _input->setPlaceholder("输入查找的内容");
    _input->setPlaceholderColor(Util::colorWithId(FONT_COLOR::WHITE));
    _list = addList(*root()->child("ListLayer"), searchRows);
    root()->child<pf::Widget>("ButtonSearch")->setOnTap(makeHandle([this] { onTouchSearch(); }));
    _input->setOnEdit(makeHandle([this](pf::EditEvent event) {
        if (event == pf::EditEvent::Submitted) onTouchSearch();
    }));
    bind(unionProxy().searchList, &UnionSearch::onListChanged);
}

void UnionSearch::onTouchSearch() {
    const std::string key = fw::trim(_input->text());
    if (key.empty()) return prompts().toast("请输入公会名称或ID");
    // The comparison uses trimmed text: "abc " after "abc" sends nothing. The key is remembered
    // when the request goes out, not when its answer comes.
    if (key == _lastKey) return;
    _lastKey = key;
    unionProxy().net().send33001(UnionCommand::SEARCH_LIST, key);
}

void UnionSearch::onListChanged(const UnionList& list) {
    _list->reload();
    // An empty list is reported only if something stands in the box, so a panel with no search
    // typed raises no toast.
    if (list.empty() && !_input->text().empty()) prompts().toast("没有相关公会，请修改公会名称或ID后再试");
}

UnionTop::UnionTop(pf::Widget& panelLayer) : UnionPanel(panelLayer) {
    freezeWhileListBuilds();
    adopt(pf::loadLayout("ui/new_unionlist.json"));
    _list = addList(
        *root()->child("list"), topRows,
        [](UnionRender& row) {
            row.setUpTopRow();
            // Sorting here, as a row is set up, puts the king first before that row is filled. It
            // runs for each row set up, and sorting an already sorted list leaves it as it is.
            putKingFirst();
        },
        true);
    bind(unionProxy().topList, &UnionTop::onListChanged);
}

void UnionTop::onListChanged(const UnionList& list) {
    _list->reload();
    showTip(_tip, *root()->child("list"), list, "暂无公会登顶\n组织你的公会挑战吧！", tipStyle(WHITE_TEXT_STYLE));
}

}  // namespace gm::Union
