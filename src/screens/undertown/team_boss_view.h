// The panel from which a team leader starts a team-dungeon fight: one option a boss, the chosen boss's model,
// description, rewards and whether it has been passed, the award chances, and the automatic start. The underground
// city and the guild copy embed it.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/scope.h"
#include "model/team/team_config.h"
#include "platform/widgets/widget.h"

namespace pf {
class CheckBox;
class Label;
}  // namespace pf

namespace gm {
class RadioButtonGroup;
class TeamDungeon;
namespace Common {
class ArmatureUI;
}
namespace Util {
class UIItemIcon;
class UITimerTxt;
}  // namespace Util
}  // namespace gm

namespace gm::TeamBoss {

/// What both dungeons' tables say of a boss.
struct BossRow {
    int id = 0;
    int bossLevel = 0;
    std::string model;
    std::string name;
    std::string strategy;
    int dropId = 0;
};

class TeamBossView {
public:
    static constexpr int MIN_TEAM_NUM = 3;
    static constexpr double OPTION_SCALE_MIN = 0.6;
    static constexpr double OPTION_SCALE_MAX = 0.8;

    TeamBossView(pf::Node& parent, Team2::Config::TeamType type = Team2::Config::TEAM_TYPE_DUNGEON);
    ~TeamBossView();
    TeamBossView(const TeamBossView&) = delete;
    TeamBossView& operator=(const TeamBossView&) = delete;

    void updateBossData(std::vector<BossRow> rows);
    /// The chosen boss's dungeon, if any.
    std::optional<int> selectedDuplicateId() const { return _selectedId; }
    bool isCountingDown() const;

private:
    void initialize();
    static void onTouchRule();
    static void onTouchFriend();
    static void onTouchBossInfo();
    void initCheckBoxList();
    bool onBeforeClickCheckBoxCB(int index);
    void onClickCheckBoxCB(int index);
    void updateViewInfoByIndex(int index);
    void updateBossArmature(int index);
    void showRewardCell(const BossRow& row);
    void onUpdatePassInfo();
    void onUpdateAwardNum();
    void onTouchStart();
    bool amILeader() const;
    void onTouchCheckBoxLayer();
    void showBeginCDLabel(bool shown);
    void onUpdateAutoBegin();

    pf::Node& _parent;
    Team2::Config::TeamType _type;
    TeamDungeon& _awards;
    pf::WidgetPtr _layout, _bg;
    std::shared_ptr<pf::Label> _name, _desc, _passed, _left;
    std::shared_ptr<pf::CheckBox> _autoBegin;
    std::vector<BossRow> _rows;
    int _selected = 0;
    std::optional<int> _selectedId;
    std::vector<std::shared_ptr<pf::CheckBox>> _options;
    std::unique_ptr<RadioButtonGroup> _radio;
    std::map<int, std::shared_ptr<Common::ArmatureUI>> _models;
    std::vector<std::shared_ptr<Util::UIItemIcon>> _rewards;
    std::shared_ptr<Util::UITimerTxt> _countdown;
    fw::Scope _scope;
};

}  // namespace gm::TeamBoss
