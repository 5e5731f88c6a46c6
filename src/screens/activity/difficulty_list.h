// The horizontal list of an activity's difficulties, as the race trial and the treasure bay show them: a numeral, a
// picture that turns grey while the difficulty is closed, its opening level, and one highlighted choice.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/geometry/color.h"

namespace fw {
class View;
}
namespace pf {
class Node;
class Widget;
}  // namespace pf
namespace gm::Common {
class CircleListView;
}

namespace gm::Activity {

struct DifficultyLook {
    bool open = false;
    std::string background{};
    std::string openLevel{};  ///< "50级开启"; empty while open
};

class DifficultyList {
public:
    struct Options {
        std::string layout;
        std::string head;  ///< the picture on every item
        std::function<int()> count;
        std::function<DifficultyLook(int index)> look;
        std::function<void(int index)> onSelect{};  ///< after a tap
    };

    /// Fills `holder`. Items count from 1; `selected` starts highlighted.
    DifficultyList(fw::View& owner, pf::Node& holder, Options options, int selected);
    ~DifficultyList();

    int selected() const { return _selected; }
    void select(int index);
    /// Fills the items again, after the open difficulties have changed.
    void refresh();
    void jumpTo(int index);

private:
    void fill(pf::Widget& item, int index);

    fw::View& _owner;
    Options _options;
    int _selected;
    std::optional<pf::Color> _openTitleColor;  ///< the layout's colour of an open difficulty's numeral
    std::shared_ptr<Common::CircleListView> _list;
};

}  // namespace gm::Activity
