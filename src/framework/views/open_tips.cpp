/*
 * Marks the view's due rows in the cache at each notice and, unless a tip is still alive, shows
 * one for them after a delay, holding it until it is removed.
 */
#include "framework/views/open_tips.h"

#include <fmt/core.h>

#include "framework/cache_manager.h"
#include "framework/views/view_hooks.h"

namespace fw {

namespace {

// Long enough for the target's place on screen to have settled.
constexpr double DELAY_SECONDS = 1;

}  // namespace

void OpenTips::onSystemOpenUpdate() {
    const auto systemId = calcShowTipSystemId();
    if (!systemId || (_tip && _tip->isAlive())) return;
    _delay = after(DELAY_SECONDS, [this, systemId] { showOpenTip(*systemId); });
}

std::optional<int> OpenTips::calcShowTipSystemId() {
    ViewHooks& hooks = ViewHooks::getInstance();
    CacheManager& cache = CacheManager::getInstance();
    std::optional<int> systemId;
    for (const OpenTipRow& row : hooks.openTipRows(_view)) {
        const std::string key = fmt::format("View@{}_SystemId@{}_Opened", _view.name(), row.systemId);
        // With an opening value of 10, levels up to 11 still get the tip; from 12 on the row is
        // skipped and stays unmarked.
        if (!row.isOpened || cache.getData(key) || hooks.characterLevel() > row.openingValue + 1) continue;
        cache.setData(key, "1");
        // Later rows overwrite earlier ones: with systems 3 and 5 both due, in that order, both
        // are marked and 5 is returned.
        systemId = row.systemId;
    }
    return systemId;
}

void OpenTips::showOpenTip(int systemId) {
    _tip = ViewHooks::getInstance().makeOpenTip(systemId, _view, _view.getSystemOpenGuideTargets());
}

void OpenTips::setVisible(bool visible) {
    if (_tip && _tip->isAlive()) _tip->enable(visible);
}

void OpenTips::removeTip() {
    // Emptied first, so a repeated call finds nothing; the local pointer keeps the tip alive
    // through `finalize`.
    const auto tip = std::exchange(_tip, nullptr);
    if (!tip) return;
    Runtime::current().releaseLater(tip);
    if (tip->isAlive()) guarded("unlock tip", [&] { tip->finalize(); });
}

}  // namespace fw
