// Celebrates a rise of the player's level: the levels, the skill points gained and the features that open.
#pragma once

#include "framework/view.h"
#include "model/unlock/unlock_routes.h"

namespace gm::Levelup {

class LevelupDialogView : public fw::View {
public:
    static constexpr int MAX_ROW = 6;

    explicit LevelupDialogView(LevelupArgs args);
    void initialize() override;

protected:
    void finalize() override;

private:
    using Labels = std::vector<pf::NodePtr>;

    void buildContent(int oldLevel, int level);
    void addRow(std::string_view titleId, double y, std::optional<int> first = {}, std::optional<int> second = {});
    void addFeatures(const std::vector<int>& featureIds);
    void startAction(size_t index);
    void showRow(const Labels& labels);
    void showIcon(const std::vector<int>& featureIds, size_t index, double y);

    LevelupArgs _args;
    pf::NodePtr _panel;
    pf::Vec2 _origin;
    int _rowCount = 0;
    /// Each starts the animation of one row, or of the icons.
    std::vector<std::function<void()>> _entries;
};

}  // namespace gm::Levelup
