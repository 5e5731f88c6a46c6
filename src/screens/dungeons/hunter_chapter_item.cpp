/*
 * Dresses one chapter building from its layout and picks its look from the player's level and the
 * latest unlocked chapter: grey, bouncing as new, or showing stars. An award effect may be added
 * on top of any of these looks, and every building then pops in from nothing. The item holds the
 * chapter by reference, so the record must outlive it.
 */
#include "screens/dungeons/hunter_chapter_item.h"

#include <fmt/core.h>

#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "platform/actions/actions.h"
#include "platform/layout/layout.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "ui/gauges/stars.h"
#include "ui/models/effect.h"

namespace gm::HuntersHall {
namespace {

// The height serves both as the arc and as the net shift, so a hop ends `height` away from where
// it began.
pf::Action hop(double seconds, double height) {
    return pf::jumpBy(seconds, {0, height}, height);
}

}  // namespace

void HunterChapterItem::initialize() {
    Widget::initialize();
    setName(fmt::format("chapter_{}", _chapter.uid));
    addChild(pf::loadLayout("ui/huntershall_chapter_item.json"));
    child<pf::Image>("picture")->setPicture(fmt::format("hunterhall_chapter_{}.png", _chapter.icon));
    child<pf::Label>("name")->setText(_chapter.name);

    auto& proxy = fw::getDataProxy<Dungeons::DungeonsDataProxy>();
    if (Util::getCharacterLevel() < _chapter.enterLevel) {
        child("picture")->setGrey(true);
    } else if (proxy.hunterChaptersLatestUnlockedUID == _chapter.uid) {
        setNewOpen();
    } else {
        showStar();
    }
    if (proxy.checkHasAwardByChapter(_chapter.uid)) Plugin::Effect::addTo(*this, "814105_a", {25, 25})->play();
    showEff();
}

void HunterChapterItem::setNewOpen() {
    child("newOpen")->setVisible(true);
    // The four shifts, 20, -20, 5 and -5, add up to zero; otherwise the endless repeat would make
    // the picture drift. One round takes 1.1 seconds.
    child("picture")->runAction(pf::repeatForever(
        pf::sequence(hop(0.2, 20), hop(0.2, -20), pf::delay(0.1), hop(0.2, 5), hop(0.1, -5), pf::delay(0.3))));
}

void HunterChapterItem::showStar() {
    const auto stars = child("stars")->add<Util::UIStar>(3, 28);
    stars->setGray(3);
    stars->setOpen(_chapter.rating);
    stars->centreOn({});
}

void HunterChapterItem::showEff() {
    const auto picture = child("picture");
    picture->setScale(0);
    // The delay staggers the buildings: position 1 waits 0.15 seconds, position 4 waits 0.6. Only
    // the scale is animated here, so the bounce of a new chapter, which moves the position, can
    // run on the same picture.
    picture->runAction(
        pf::sequence(pf::delay(0.15 * _position), pf::ease(pf::Ease::ElasticOut, pf::scaleTo(0.8, 1), 0.2)));
}

}  // namespace gm::HuntersHall
