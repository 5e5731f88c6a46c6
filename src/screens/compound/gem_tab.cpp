/*
 * Lists the gem kinds from the proxy, shows the chosen one beside the gem it makes, and sends the
 * order to compound. The proxy holds both the list and the selected index, which counts from 1,
 * and the rows read the same two. Whatever may change the bag's gems is followed by a refresh of
 * the proxy's list, then of the empty tip, and then of the rows. Choosing a gem fills both panels
 * and sets the picker's limit, from which the order takes its count.
 */
#include "screens/compound/gem_tab.h"

#include <fmt/core.h>

#include "model/compound/compound_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/constants.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/mall/mall_routes.h"
#include "model/union/union_data_proxy.h"
#include "platform/layout/layout.h"
#include "ui/pickers/num_select.h"

namespace gm::Compound {
namespace {

constexpr int SHOP_LEVEL = 40;

/// The player's level that compounding up to a target level needs, and what the refusal says.
struct LevelGate {
    // Both ends of the target range belong to it.
    int fromTarget;
    int toTarget;
    int playerLevel;
    const char* refusal;
};
// The ranges don't overlap, so one row at most applies to a target. A level 5 target falls in the
// second row: a player of level 45 is refused, one of level 60 passes. A target above 10 meets no
// gate.
constexpr LevelGate LEVEL_GATES[] = {
    {1, 4, 30, "主角30级，开启1级以上宝石合成"},
    {5, 7, 60, "主角60级，开启5级以上宝石合成"},
    {8, 10, 80, "主角80级，开启8级以上宝石合成"},
};

}  // namespace

// The panels and the ratio label are looked up in `_view`, so `_view` must stay declared before
// them. `buildList` runs before `setEmptyTip`, which reads the list that it refreshes.
TabViewI::TabViewI(DataProxy& proxy)
    : _proxy(proxy),
      _view(pf::loadLayout("ui/new_compound_tab_view1.json")),
      _left(*_view->child<pf::Widget>("View/StoneInfo1")),
      _right(*_view->child<pf::Widget>("View/StoneInfo2")),
      _ratio(_view->child<pf::Label>("View/Label_needCount")) {
    _ui = _view;
    _picker = addCountPicker(*_view->child<pf::Widget>("View/PosNumSelect"));
    _view->child<pf::Widget>("View/BtnI")->setOnTap(makeHandle(&TabViewI::compound));
    _view->child<pf::Widget>("View/ButtonGo")->setOnTap(makeHandle(&TabViewI::goToShop));
    buildList();
    setEmptyTip();
}

void TabViewI::buildList() {
    _proxy.refreshGemstoneList();
    _list =
        Common::RowList<StoneItemI>::addTo(*_view->child<pf::Widget>("View/ListPos"),
                                           {
                                               .layout = "ui/new_gemstone_item1.json",
                                               .count = [this] { return static_cast<int>(_proxy.stoneList().size()); },
                                               .fill = [](StoneItemI& row, int index) { row.fill(index); },
                                           });
    // The second condition ends the wait when there are no gems and so no rows to wait for.
    holdBusyUntil([this] { return _list->isInited() || _proxy.stoneList().empty(); });
}

void TabViewI::setVisible(bool shown, int zOrder) {
    Tab::setVisible(shown, zOrder);
    if (!shown) return;
    const std::size_t before = _proxy.stoneList().size();
    _proxy.refreshGemstoneList();
    // Rows are rebuilt here when the number of kinds has changed, and not before the list is
    // ready.
    if (_proxy.stoneList().size() != before && _list->isInited()) _list->reload();
    setEmptyTip();
    _proxy.setSelectIdx(1);
}

void TabViewI::setEmptyTip() {
    _empty = _proxy.stoneList().empty();
    if (_empty) {
        _left.clear();
        _right.clear();
        _ratio->setText(" ");
        // Locks the picker, so no count is left over from the last gem.
        offerCount(*_picker, 0);
    }
    showEmptyTip(*_view, _empty);
}

void TabViewI::refreshView(int selectIdx) {
    _list->forEachRow([](StoneItemI& row, int) { row.refreshSelectState(); });
    // An index of 0 or past the end updates the rows' marks but leaves the panels as they are.
    if (selectIdx >= 1 && selectIdx <= static_cast<int>(_proxy.stoneList().size()))
        updateStoneInfo(_proxy.stoneList()[selectIdx - 1]);
}

void TabViewI::updateStoneInfo(const StoneVo& record) {
    _left.show(record.tempId.value_or(0), record.stoneLvl, record.count, record.property);
    StoneVo target(record.targetId);
    // Counts whole results: 10 gems at 3 for one give 3, and the picker offers up to 3. A need of
    // 0 gives 0 instead of a division by zero.
    target.count = record.needCount > 0 ? record.count / record.needCount : 0;
    if (target.tempId) {
        _right.show(*target.tempId, target.stoneLvl, target.count, target.property);
        _ratio->setText(fmt::format("{}合1", record.needCount));
    } else {
        _right.showTopLevel();
        _ratio->setText(" ");
    }
    // Without a target the gem is at its top level, and 0 locks the picker.
    offerCount(*_picker, target.tempId ? target.count : 0);
}

void TabViewI::compound() {
    if (_empty) return prompts().toast(compoundTxt(99));
    const int index = _proxy.selectIdx().get();
    if (index < 1 || index > static_cast<int>(_proxy.stoneList().size())) return;
    const StoneVo& record = _proxy.stoneList()[index - 1];
    // The refusals go from the gem itself to the player: first whether it has a next level and
    // enough pieces, then the player's level. The order is sent when none applies.
    const StoneJudgement judged = _proxy.judgeStoneComp(record.tempId.value_or(0), record.count);
    if (!judged.enough) return prompts().toast(judged.noNext ? "已达最高等级" : "材料不足");
    const int playerLevel = Util::getCharacterVO().level.get();
    for (const LevelGate& gate : LEVEL_GATES) {
        const int target = record.targetLvl();
        if (target >= gate.fromTarget && target <= gate.toTarget && playerLevel < gate.playerLevel)
            return prompts().toast(gate.refusal);
    }
    // The order names the gem to be made, not the one used up.
    _proxy.command().send14060(record.targetId, _picker->selectCount());
}

void TabViewI::goToShop() {
    const bool inGuild = fw::getDataProxy<Union::UnionDataProxy>().hasUnion();
    if (Util::getCharacterVO().level.get() >= SHOP_LEVEL && inGuild) {
        UNIVERSAL_SHOP_PANEL.open({.shopType = STORETYPE::GROUP});
    } else {
        prompts().toast("请先加入公会！");
    }
}

void TabViewI::showCompoundSuccessEffect() {
    playCompoundSuccess(*_view, [this] { afterSuccess(); });
}

void TabViewI::afterSuccess() {
    const std::size_t before = _proxy.stoneList().size();
    _proxy.refreshGemstoneList();
    setEmptyTip();
    _proxy.setSelectIdx(_proxy.selectIdx().get());
    if (_proxy.stoneList().size() != before) {
        // A kind has appeared or run out, so the rows are rebuilt around the position now shown,
        // with 1 as the lowest start. With the same number of kinds, refreshing the rows is
        // enough.
        _list->reload(std::max(1, _list->getCurShowIndex()));
    } else {
        _list->refresh();
    }
}

void TabViewI::finalize() {
    _list->finalize();
    Tab::finalize();
}

}  // namespace gm::Compound
