#include "scene/bgr/bgr_layer.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/actions/actions.h"
#include "platform/engine.h"
#include "platform/nodes/sprite.h"
#include "platform/render/pictures.h"
#include "scene/bob.h"
#include "scene/scene_manager.h"
#include "tables/t_map_layer_item_table.h"
#include "tables/t_map_layer_table.h"

namespace gm::Bgr {

namespace {

constexpr double SLICE_WIDTH = 1024;
constexpr double LAYER_DELAY = 0.3;
constexpr double PICTURE_DELAY = 0.2;
constexpr double COMPLETION_DELAY = 1.6;
constexpr int ITEM_GLIDES = 0;
constexpr int ITEM_BOBS = 1;

/// Glides along x and back to the start, standing on whole points as the layers do: a picture one texel to a pixel
/// is then drawn as it is, only its ink, and the window's boxes around it hold no more than that.
pf::Action glideOnWholePoints(pf::Node& node, double seconds, pf::Vec2 start, double endX) {
    // The node holds its actions, so the action may hold the node by reference.
    return pf::sequence({pf::animate(seconds,
                                     [&node, start, endX](double progress) {
                                         node.setPosition(std::round(pf::mix(start.x, endX, progress)),
                                                          std::round(start.y));
                                     }),
                         pf::place(start)});
}

}  // namespace

std::string mapFilePrefix(int id) {
    return fmt::format("ui_map/{0}/{0}", id);
}

BgrLayer::BgrLayer(SceneManager& scene, const tables::MapLayer& conf, double mapWidth, double offsetY, int layerNum)
    : _scene(scene), _info(conf), _layerNum(layerNum), _ui(pf::make()) {
    const double travel = mapWidth - pf::DESIGN_SIZE.width;
    if (travel != 0) _rate = (width() - pf::DESIGN_SIZE.width) / travel;
    _ui->setY(conf.cfg_layer_posY - offsetY);

    if (conf.cfg_copy_num > 1) {
        buildCopies();
    } else if (conf.cfg_layer_num == layerNum) {
        buildSlices();
    } else {
        after((layerNum - conf.cfg_layer_num) * LAYER_DELAY, &BgrLayer::buildSlices);
    }
}

BgrLayer::~BgrLayer() {
    _ui->removeFromParent();
}

double BgrLayer::width() const {
    return _info.cfg_layer_width * _info.cfg_copy_num;
}

void BgrLayer::buildSlices() {
    for (int slice = 1; slice <= _info.cfg_div_num; ++slice) {
        const std::string suffix =
            fmt::format("_{}", _info.cfg_layer_num) + (_info.cfg_div_num > 1 ? fmt::format("_{}", slice) : "");
        const std::string file = mapFilePrefix(_info.cfg_path_id) + suffix;
        const double x = (slice - 1) * SLICE_WIDTH;
        if (_info.cfg_layer_num == 1) {
            schedulePicture(slice, x, file + ".jpg");
        } else {
            schedulePicture(slice, x, fmt::format("{}{}.png", _info.cfg_path_id, suffix), file + ".plist");
        }
    }
    _info.cfg_layer_num == _layerNum ? finishPreloadLater() : raisePreload(_layerNum - 1);
}

void BgrLayer::buildCopies() {
    const std::string file = fmt::format("{}_{}.jpg", mapFilePrefix(_info.cfg_path_id), _info.cfg_layer_num);
    for (int copy = 1; copy <= _info.cfg_copy_num; ++copy) {
        schedulePicture(copy, (copy - 1) * _info.cfg_layer_width, file);
        copy == _info.cfg_copy_num ? finishPreloadLater() : raisePreload(_info.cfg_copy_num - 1);
    }
}

void BgrLayer::schedulePicture(int number, double x, std::string picture, std::string sheet) {
    after(number * PICTURE_DELAY, [this, x, picture = std::move(picture), sheet = std::move(sheet)] {
        if (!sheet.empty()) pf::Engine::current().pictures().loadSheet(sheet);
        const auto sprite = pf::make<pf::Sprite>(picture);
        sprite->setAnchor(pf::anchor::BottomLeft);
        sprite->setX(x);
        _ui->addChild(sprite, 1);
    });
}

void BgrLayer::raisePreload(int steps) {
    if (steps > 0) _scene.setPreloadPercent(_scene.preloadPercent() + 10 / steps - 1);
}

void BgrLayer::finishPreloadLater() {
    after(COMPLETION_DELAY, [this] { _scene.setPreloadPercent(100); });
}

void BgrLayer::addItem(const tables::MapLayerItem& item) {
    if (item.cfg_item_type != ITEM_GLIDES && item.cfg_item_type != ITEM_BOBS) return;
    const pf::Vec2 start{item.cfg_item_posX, item.cfg_item_posY};
    const auto sprite = pf::make<pf::Sprite>(fmt::format("{}.png", item.cfg_item_id));
    sprite->setPosition(start);
    sprite->setScale(item.cfg_scale);
    _ui->addChild(sprite, item.cfg_localZOrder);

    // A bob of no time would hop every frame without end, so a bobbing item of time 0 stands still as a glider does.
    if (item.cfg_move_time <= 0) return;
    // It moves over the still map in every frame, so only its ink's box is drawn again around it.
    sprite->setDrawnWithinItsInk(true);
    if (item.cfg_item_type == ITEM_BOBS) {
        sprite->runAction(bob(item.cfg_move_time, -item.cfg_end_posX));
    } else {
        sprite->runAction(pf::repeatForever(glideOnWholePoints(*sprite, item.cfg_move_time, start, item.cfg_end_posX)));
    }
}

}  // namespace gm::Bgr
