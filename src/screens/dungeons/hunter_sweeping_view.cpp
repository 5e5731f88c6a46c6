/*
 * Plays the sweep animation while the sweep request is on its way, and closes when the effect
 * finishes, whatever the answer.
 */
#include "screens/dungeons/hunter_sweeping_view.h"

#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "platform/widgets/widget.h"
#include "ui/models/effect.h"

namespace gm::HuntersHall {
namespace {

constexpr double EFFECT_RATE = 0.9;
constexpr double LONGEST_SECONDS = 1.4;

}  // namespace

HunterSweepingView::HunterSweepingView(SweepingArgs args)
    : HunterSweepingView(std::string(HUNTER_SWEEPING_VIEW.name), args) {}

HunterSweepingView::HunterSweepingView(std::string name, SweepingArgs args) : View(std::move(name)), _args(args) {}

void HunterSweepingView::initialize() {
    // Recorded before the request, because the sweep changes these values; the award view starts
    // its experience bar from them.
    fw::getDataProxy<Dungeons::DungeonsDataProxy>().beforeSweep = {Util::getCharacterLevel(),
                                                                   Util::getCharacterVO().exp()};
    loadLayout("ui/new_huntershall_sweeping.json");
    const auto container = child("container");
    const auto effect = Plugin::Effect::addTo(*container, "50026", container->size().center());
    effect->ui()->setScale(1.5);
    effect->playOnce(makeHandle(&HunterSweepingView::closeView), EFFECT_RATE, LONGEST_SECONDS);
    // The call is made here and not in a constructor, where a virtual call would not reach a
    // derived class's `doSweep`.
    doSweep();
}

void HunterSweepingView::doSweep() {
    sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_SWEEP, {_args.levelId, _args.count});
}

}  // namespace gm::HuntersHall
