// The two tabs of the arena's rank view: the ranking of one cup band at a time, with arrows to the bands below and
// above and the rewards of the band the player reaches next; and the player's own band on the ladder of grades.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "framework/scope.h"
#include "model/arena/arena_data_proxy.h"
#include "model/arena/arena_events.h"

namespace pf {
class Widget;
using WidgetPtr = std::shared_ptr<Widget>;
}  // namespace pf
namespace gm::Common {
class CircleListView;
}
namespace gm::Util {
class UIItemIcon;
}

namespace gm::Arena {

class AreanIcon;

/// The recycling list's operations, over the rows that the ranking tab shows.
namespace RankList {
pf::WidgetPtr getDefaultItem();
/// A touch on another player's row asks for his card.
void initItemComponents(pf::Widget& item, std::function<void(const pf::Widget&)> onTouch);
int getDataNumber(const std::vector<RankVo>* data);
void setDataToItem(pf::Widget& item, const RankVo& row);
}  // namespace RankList

class RankTabI : public fw::Scope {
public:
    RankTabI();

    const pf::WidgetPtr& ui() const { return _ui; }
    int rankScore() const { return _rankScore; }
    /// Fills the panel of the band that the score reaches next.
    void setRankScore(int score);
    const std::vector<RankVo>& rankList() const { return _rankList; }
    void setRankList(std::vector<RankVo> rows);
    void setRankListData(const RankData& data);
    /// Grade 0 until the first answer.
    Grade browsedBand() const { return _browsed; }
    const std::shared_ptr<Common::CircleListView>& list() const { return _list; }
    void finalize();

private:
    void wait();
    void step(int by);
    void showArrow(const char* name, bool shown) const;

    pf::WidgetPtr _ui;
    int _rankScore = 0;
    std::vector<RankVo> _rankList;
    Grade _browsed{0, 1};
    bool _waiting = true;
    std::shared_ptr<Common::CircleListView> _list;
    std::shared_ptr<AreanIcon> _browsedIcon;
    std::shared_ptr<AreanIcon> _nextIcon;
    std::vector<std::shared_ptr<Util::UIItemIcon>> _rewards;
    std::map<const pf::Widget*, Id64> _rowIds;
};

class RankTabII : public fw::Scope {
public:
    RankTabII();

    const pf::WidgetPtr& ui() const { return _ui; }
    int rankScore() const { return _rankScore; }
    void setRankScore(int score);
    void finalize();

private:
    pf::WidgetPtr _ui;
    int _rankScore = 0;
    std::vector<double> _cupXs;
    std::shared_ptr<AreanIcon> _icon;
};

}  // namespace gm::Arena
