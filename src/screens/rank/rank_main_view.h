// The rank lists: power, level, the king guilds and the soul temple, one tab each while its feature is unlocked.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/view.h"
#include "model/rank/rank_routes.h"
#include "screens/rank/rank_render.h"
#include "ui/lists/row_list.h"

namespace gm {
class TabGroup;
}

namespace gm::Rank {

enum class RankKind { Estimate, Level, King, SoulTemple };

class RankMainView : public fw::View {
public:
    explicit RankMainView(const RankArgs& args);
    void initialize() override;

    /// As a tap on the tab at that position among the unlocked ones.
    void selectTab(int position);
    /// The kind shown, if any tab is.
    std::optional<RankKind> shownKind() const { return _shown; }
    pf::WidgetPtr getCloseBtn() override;

protected:
    void finalize() override;

private:
    struct Tab {
        RankKind kind;
        const char* label;
        const char* layer;
    };

    void showTab(int position);
    void createList(RankKind kind);
    std::string layerPath(RankKind kind) const;
    void setText(RankKind kind, const char* element, const std::string& text);
    void showHint(RankKind kind, bool empty);

    void updateEstimate();
    void updateLevel();
    void updateKing();
    void updateSoulTemple();
    void rebuild(RankKind kind);

    int _asked;
    std::vector<Tab> _tabs;
    std::array<std::shared_ptr<Common::RowList<RankRender>>, 4> _lists;
    std::shared_ptr<TabGroup> _tabGroup;
    std::optional<RankKind> _shown;
};

}  // namespace gm::Rank
