// One picture layer of a map, which loads its slices one at a time and carries decorations.
#pragma once

#include <string>

#include "framework/scope.h"
#include "platform/nodes/node.h"

namespace tables {
struct MapLayer;
struct MapLayerItem;
}  // namespace tables

namespace gm {
class SceneManager;
}

namespace gm::Bgr {

/// The folder of a picture set or a map with the start of its file names: "ui_map/710001/710001".
std::string mapFilePrefix(int id);

class BgrLayer : public fw::Scope {
public:
    /// `layerNum` is the number of layers in the set.
    BgrLayer(SceneManager& scene, const tables::MapLayer& conf, double mapWidth, double offsetY, int layerNum);
    ~BgrLayer() override;

    const tables::MapLayer& info() const { return _info; }
    const pf::NodePtr& ui() const { return _ui; }
    double width() const;
    /// How far it moves for each point that the front layer moves.
    double rate() const { return _rate; }

    /// A decoration that stands, glides or bobs.
    void addItem(const tables::MapLayerItem& item);

private:
    void buildSlices();
    void buildCopies();
    void schedulePicture(int number, double x, std::string picture, std::string sheet = {});
    void raisePreload(int steps);
    void finishPreloadLater();

    SceneManager& _scene;
    const tables::MapLayer& _info;
    int _layerNum;
    pf::NodePtr _ui;
    double _rate = 1;
};

}  // namespace gm::Bgr
