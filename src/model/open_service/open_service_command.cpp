/*
 * Fills OpenServiceDataProxy from the contest's answers and tells the screens by state events. One
 * answer sets the state, the current day and the award flags; the award record, the end time and
 * the standings of a single day come in others and are stored under that day. Standings go by a
 * stamp: send39101 sends the one held, and an answer with the same stamp leaves the list alone.
 */
#include "model/open_service/open_service_command.h"

#include "framework/util/lists.h"
#include "model/core/prompts.h"
#include "model/open_service/open_service_data_proxy.h"
#include "model/open_service/open_service_events.h"
#include "protocol/p39.pb.h"
#include "tables/t_open_service_table.h"

namespace gm {
namespace {

void onProto39103(const p39::sc_39103& answer) {
    if (answer.ret() != 0) return;
    prompts().toast("领取成功");
    sendStateEvent(OPEN_SERVICE_EVENT.GET_AWARD_SUCC, answer.day());
}

}  // namespace

OpenServiceCommand::OpenServiceCommand(OpenServiceDataProxy& proxy) : Command("OpenServiceCommand"), _proxy(proxy) {}

void OpenServiceCommand::initialize() {
    addProtocolHandler(&OpenServiceCommand::onProto39100);
    addProtocolHandler(&OpenServiceCommand::onProto39101);
    addProtocolHandler(&OpenServiceCommand::onProto39102);
    addProtocolHandler(&onProto39103);
}

void OpenServiceCommand::send39101(int day) {
    p39::cs_39101 request;
    request.set_day(day);
    // For a day without a list the index operator enters 0, the stamp that stands for none.
    request.set_time(_proxy.actTimeList[day]);
    send(request);
}

void OpenServiceCommand::send39103(int day, int awardType) {
    p39::cs_39103 request;
    request.set_day(day);
    request.set_type(awardType);
    send(request);
}

void OpenServiceCommand::onProto39100(const p39::sc_39100& answer) {
    _proxy.state = answer.show_flag();
    _proxy.curActDay = answer.day();
    for (const auto* row : _proxy.openServiceCfgList()) {
        // Writes every configured day, not just those listed, so that an old flag is cleared: with
        // 2 and 5 in the answer, they get 1 and the other days 0.
        _proxy.setCanGetAwardNumTo(row->day, fw::contains(answer.can_get_day(), row->day) ? 1 : 0);
    }
    _proxy.mainViewNotice();
}

void OpenServiceCommand::onProto39101(const p39::sc_39101& answer) {
    _proxy.actAwardList[answer.day()] = {.day = answer.day(),
                                         .order = answer.order(),
                                         .isOrderGot = answer.order_got() == 1,
                                         .hasNormalAward = answer.normal_award() == 1,
                                         .isNormalGot = answer.normal_got() == 1,
                                         .myPara1 = answer.para1(),
                                         .myPara2 = answer.para2()};
    // Reads the record just stored, so it has to come after the assignment.
    _proxy.updateOpenServiceViewNoice(answer.day());
    sendStateEvent(OPEN_SERVICE_EVENT.UPDATE_AWARD_INFO, answer.day());
}

void OpenServiceCommand::onProto39102(const p39::sc_39102& answer) {
    const int day = answer.day();
    _proxy.actDeadTimeList[day] = answer.end_time();
    sendStateEvent(OPEN_SERVICE_EVENT.UPDATE_DEAD_TIME, day);
    // The end time has been taken over by now, whatever the stamp says. With 100 held, an answer
    // of 100 stops here and keeps the ranks, while 130 replaces them.
    if (_proxy.actTimeList[day] == answer.time()) return;

    _proxy.actTimeList[day] = answer.time();
    auto& ranks = _proxy.actRankList[day];
    ranks.clear();
    for (const auto& rank : answer.rank())
        ranks.push_back({Id64::from(rank.id()), rank.name(), rank.para1(), rank.para2()});
    sendStateEvent(OPEN_SERVICE_EVENT.UPDATE_RANK_INFO, day);
}

}  // namespace gm
