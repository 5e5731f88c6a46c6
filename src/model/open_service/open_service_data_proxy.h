// The model of the ranking contest in a server's first seven days: standings, awards and the reminder in the chat.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/data_proxy.h"
#include "model/core/global_event_data.h"

namespace tables {
struct OpenService;
}

namespace gm {

class OpenServiceCommand;

struct OpenServiceRankVo {
    Id64 id{};
    std::string name{};
    int param1 = 0;  ///< the ranked values; their meaning depends on the day
    int param2 = 0;
};

struct OpenServiceRewardVo {
    int day = 0;
    int order = 0;  ///< the player's place; 0 without a rank award
    bool isOrderGot = false;
    bool hasNormalAward = false;
    bool isNormalGot = false;
    int myPara1 = 0;
    int myPara2 = 0;

    bool hasRankAward() const { return order != 0; }
    bool hasAwardLeft() const { return (hasRankAward() && !isOrderGot) || (hasNormalAward && !isNormalGot); }
};

class OpenServiceDataProxy : public fw::DataProxy {
public:
    enum AWARD_TYPE { RANK = 1, NORMAL = 2 };
    enum State { CLOSED = 0, OPEN = 1 };
    static constexpr int LAST_DAY = 7;

    OpenServiceDataProxy();
    void initialize() override;

    OpenServiceCommand& net() const { return *_net; }

    // Both are absent until the first answer.
    fw::Property<std::optional<int>> state;
    fw::Property<std::optional<int>> curActDay;

    // By day.
    std::map<int, OpenServiceRewardVo> actAwardList;
    std::map<int, std::vector<OpenServiceRankVo>> actRankList;
    std::map<int, int> actTimeList;  ///< the stamp of the rank list held; a missing one counts as 0
    std::map<int, std::int64_t> actDeadTimeList;

    static std::vector<const tables::OpenService*> openServiceCfgList();
    static const tables::OpenService* getOpenServiceDataByDay(int day);

    /// Whether that day's ranking is running or still to come.
    bool judgeActOpen(int day) const { return curActDay() && day >= *curActDay(); }
    int setCanGetAwardNumTo(int day, int num) { return _notGetAward[day] = num; }
    bool hasCanGetAward(int day) const;
    bool hasCanGetAwardOpenService() const;

    /// Works the day's flag out from its award record, and tells the tabs and the main screen.
    void updateOpenServiceViewNoice(int day);
    void activityViewNotice(DayNotice notice) const;
    void mainViewNotice() const;

private:
    void startReminder();

    OpenServiceCommand* _net = nullptr;
    std::map<int, int> _notGetAward;
};

}  // namespace gm
