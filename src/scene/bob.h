// The endless hop of signs and decorations.
#pragma once

#include "platform/actions/actions.h"

namespace gm {

/// Jumps up by `height` (down when negative) and back, taking `seconds` each way.
inline pf::Action bob(double seconds, double height) {
    return pf::repeatForever(
        pf::sequence(pf::jumpBy(seconds, {0, height}, height), pf::jumpBy(seconds, {0, -height}, -height)));
}

}  // namespace gm
