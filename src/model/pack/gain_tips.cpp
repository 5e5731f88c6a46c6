/*
 * Keeps a queue of gains and lets a timer float them one at a time. Pushing an item only queues
 * it; beginShowGets starts the timer, unless the tips are held, or drops the queue when they are
 * suppressed or switched off. Each tick takes the front tip, and a tick that finds the queue empty
 * stops the timer.
 */
#include "model/pack/gain_tips.h"

#include <algorithm>

#include "framework/util/math.h"
#include "model/core/feature_links.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/gift/gift_routes.h"
#include "model/pack/check_item.h"

namespace gm::Pack {
namespace {

constexpr double TIP_INTERVAL = 0.8;

int readTipLevel() {
    return fw::toInt(fw::toNumber(Util::textWithStringID("TEXT_ITEM_TIP_FLOAT_LVL")).value_or(0));
}

}  // namespace

GainTips::GainTips() : _itemFloatTipLvl(readTipLevel()) {}

void GainTips::pushItem(int templateId, std::int64_t amount, int quality) {
    // The number is the tip's place among all ever queued, so it stays valid while the front
    // moves: with 5 gone and 2 waiting, the new tip is number 7, and its index is always 7 -
    // _shownBefore. It must be taken before push_back changes the size.
    _latestOf[templateId] = _shownBefore + _showGets.size();
    _showGets.push_back({templateId, amount, quality});
}

void GainTips::pushAvoidSameItem(int templateId, std::int64_t amount, int quality) {
    // Tips leave from the front, so the latest of a template is still queued when it has not left.
    const auto latest = _latestOf.find(templateId);
    if (latest == _latestOf.end() || latest->second < _shownBefore) return pushItem(templateId, amount, quality);
    _showGets[latest->second - _shownBefore].amount += amount;
}

void GainTips::pushShowMoney(int moneyId, std::int64_t oldAmount, std::int64_t newAmount) {
    if (newAmount <= oldAmount) return;
    pushItem(moneyId, newAmount - oldAmount);
    beginShowGets();
}

void GainTips::beginShowGets() {
    if (_suppressed || !featureLinks().itemTipsEnabled) return endShowGets();
    // A running timer is left alone, so that repeated calls do not restart the interval.
    if (!isHeld() && !_showGetsTimer.isRunning()) _showGetsTimer = every(TIP_INTERVAL, &GainTips::showGets);
}

void GainTips::endShowGets() {
    _shownBefore += _showGets.size();
    _showGets.clear();
    _latestOf.clear();
    _showGetsTimer.remove();
}

void GainTips::setPauseGets(bool hold) {
    _pauseGets = hold;
    if (!hold) beginShowGets();
}

void GainTips::holdGets(bool hold) {
    _holds = std::max(0, _holds + (hold ? 1 : -1));
    // beginShowGets tests isHeld again, so releasing one hold starts nothing while another
    // remains.
    if (!hold) beginShowGets();
}

void GainTips::disabledShowGetsDelay() {
    _suppressed = true;
    after(0, [this] { _suppressed = false; });
}

void GainTips::showGets() {
    if (isHeld()) return;
    if (_showGets.empty()) return endShowGets();
    const GainTip tip = _showGets.front();
    _showGets.pop_front();
    // The entry goes only if this tip was the template's latest; a newer one still queued keeps
    // its number. The count rises in either case.
    if (_latestOf.at(tip.templateId) == _shownBefore++) _latestOf.erase(tip.templateId);
    // The gift's popup opens first, in the same tick, so that the pack's own gain floats clear of its title and rows.
    if (CheckItem::checkSubType(tip.templateId) == SUB_TYPE::GIFT) USE_GIFT_VIEW.open(tip);
    runShowGet(tip);
    prompts().playSound("effect_item_get");
}

void GainTips::runShowGet(const GainTip& tip) {
    if (Util::getCharacterLevel() <= _itemFloatTipLvl) return endShowGets();
    if (CheckItem::findTemplate(tip.templateId)) prompts().gainedItem(tip.templateId, tip.amount);
}

}  // namespace gm::Pack
