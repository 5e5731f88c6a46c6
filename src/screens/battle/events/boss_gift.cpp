/*
 * Stages a boss's gift in a child of the battle's UI layer that the object owns. First come the
 * border and the opening effect, later the box on the boss's slot. A tap on the box leads to the
 * view of the awards, and the callback given to that view runs finalize, which tells the owner and
 * takes the layer away. Without a boss unit the box is skipped and finalize runs at once, so the
 * owner is not left waiting.
 */
#include "screens/battle/events/boss_gift.h"

#include "battle/flow/fight_manager.h"
#include "battle/rules/formation.h"
#include "model/hero_road/hero_road_routes.h"
#include "platform/actions/actions.h"
#include "platform/base/log.h"
#include "platform/nodes/tree_pictures.h"
#include "platform/widgets/image.h"
#include "ui/motion/text_effect.h"
#include "ui/popup_layers.h"

namespace gm::FightPlugin {
namespace {

constexpr double FALL_HEIGHT = 800;
constexpr double FALL_SECONDS = 0.6;
constexpr char BOX_PICTURE[] = "heroroad_baoxiang2.png";
constexpr double DECODE_BOX_AFTER = 1;

// The rises add up to zero (20 - 20 + 0 + 5 - 5 + 0), so a round of 1.1 seconds ends at the height
// where it began and the box does not creep away from its slot.
pf::Action bouncing() {
    const auto hop = [](double seconds, double rise) { return pf::jumpBy(seconds, {0, rise}, rise); };
    return pf::repeatForever(
        pf::sequence(hop(0.2, 20), hop(0.2, -20), hop(0.1, 0), hop(0.2, 5), hop(0.1, -5), hop(0.3, 0)));
}

/// The picture is brightest along its right edge.
void addBorder(pf::Node& layer) {
    const auto [width, height] = pf::DESIGN_SIZE;
    // The picture is stretched along its own height before it is turned, so length is the screen's
    // width for the two edges turned by 90 and 270 degrees. The right anchor keeps the bright side
    // on the rim at whatever rotation.
    const auto addEdge = [&layer](pf::Vec2 middle, double length, double rotation) {
        const auto edge = layer.add<pf::Image>("boss_border.png");
        edge->setAnchor(pf::anchor::Right);
        edge->setPosition(middle);
        edge->setScaleY(length / std::max(1.0, edge->height()));
        edge->setRotation(rotation);
        edge->runAction(pf::repeatForever(pf::sequence(pf::fadeOut(1), pf::fadeIn(1))));
    };
    addEdge({width, height / 2}, height, 0);
    addEdge({width / 2, 0}, width, 90);
    addEdge({0, height / 2}, height, 180);
    addEdge({width / 2, height}, width, 270);
}

}  // namespace

// The callback must not be empty: finalize calls it without a test, and an empty std::function
// throws.
BossGift::BossGift(FightData::AwardItems winItem, std::function<void()> cb)
    : _winItem(std::move(winItem)),
      _cb(std::move(cb)),
      _layer(getFightLayerByName(Fight::Config::LAYER_NAME::UI_LAYER)->add()),
      _boxAhead(pf::make<pf::Image>(BOX_PICTURE)) {}

// Clears the screen also when the owner drops the gift before finalize has run; the callback is
// not called then.
BossGift::~BossGift() {
    _layer->removeFromParent();
}

void BossGift::showStartEffect() {
    addBorder(*_layer);
    Util::UITextEffect::play(*_layer, "50071_a");
    // While the boss is fought a worker decodes the box's sheet, so that the frame in which the box falls need not;
    // not in the frames that bring the boss in, which have work enough.
    after(DECODE_BOX_AFTER, [this] { pf::decodePicturesAhead(*_boxAhead); });
}

void BossGift::showBox() {
    const auto& manager = FightManager::getInstance();
    if (!manager.bossUnit()) {
        pf::log("battle", "【警告】boss特殊事件无法定位boss，无法播放宝箱动画");
        finalize();
        return;
    }
    const auto& boss = manager.bossUnit()->vo();
    const pf::Vec2 slot = Fight::slotPosition(manager.vo().style(), boss.side, boss.row, boss.col).value();
    _boxLayer = _layer->add();

    const auto box = _boxLayer->add<pf::Image>(BOX_PICTURE);
    box->setName("boss_gift");
    box->setPosition(slot + pf::Vec2(0, FALL_HEIGHT));
    box->setOnTap(makeHandle(&BossGift::showGift));
    box->runAction(pf::ease(pf::Ease::SineIn, pf::moveBy(FALL_SECONDS, {0, -FALL_HEIGHT})));
    box->runAction(bouncing());

    // Hidden for the 0.6 seconds of the fall, so that the hint comes up as the box reaches the
    // slot.
    const auto hint = _boxLayer->add<pf::Image>("djsq.png");
    hint->setName("boss_gift_hint");
    hint->setPosition(slot);
    hint->setVisible(false);
    hint->runAction(pf::sequence(pf::delay(FALL_SECONDS), pf::show()));
}

void BossGift::showGift() {
    if (_boxLayer) std::exchange(_boxLayer, nullptr)->removeFromParent();
    Dungeons::Items awards;
    for (const auto& item : _winItem)
        awards.push_back({static_cast<int>(item.itemId.low), item.count, item.idBind != 0});
    EXTRACT_BOX_VIEW.open({std::move(awards), makeHandle([this] { finalize(); })});
}

bool BossGift::finalize() {
    if (hasEnded()) return false;
    // Ending the scope before the callback makes a finalize called from within it return false
    // instead of calling back again.
    endScope();
    std::exchange(_cb, {})();
    _layer->removeFromParent();
    return true;
}

}  // namespace gm::FightPlugin
