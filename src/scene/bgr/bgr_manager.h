// The background of one scene layer: its picture layers, its walkable band and the camera that scrolls it.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "framework/scope.h"
#include "platform/nodes/node.h"

namespace tables {
struct MapTemplate;
}

namespace gm {
class SceneManager;
}

namespace gm::Bgr {

class BgrLayer;

class BgrManager {
public:
    /// Shown in place of a map that the table lacks.
    static constexpr int FALLBACK_MAP_ID = 815019;

    explicit BgrManager(SceneManager& scene);
    ~BgrManager();

    /// The container of the picture layers, kept from map to map.
    const pf::NodePtr& layer() const { return _layer; }
    bool visible() const { return _layer->x() == 0; }
    void setVisible(bool visible);

    // The map.

    /// The pictures arrive one by one over the next second or two.
    void changeOrEnterMap(int mapId);
    /// Drops the pictures, and whatever was still to happen to them.
    void clear();
    void addStoryBg();
    void playBgMusic() const;

    /// Null before the first map.
    const tables::MapTemplate* mapInfo() const { return _mapInfo; }
    double mapHeight() const;
    double getMapWidth() const;
    /// How far a battle map is shifted down.
    double offsetY() const { return _offsetY; }
    double canMoveHeight() const;
    double canMoveWidth() const;
    /// The z-order of a role that stands at that height.
    int depthAt(double y) const;

    /// The front layer, which carries the roles, and the layer of a number; null when there is none.
    BgrLayer* getFontMap() const { return _front; }
    BgrLayer* getBgr(int order) const;

    // The camera.

    /// With `isMove` the camera glides there; otherwise it jumps.
    void setCenter(double x, bool isMove = false, std::optional<double> y = {});
    /// Drags the view by that distance.
    void setViewport(double moveX);
    void viewportMoveTo(double x, std::optional<double> y = {});
    /// Pans, slowing down, and then zooms in.
    void scrollTo(double x, std::optional<double> y = {}, double scale = 1);
    void scrollToByTime(double x, std::optional<double> y, double scale, double time);
    void runScroll(double x, double y, double scale);
    /// One step of the camera.
    void update();

    /// The map x at the screen's centre once the camera has arrived.
    double getCenterX() const;
    double getOriginalX() const { return _originX; }
    /// Where the front layer is drawn now, on whole points.
    double getPositionX() const;
    double getPositionY() const;
    pf::Vec2 changeScenePosToMapPos(double x, double y) const { return {x - getPositionX(), y - getPositionY()}; }
    pf::Vec2 changeMapPosToScenePos(double x, double y) const { return {x + getPositionX(), y + getPositionY()}; }

    /// While true the layers stay where they are.
    bool moveLock = false;
    /// The camera's constant step along x; with 0 it slows down as it arrives.
    double speed = 0;

private:
    struct Zoom {
        pf::Vec2 center;
        double target;
        double value = 1;
    };

    void addBgrLayer();
    void addBgrItem();
    double horizontalStep(double gap) const;
    void stepZoom();
    /// Where the camera has brought the front layer, between whole points too.
    pf::Vec2 cameraPosition() const;
    /// Draws a layer at the whole point nearest to where the camera brings it: a picture one texel to a pixel on
    /// whole pixels is sampled as it is, sharp, and costs a software renderer a quarter of the reads.
    void place(BgrLayer& layer, pf::Vec2 exact);

    SceneManager& _scene;
    pf::NodePtr _layer;
    std::map<int, std::unique_ptr<BgrLayer>> _bgrs;
    BgrLayer* _front = nullptr;
    const tables::MapTemplate* _mapInfo = nullptr;
    /// Made when a map is shown that the tables lack, if they lack the fallback map's row too.
    std::unique_ptr<tables::MapTemplate> _fallback;
    double _offsetY = 0;
    double _originX = 0;
    std::optional<double> _originY;
    std::optional<pf::Vec2> _camera;
    double _speedY = 0;
    std::optional<Zoom> _zoom;
    fw::Timer _zoomTimer;
    fw::Scope _mapScope;
};

}  // namespace gm::Bgr
