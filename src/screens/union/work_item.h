// One post of the guild work screen: its job and rates while idle, the working hero with a countdown, or a lock.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "framework/scope.h"
#include "model/union/union_records.h"
#include "platform/widgets/widget.h"

namespace tables {
struct WorkLimit;
}
namespace pf {
class Image;
class Label;
}  // namespace pf
namespace gm::Plugin {
class Armature;
}

namespace gm::Union {

/// A post that opens at a guild level, one that opens at a player level, or a post of the player.
struct GuildLevelLock {
    int level = 0;
};
struct PlayerLevelLock {
    int level = 0;
};
using WorkData = std::variant<std::monostate, GuildLevelLock, PlayerLevelLock, WorkVo>;

/// "40级以上蓝色战士男英雄": the race before the sex.
std::string needDesc(const tables::WorkLimit& limit);

class WorkItem : public fw::Scope {
public:
    WorkItem();
    ~WorkItem() override;

    const pf::WidgetPtr& ui() const { return _ui; }
    const WorkData& data() const { return _data; }
    void setData(WorkData data);
    bool isPlaceholder() const { return !std::holds_alternative<WorkVo>(_data); }
    /// For an idle post, whether a hero may take it now.
    void updateHasHeroCanWork();

private:
    enum Button { NONE = 0, REFRESH, COLLECT, END };

    std::shared_ptr<pf::Label> label(std::string_view name) const;
    void clear();
    void drawWorking(const WorkVo& post, const tables::WorkTemplate& job);
    void drawIdle(WorkVo& post, const tables::WorkTemplate& job);
    void drawLocked(const std::string& text);
    void setBackground(const std::string& picture, int zOrder);
    void setTitle(const std::string& text, pf::Color color);
    void showRewardIcon(const tables::WorkTemplate& job);
    void showCellMarks(bool canWork);
    void updateBtnEnabled(Button shown);
    void workTimeTick();

    void onTouchCell();
    void onTouchRefresh();
    void onTouchCollect();
    void onTouchEnd();

    pf::WidgetPtr _ui;
    pf::WidgetPtr _bg;
    std::shared_ptr<pf::Image> _picture;
    pf::NodePtr _heroHead;
    pf::NodePtr _rewardIcon;
    std::shared_ptr<Plugin::Armature> _worker;
    fw::Timer _countdown;
    std::int64_t _secondsLeft = 0;
    WorkData _data;
};

}  // namespace gm::Union
