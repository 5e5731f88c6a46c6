// The curves that bend an action's time.
#pragma once

#include <optional>

namespace pf {

enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};

/// The eased progress for `t` from 0 to 1. The argument is the rate of `In`, `Out` and `InOut` (2 when absent) or the
/// period of the elastic kinds (0.3 when absent). `In` is t to the rate, and `Out` is t to one over the rate.
double eased(Ease kind, double t, std::optional<double> argument = std::nullopt);

}  // namespace pf
