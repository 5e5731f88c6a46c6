// The player's marriage as the server last told it, and the queue of proposals.
#pragma once

#include <string_view>

#include "framework/data_proxy.h"
#include "model/friend/friend_vo.h"
#include "model/marry/marry_command.h"
#include "model/marry/marry_vo.h"

namespace gm::Marry {

class MarryDataProxy : public fw::DataProxy {
public:
    MarryDataProxy();
    void initialize() override;

    MarryCommand& net() const { return fw::globalCommand<MarryCommand>(); }
    static constexpr std::string_view TEXTS = "txtmarry";
    /// A line of the marriage texts; empty when there is none.
    static std::string langTxt(int line);

    MarryVo marryVo;
    /// The result code of the player's reply to a proposal; 0 is success.
    fw::Signal<int> responseRet;
    /// Whom the player has chosen to propose to.
    fw::Property<std::optional<Friend::FriendVO>> selectedFriend;
    fw::Signal<> wedded;             ///< the player has just married
    fw::Signal<> weddingCelebrated;  ///< anyone has, and roses fall for all

    /// Also while divorcing.
    bool isMeMarry() const { return marryVo.marryState() != MarryState::SINGLE; }
    bool isDivorcing() const { return marryVo.marryState() == MarryState::DIVORCING; }
    bool isMeRequestDivorce() const;
    std::string marryDate() const;  ///< "2015-03-07"
    bool marryOver24Hour() const;
    std::string divorcingPassDay() const;  ///< "3小时前"
    std::string coupleDesc() const;        ///< "妻子" or "丈夫"
    int coupleSex() const;

    /// Drops it while married or when that name already waits, and refuses a blocked player at once.
    void pushMarryRequest(Proposal request);
    /// Shows the oldest proposal, after the battle if one runs, unless one is showing.
    void popMarryResponseView();

private:
    void openResponseView() const;
};

}  // namespace gm::Marry
