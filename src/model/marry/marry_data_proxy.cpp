/*
 * Answers questions about the marriage from the record that the marriage command fills, and
 * decides which proposals wait and when they are shown. A proposal is filtered by
 * pushMarryRequest, sorted by date with the rest, and shown by popMarryResponseView at once or
 * after a battle. Lengths of time are counted in seconds against the server's clock.
 */
#include "model/marry/marry_data_proxy.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/game/state.h"
#include "model/core/character_vo.h"
#include "model/core/feature_links.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/friend/friend_data_proxy.h"
#include "model/marry/marry_routes.h"

namespace gm::Marry {

void MarryVo::sortRequestList() {
    // Stable, so proposals of equal date keep the order in which they were queued.
    std::ranges::stable_sort(requestList, {}, &Proposal::date);
}

MarryDataProxy::MarryDataProxy() : DataProxy("Marry.MarryDataProxy") {}

void MarryDataProxy::initialize() {
    featureLinks().divorceState = [this] {
        if (!isDivorcing()) return DivorceState::NONE;
        return isMeRequestDivorce() ? DivorceState::REQUESTED_BY_ME : DivorceState::REQUESTED_BY_PARTNER;
    };
}

std::string MarryDataProxy::langTxt(int line) {
    return Util::fileText(TEXTS, line);
}

bool MarryDataProxy::isMeRequestDivorce() const {
    // While nobody has asked for a divorce the optional is empty, which equals no id, so the
    // result is false.
    return marryVo.reqDivorceId == Util::getCharacterVO().id;
}

std::string MarryDataProxy::marryDate() const {
    const pf::LocalTime date = Util::toLocalTime(marryVo.marryDate);
    return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

bool MarryDataProxy::marryOver24Hour() const {
    return Util::getServerTime() - marryVo.marryDate >= 24 * 3600;
}

std::string MarryDataProxy::divorcingPassDay() const {
    return TimeText::timeToString(Util::getServerTime() - marryVo.divorceDate);
}

std::string MarryDataProxy::coupleDesc() const {
    return coupleSex() == SEX::FEMALE ? "妻子" : "丈夫";
}

int MarryDataProxy::coupleSex() const {
    // Worked out from the player's own sex, because the record holds none for the spouse.
    return Util::getCharacterVO().sex == SEX::MALE ? SEX::FEMALE : SEX::MALE;
}

void MarryDataProxy::pushMarryRequest(Proposal request) {
    if (isMeMarry()) return;
    // Comes before the search for the name, so a blocked player is refused anew for each proposal
    // and never enters the list.
    if (fw::getDataProxy<Friend::FriendDataProxy>().isInBlackList(request.friend_id))
        return net().send38003(false, request.friend_id, RefuseReason::BLOCKED);
    auto& waiting = marryVo.requestList;
    if (std::ranges::find(waiting, request.friend_name, &Proposal::friend_name) == waiting.end())
        waiting.push_back(std::move(request));
}

void MarryDataProxy::popMarryResponseView() {
    fw::State* state = Util::getCurrentState();
    if (isMeMarry() || !state) return;
    // The list may have changed by the end of the battle, so openResponseView itself tests for an
    // open view and an empty list.
    if (state->battleState()) return state->pushToFightCBList(makeHandle(&MarryDataProxy::openResponseView));
    openResponseView();
}

void MarryDataProxy::openResponseView() const {
    if (!MARRY_RESPONSE_VIEW.isOpen() && !marryVo.requestList.empty())
        MARRY_RESPONSE_VIEW.open(marryVo.requestList.front());
}

}  // namespace gm::Marry
