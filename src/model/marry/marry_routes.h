// The screens of marriage.
#pragma once

#include "model/core/route.h"
#include "model/marry/marry_vo.h"

namespace gm {

inline constexpr Route<> MARRY_CONSOLE_VIEW{"Marry.ConsoleView"};
/// Answers that proposal, which is the first of the record's list.
inline constexpr Route<Marry::Proposal> MARRY_RESPONSE_VIEW{"Marry.ResponseView"};

struct DivorceArgs {
    static constexpr int DIVORCE = 3;
    static constexpr int CANCEL_DIVORCE = 4;
    static constexpr int HANDLE_DIVORCE = 5;

    int viewType = DIVORCE;

    static DivorceArgs fromOptions(const ViewOptions& options) { return {options.number(1).value_or(DIVORCE)}; }
};
inline constexpr Route<DivorceArgs> MARRY_DIVORCE_VIEW{"Marry.DivorceView"};
/// A proposal to a friend, with a ring and a declaration.
inline constexpr Route<> MARRY_REQUEST_VIEW{"Marry.RequestView"};
/// The single women among the friends, to propose to.
inline constexpr Route<> MARRY_INVITE_VIEW{"Marry.InviteView"};
/// The married pair side by side.
inline constexpr Route<> MARRY_COUPLE_VIEW{"Marry.CoupleView"};

}  // namespace gm
