// Throw `fw::Error` for a fault of the program or its content; `fw::report` one that the caller can carry on from.
#pragma once

#include "platform/base/error.h"

namespace fw {

using pf::Error;
using pf::guarded;
using pf::report;

}  // namespace fw
