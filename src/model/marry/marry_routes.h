// The screens of marriage.
#pragma once

#include "model/core/route.h"
#include "model/marry/marry_vo.h"

namespace gm {

inline constexpr Route<> MARRY_CONSOLE_VIEW{"Marry.ConsoleView"};
/// Answers that proposal, which is the first of the record's list.
inline constexpr Route<Marry::Proposal> MARRY_RESPONSE_VIEW{"Marry.ResponseView"};

}  // namespace gm
