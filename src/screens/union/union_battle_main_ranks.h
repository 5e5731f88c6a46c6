// The guild battle map's sliding rank panel: the king guild with its league, or every guild without a king, and the
// scores of the player's own guild.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "model/union/union_activity_records.h"
#include "ui/lists/row_list.h"

namespace fw {
class Scope;
}
namespace pf {
class Label;
class Widget;
}  // namespace pf

namespace gm::Union {

/// The row functions of the three rank lists, on one row of "ui/new_unionbattlerender.json".
struct UnionBattleRender {
    explicit UnionBattleRender(pf::Widget& item);

    void renderAllUnionItem(const UnionScore& guild, int index) { renderUnion(guild, index); }
    void renderLeagueUnionItem(const UnionScore& guild, int index) { renderUnion(guild, index); }
    void renderMyUnionItem(const MemberScore& member);

    /// Where the member rows show the job, right of the name.
    void placeJob();

private:
    void renderUnion(const UnionScore& guild, int index);
    void paint(int fontColor);

    std::shared_ptr<pf::Label> _value1;  ///< the rank
    std::shared_ptr<pf::Label> _value2;
    std::shared_ptr<pf::Label> _value3;
    std::shared_ptr<pf::Widget> _nameHolder;
    pf::NodePtr _jobPlace;  ///< where a member row shows its job
};

class UnionBattleRankPanel {
public:
    /// The keys of the three lists.
    struct LISTVIEW_TYPE {
        static constexpr const char* ALL = "AllUnion";
        static constexpr const char* LEAGUE = "LeagueUnion";
        static constexpr const char* MY = "MyUnion";
    };

    /// `panel` is the layout's "rankPanel". What it covers when open, the buff panel and the chat box in the corner,
    /// hides meanwhile through `showCovered`. The bindings end with `owner`.
    UnionBattleRankPanel(fw::Scope& owner, pf::Widget& panel, std::function<void(bool shown)> showCovered);
    ~UnionBattleRankPanel();
    UnionBattleRankPanel(const UnionBattleRankPanel&) = delete;
    UnionBattleRankPanel& operator=(const UnionBattleRankPanel&) = delete;

    bool isExpanded() const;
    /// The my-guild layer's name.
    void showUnionName(const std::string& name);
    /// Drops every list.
    void finalize();

private:
    using Rows = Common::RowList<UnionBattleRender>;

    /// Opens or closes it; ignored while a slide runs.
    void slide();
    void onSlideEnd();
    void onKingChange(const std::optional<UnionKingInfo>& king);
    void onLeagueChange();
    void onAllChange();
    void onMyChange();
    /// Builds the list of that key in `holder` when there is none, else rebuilds it from row 1.
    void showList(const std::string& key, pf::Widget& holder, std::function<int()> count,
                  std::function<void(UnionBattleRender&, int)> fill, bool members = false);
    void dropList(const std::string& key);

    pf::Widget& _panel;
    std::function<void(bool)> _showCovered;
    std::map<std::string, std::shared_ptr<Rows>> _lists;
    MemberScoreList _members;  ///< as the member list shows them
    double _laidOutX = 0;
    bool _sliding = false;
};

}  // namespace gm::Union
