/*
 * Builds the picture layers of a map and scrolls them with a camera that eases towards a target.
 * Entering a map clears the old one, finds its table row, adds the layers and then, after a short
 * delay, the decorations. From then on callers set a target origin, and update() brings the camera
 * a step nearer through viewportMoveTo(), which shifts each layer at its own rate. The exact
 * camera position is kept apart from the rounded one on screen. A zoom runs on a timer and sets
 * scale and positions directly.
 */
#include "scene/bgr/bgr_manager.h"

#include <algorithm>
#include <cmath>

#include "framework/util/math.h"
#include "model/core/audio_manager.h"
#include "platform/engine.h"
#include "platform/nodes/sprite.h"
#include "platform/render/pictures.h"
#include "scene/bgr/bgr_layer.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "tables/t_map_layer_item_table.h"
#include "tables/t_map_layer_table.h"
#include "tables/t_map_template_table.h"

namespace gm::Bgr {

namespace {

constexpr pf::Size SCREEN = pf::DESIGN_SIZE;
constexpr int TYPE_BATTLE = 3;
constexpr int TYPE_STORY = 4;
constexpr double HIDDEN_X = 99999;
constexpr double ITEM_DELAY = 0.5;
constexpr double FRAME_RATE = 30;
/// The camera rests this close to its target.
constexpr double NEAR_ENOUGH = 0.5;
constexpr double ZOOM_INTERVAL = 0.05;
constexpr double ZOOM_STEP = 0.1;

/// Keeps a map of that extent covering the screen.
double limitOrigin(double origin, double screenExtent, double mapExtent) {
    // With a screen of 1000 and a map of 3000 the lowest origin is -2000, so -2500 becomes -2000
    // and 40 becomes 0.
    const double lowest = screenExtent - mapExtent;
    return origin < lowest ? lowest : std::min(origin, 0.0);
}

// Never oversteps the target: from 10 to 4 by 2.5 it gives 7.5, then 5, then 4 exactly. A step of
// 0 leaves the value where it is.
double approach(double from, double to, double step) {
    return std::abs(to - from) < step ? to : from + std::copysign(step, to - from);
}

double halfExcess(const tables::MapTemplate& map) {
    return (map.map_height - SCREEN.height) / 2;
}

/// The tables hold layers for the fallback map but no row of its own: it is a walkable field as wide as its front
/// layer, with the band and music of the other open fields.
tables::MapTemplate fallbackMap() {
    constexpr int WALKABLE = 1, BAND = 450, HEIGHT = 768;
    const int id = BgrManager::FALLBACK_MAP_ID;
    const auto layers = tables::where(&tables::MapLayer::cfg_path_id, id);
    const auto front = std::ranges::max_element(layers, {}, &tables::MapLayer::cfg_layer_num);
    const int width = front == layers.end() ? fw::toInt(SCREEN.width) : (*front)->cfg_layer_width;
    return {.map_id = id,
            .path_id = id,
            .type = WALKABLE,
            .can_move_height = BAND,
            .music = "pve",
            .map_width = width,
            .map_height = HEIGHT};
}

}  // namespace

BgrManager::BgrManager(SceneManager& scene) : _scene(scene), _layer(pf::make()) {}

// Defined here because the unique_ptr members need the complete BgrLayer and MapTemplate to delete
// them.
BgrManager::~BgrManager() = default;

void BgrManager::setVisible(bool visible) {
    _layer->setVisible(visible);
    // visible() tests this x alone, so scrolling has to move the layers inside the container and
    // leave the container at 0.
    _layer->setX(visible ? 0 : HIDDEN_X);
}

void BgrManager::changeOrEnterMap(int mapId) {
    clear();
    _mapInfo = tables::find(&tables::MapTemplate::map_id, mapId);
    if (!_mapInfo) _mapInfo = tables::find(&tables::MapTemplate::map_id, FALLBACK_MAP_ID);
    if (!_mapInfo) {
        // Kept in a member because _mapInfo is a bare pointer and must outlive this call.
        if (!_fallback) _fallback = std::make_unique<tables::MapTemplate>(fallbackMap());
        _mapInfo = _fallback.get();
    }
    // Set before the layers are made, since each takes it in its constructor: a battle map 100
    // higher than the screen is placed 50 lower.
    _offsetY = _mapInfo->type == TYPE_BATTLE ? halfExcess(*_mapInfo) : 0;
    _originX = 0;
    addBgrLayer();
    addBgrItem();
}

void BgrManager::addBgrLayer() {
    const auto rows = tables::where(&tables::MapLayer::cfg_path_id, _mapInfo->path_id);
    const int count = static_cast<int>(rows.size());
    for (const auto* row : rows) {
        auto& layer = _bgrs[row->cfg_layer_num];
        layer = std::make_unique<BgrLayer>(_scene, *row, _mapInfo->map_width, _offsetY, count);
        _layer->addChild(layer->ui(), row->cfg_layer_num);
    }
    // The front layer is the one whose number equals the count of rows, such as 3 of three. If no
    // row has that number, _front is null and update() does nothing.
    _front = getBgr(count);
}

void BgrManager::addBgrItem() {
    const auto items = tables::where(&tables::MapLayerItem::cfg_map_id, _mapInfo->map_id);
    if (items.empty()) return playBgMusic();
    // Runs in the map's scope, so that clear() can drop it before it touches the layers of another
    // map.
    _mapScope.after(ITEM_DELAY, [this, items] {
        pf::Engine::current().pictures().loadSheet(mapFilePrefix(_mapInfo->map_id) + ".plist");
        for (const auto* item : items) {
            if (auto* layer = getBgr(item->cfg_layer_num)) layer->addItem(*item);
        }
        playBgMusic();
    });
}

void BgrManager::clear() {
    // Delayed work goes first, as it uses the layers dropped below, and _front is nulled because
    // it points into _bgrs. _mapInfo stays, so the size queries still answer for the last map.
    _mapScope.resetScope();
    _zoom.reset();
    _camera.reset();
    _front = nullptr;
    _bgrs.clear();
}

void BgrManager::addStoryBg() {
    // A set _front implies a set _mapInfo, so this order of tests guards the later reads. The
    // picture hangs on the front layer and scrolls with it.
    if (!_front || _mapInfo->type != TYPE_STORY || halfExcess(*_mapInfo) <= 10) return;
    const auto picture = pf::make<pf::Sprite>(mapFilePrefix(_mapInfo->path_id) + "_1.jpg");
    picture->setAnchor(pf::anchor::BottomLeft);
    picture->setY(-halfExcess(*_mapInfo));
    _front->ui()->addChild(picture, 2);
}

void BgrManager::playBgMusic() const {
    if (!_mapInfo || (_scene.state() != SceneStatus::MAP && _mapInfo->music == "main")) return;
    Common::AudioManager::getInstance().playMusicWithId("music_" + _mapInfo->music);
}

double BgrManager::mapHeight() const {
    return _mapInfo ? _mapInfo->map_height : SCREEN.height;
}

double BgrManager::getMapWidth() const {
    return _front ? _front->width() : 0;
}

double BgrManager::canMoveHeight() const {
    if (!_mapInfo) return 210;
    return _mapInfo->can_move_height - (_mapInfo->type == TYPE_STORY ? halfExcess(*_mapInfo) : 0);
}

double BgrManager::canMoveWidth() const {
    return _mapInfo ? _mapInfo->map_width : 1024;
}

int BgrManager::depthAt(double y) const {
    // A role lower on the screen gets the higher z-order and covers those behind it: with a band
    // of 450, y 100 gives 360 and y 449.2 gives 10.
    return fw::toInt(canMoveHeight() + 10 - std::ceil(y));
}

BgrLayer* BgrManager::getBgr(int order) const {
    const auto found = _bgrs.find(order);
    return found == _bgrs.end() ? nullptr : found->second.get();
}

double BgrManager::getCenterX() const {
    return SCREEN.width / 2 - _originX;
}

double BgrManager::getPositionX() const {
    return _front ? _front->ui()->x() : 0;
}

double BgrManager::getPositionY() const {
    return _front ? _front->ui()->y() : 0;
}

void BgrManager::setCenter(double x, bool isMove, std::optional<double> y) {
    // On a screen 1000 wide, x 1200 gives the origin -700 if the map is wide enough. With isMove
    // this is just the target, which update() approaches.
    _originX = limitOrigin(SCREEN.width / 2 - x, SCREEN.width, canMoveWidth());
    if (y) _originY = limitOrigin(SCREEN.height / 2 - *y, SCREEN.height, mapHeight());
    if (!isMove) viewportMoveTo(_originX, _originY);
}

void BgrManager::setViewport(double moveX) {
    // Target and camera move together, otherwise update() would pull the view back after the drag.
    _originX = limitOrigin(cameraPosition().x + moveX, SCREEN.width, canMoveWidth());
    viewportMoveTo(_originX);
}

void BgrManager::viewportMoveTo(double x, std::optional<double> y) {
    if (moveLock) return;
    // Read before the loop, which overwrites _camera when it reaches the front layer.
    const pf::Vec2 front = cameraPosition();
    for (const auto& [number, layer] : _bgrs) {
        const double keptY = layer.get() == _front ? front.y : layer->ui()->y();
        const pf::Vec2 exact(x * layer->rate(), y ? layer->info().cfg_layer_posY + *y : keptY);
        // Stored before rounding: with a gap of 4 an easing step is about 0.33, which rounding
        // would swallow each time, and the camera would never arrive.
        if (layer.get() == _front) _camera = exact;
        place(*layer, exact);
    }
}

pf::Vec2 BgrManager::cameraPosition() const {
    return _camera.value_or(pf::Vec2(getPositionX(), getPositionY()));
}

void BgrManager::place(BgrLayer& layer, pf::Vec2 exact) {
    layer.ui()->setPosition(std::round(exact.x), std::round(exact.y));
}

void BgrManager::update() {
    if (!_front) return;
    double x = cameraPosition().x;
    double y = cameraPosition().y;
    const double gapX = std::abs(x - _originX);
    const double gapY = _originY ? std::abs(y - *_originY) : 0;
    if (gapX <= NEAR_ENOUGH && gapY <= NEAR_ENOUGH) return;

    x = approach(x, _originX, horizontalStep(gapX));
    // A timed scroll without a vertical gap leaves no step, and the camera then eases as with no horizontal speed.
    if (_originY) y = approach(y, *_originY, _speedY != 0 ? _speedY : gapY / 8);
    if (_zoom && x - _originX <= NEAR_ENOUGH) _zoomTimer = _mapScope.every(ZOOM_INTERVAL, [this] { stepZoom(); });
    viewportMoveTo(x, y);
}

double BgrManager::horizontalStep(double gap) const {
    // A set speed overrides the easing. Otherwise each step takes a share of what is left, so a
    // gap of 96 gives 12 while following a walking player and 8 in other cases.
    if (speed != 0) return speed;
    const auto& player = _scene.roleManager.player();
    const bool following = player && player->moving() && !_scene.isTouchMove && !_scene.onTouchMove;
    return gap / (following ? 8 : 12);
}

void BgrManager::stepZoom() {
    // The value starts at 1, so a scroll with the default scale ends here on the first call,
    // without zooming.
    if (!_zoom || _zoom->value >= _zoom->target) {
        _zoom.reset();
        _zoomTimer.remove();
        return;
    }
    _zoom->value += ZOOM_STEP;
    runScroll(_zoom->center.x, _zoom->center.y, _zoom->value);
}

void BgrManager::scrollTo(double x, std::optional<double> y, double scale) {
    const double centerY = y.value_or(SCREEN.height / 2);
    // Stops the zoom of an earlier scroll, which would otherwise go on during this pan.
    _zoomTimer.remove();
    _zoom = Zoom{{x, centerY}, scale};
    setCenter(x, true, centerY);
}

void BgrManager::scrollToByTime(double x, std::optional<double> y, double scale, double time) {
    scrollTo(x, y, scale);
    // Counts on 30 updates a second: 600 points in 2 seconds make 60 steps of 10. A time of 0 or
    // less arrives in one step.
    const double frames = time > 0 ? time * FRAME_RATE : 1;
    speed = std::abs(cameraPosition().x - _originX) / frames;
    // _originY can be read unchecked because scrollTo() passes a height to setCenter() even when y
    // is empty.
    _speedY = std::abs(cameraPosition().y - *_originY) / frames;
}

void BgrManager::runScroll(double x, double y, double scale) {
    // Point and map extent are both scaled before limiting: on a screen of 1000 with a map of
    // 3000, x 1200 at scale 1.5 gives -1300, within a lowest origin of -3500.
    _originX = limitOrigin(SCREEN.width / 2 - x * scale, SCREEN.width, canMoveWidth() * scale);
    const double vertical = limitOrigin(SCREEN.height - y * scale, SCREEN.height, mapHeight() * scale);
    for (const auto& [number, layer] : _bgrs) {
        layer->ui()->setScale(scale);
        layer->ui()->setPosition(_originX * layer->rate(), layer->info().cfg_layer_posY + vertical);
        if (layer.get() == _front) _camera = layer->ui()->position();
    }
}

}  // namespace gm::Bgr
