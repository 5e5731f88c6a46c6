/*
 * Runs the underground city's screen: it offers the unbroken run of open tiers, keeps the chosen
 * one in _tier and hands that tier's boss rows to the embedded boss panel. After initialize, the
 * tier changes only in onTouchCheckBox, which serves both the check boxes and the panels around
 * them. While the proxy's autoBeginState is on, the choice is locked, and closing the view asks
 * first and turns the flag off.
 */
#include "screens/undertown/undertown_view.h"

#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/undertown/undertown_data_proxy.h"
#include "model/undertown/undertown_routes.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/label.h"
#include "screens/team/team_texts.h"
#include "screens/undertown/boss_rows.h"
#include "screens/undertown/team_boss_view.h"
#include "ui/choices/radio_groups.h"

namespace gm::Undertown {
namespace {

std::string tierPath(int tier) {
    return "frame_layer/checkbox" + std::to_string(tier);
}

}  // namespace

UndertownView::UndertownView()
    : View(std::string(UNDERTOWN_VIEW.name), FullScreen), _proxy(fw::getDataProxy<UndertownDataProxy>()) {}

UndertownView::~UndertownView() = default;

void UndertownView::initialize() {
    loadLayout("ui/new_undertown_view.json");
    onTap("close_btn", &UndertownView::onTouchClose);
    _boss = std::make_unique<TeamBoss::TeamBossView>(*child("frame_layer/boss_bg"));
    const auto open = _proxy.getOpenDungeonList();
    for (int tier = 1; tier <= TIERS; ++tier) {
        const auto option = child(tierPath(tier));
        option->setVisible(false);
        _boxes[tier - 1] = child<pf::CheckBox>(tierPath(tier) + "/checkbox");
    }
    // Stops at the first tier missing from the map, so with only tier 2 open nothing is offered.
    // _tier ends on the last tier shown: with 1 and 2 open it is 2.
    for (int tier = 1; tier <= TIERS && open.contains(tier); ++tier) {
        child(tierPath(tier))->setVisible(true);
        onTap(tierPath(tier), [this, tier] { onTouchCheckBoxLayer(tier); });
        child<pf::Label>(tierPath(tier) + "/name")->setText(open.at(tier).name);
        _tier = tier;
    }
    _radio = std::make_unique<RadioButtonGroup>(
        std::vector<std::shared_ptr<pf::CheckBox>>(_boxes.begin(), _boxes.end()),
        makeHandle([this](int tier) { onTouchCheckBox(tier); }), [this](int tier) { return onTouchCheckBoxPre(tier); });
    if (!_tier) {
        child("frame_layer/no_tier")->setVisible(true);
        return _boss->updateBossData({});
    }
    _radio->setSelectIndex(*_tier);
    updateBossView();
}

void UndertownView::finalize() {
    _boss.reset();
}

// Needs a chosen tier, since _tier is dereferenced unchecked; initialize returns before this call
// when no tier is open.
void UndertownView::updateBossView() {
    _boss->updateBossData(TeamBoss::rowsOf(_proxy.getDungeonCfgInfoByLvl(*_tier)));
}

bool UndertownView::onTouchCheckBoxPre(int tier) {
    if (!_proxy.autoBeginState || tier == _tier) return true;
    prompts().toast(Team::teamText(Team::CANCEL_AUTO_START_FIRST));
    return false;
}

/// A touch on a tier's panel, beside its check box.
void UndertownView::onTouchCheckBoxLayer(int tier) {
    onTouchCheckBox(tier);
}

void UndertownView::onTouchCheckBox(int tier) {
    // Compared before the flag, so touching the current tier during an automatic start brings no
    // message. The flag is tested here as well because a touch on the panel does not pass through
    // onTouchCheckBoxPre.
    if (tier == _tier) return;
    if (_proxy.autoBeginState) return prompts().toast(Team::teamText(Team::CANCEL_AUTO_START_FIRST));
    // Set before the group is told, so that a callback out of setSelectIndex would end at the
    // first test above.
    _tier = tier;
    _radio->setSelectIndex(tier);
    updateBossView();
}

void UndertownView::onTouchClose() {
    if (!_proxy.autoBeginState) return closeView();
    prompts().ask(Team::teamText(Team::CLOSE_ENDS_AUTO_START), makeHandle([this] {
                      _proxy.autoBeginState = false;
                      closeView();
                  }));
}

}  // namespace gm::Undertown
