// The guild's main command: membership and management here, work, shop, trial and boss in union_activity_messages.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/command.h"
#include "protocol/id64.h"

namespace p30 {
class sc_30302;
class sc_30303;
class sc_30305;
class sc_30307;
class sc_30309;
class sc_30310;
}  // namespace p30
namespace p33 {
class sc_33000;
class sc_33001;
class sc_33003;
class sc_33008;
class sc_33098;
class sc_33099;
class sc_33300;
}  // namespace p33

namespace gm::Union {

class UnionDataProxy;
class UnionDetailVo;

class UnionCommand : public fw::Command {
public:
    enum ListType { ADVICE_LIST = 1, SEARCH_LIST = 2, TOP_LIST = 3 };
    enum Application { WITHDRAW = 0, APPLY = 1 };
    enum QuitType { PAY_CRYSTALS = 1, LOSE_HALF = 2 };
    enum Verdict { APPROVE = 1, REFUSE = 2, REFUSE_ALL = 3, APPROVE_ALL = 4 };

    explicit UnionCommand(UnionDataProxy& proxy);
    void initialize() override;

    /// While set, the top list is not asked for again.
    void setTopListRequestTag(bool tag) { _topListRequest = tag; }

    // Membership and management.
    void send33000() { sendNoDataCmd(33000); }                                          ///< the player's guild
    void send33001(int type, const std::string& key = {});                              ///< a list, if it is due
    void send33002(const std::string& name, const std::string& shortName, int iconId);  ///< create
    void send33003(int type, int id);                                                   ///< an Application
    void send33004(bool dismiss);
    void send33005(const std::string& desc);
    void send33006(const std::string& shortName, int iconId, int joinType, int joinLvl);
    void send33007(int quitType);
    void send33008(Id64 id, int job);
    void send33009(int type, std::optional<Id64> id = {});  ///< a Verdict on applicants
    void send33010(Id64 id);                                ///< kick
    void send33011() { sendNoDataCmd(33011); }              ///< refresh the members
    void send33012();                                       ///< the applicants, if the player manages them
    void send33013();                                       ///< the log; too soon, the held one is announced

    // Shop, work and trial.
    void send33100(int templateId, int num);
    void send33101() { sendNoDataCmd(33101); }  ///< the posts
    void send33102(int pos);                    ///< draw another job
    void send33103(int pos);                    ///< collect
    void send33104(int pos);                    ///< end the work
    void send33105(int pos, Id64 heroId);
    void send33300() { sendNoDataCmd(33300); }  ///< the trial
    void send33301(int level);

    // The boss.
    void send30302() { sendNoDataCmd(30302); }  ///< its times
    void send30305() { sendNoDataCmd(30305); }  ///< enter the map, or its next stage
    void send30306() { sendNoDataCmd(30306); }  ///< leave
    void send30307(int monsterId);

private:
    void addMembershipHandlers();
    void addWorkHandlers();
    void addBossHandlers();
    /// Handles a message about the player's guild, and ignores it while there is none.
    template <class Message>
    void addGuildHandler(std::function<void(UnionDetailVo&, const Message&)> handler) {
        addProtocolHandler([this, handler](const Message& message) {
            if (const auto guild = myUnion()) handler(*guild, message);
        });
    }
    std::shared_ptr<UnionDetailVo> myUnion() const;

    void onChangeMyUnion();
    void send33107(int mapId);
    void handle33000(const p33::sc_33000& answer);
    void handle33001(const p33::sc_33001& answer);
    void handle33003(const p33::sc_33003& answer);
    void handle33008(const p33::sc_33008& answer);
    void handle33098(const p33::sc_33098& push);
    void handle33099(const p33::sc_33099& push);
    void handle33300(const p33::sc_33300& answer);
    void handle30302(const p30::sc_30302& answer);
    void handle30303(const p30::sc_30303& push);
    void handle30305(const p30::sc_30305& answer);
    void handle30307(const p30::sc_30307& answer);
    void handle30309(const p30::sc_30309& push);
    void handle30310(const p30::sc_30310& push);

    UnionDataProxy& _proxy;
    std::int64_t _lastGetAdviceTime = 0;
    std::int64_t _lastGetLogTime = 0;
    bool _topListRequest = false;
    bool _applyToJoin = false;  ///< the player has just joined, and the guild's detail is awaited
    bool _isAskUnionWorkData = false;
};

}  // namespace gm::Union
