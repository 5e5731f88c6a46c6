// Puts the player of a journey at the head of a party, on the practice server and in the client.
#pragma once

#include "practice_server/rules/party.h"
#include "practice_server/rules/roles.h"
#include "protocol/p41.pb.h"
#include "support/app/battle_journey.h"

namespace test {

/// The party of the player and the last two residents of the world; returns once the client knows it.
inline void leadTwoResidents(Journey& journey) {
    practice::Player& self = serverSelf(journey);
    const auto& residents = practice::residents(journey.server().world());
    auto& members = self.state<practice::Party>().present = {&self, residents.rbegin()[0], residents.rbegin()[1]};
    p41::sc_41000 push;
    push.mutable_team_info()->set_team_id(1);
    for (const practice::Player* member : members) {
        p41::UserInfo& user = *push.mutable_team_info()->add_user_list();
        member->id.writeTo(*user.mutable_id());
        user.set_nickname(member->name);
        user.set_sex(member->sex);
        user.set_is_leader(member == &self);
        user.set_pos(push.team_info().user_list_size());
    }
    self.send(push);
    journey.step(0.2);
}

}  // namespace test
