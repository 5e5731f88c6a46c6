// One stage's marker on the chapter map, with its chest if it has one. It never changes: the screen builds a new one.
#pragma once

#include "model/dungeons/dungeons_data_proxy.h"
#include "platform/widgets/widget.h"

namespace gm::HuntersHall {

class HunterLevelItem {
public:
    /// Adds the marker and the chest to the map.
    HunterLevelItem(pf::Node& map, const Dungeons::LevelVO& level, Dungeons::StagePlace place);
    /// Takes both off the map.
    void finalize();

    int levelUId() const { return _level->uid; }
    /// The touch area.
    pf::WidgetPtr getItem() const;
    /// Null for a stage without a chest.
    pf::WidgetPtr getBox() const;

private:
    void showMarks(bool isBig, Dungeons::StagePlace place);
    void addBox(pf::Node& map, const std::vector<int>& position);

    const Dungeons::LevelVO* _level;
    pf::NodePtr _holder;
    pf::NodePtr _boxHolder;
};

}  // namespace gm::HuntersHall
