/*
 * Turns linear progress into eased progress. The curves are written in their accelerating form,
 * and the decelerating and two-sided forms are mirrored from it, apart from `Ease::Out`, which
 * takes a root. `eased` picks the form and pins both ends.
 */
#include "platform/actions/easing.h"

#include <cmath>
#include <numbers>

namespace pf {
namespace {

using std::numbers::pi;

double sineIn(double t) {
    return 1 - std::cos(t * pi / 2);
}

double exponentialIn(double t) {
    // Starts at 2^-10, about 0.001, and not at 0; `eased` covers that by returning 0 itself at the
    // start.
    return std::exp2(10 * (t - 1));
}

double backIn(double t) {
    constexpr double OVERSHOOT = 1.70158;
    // Dips below zero before it rises: at 0.5 it gives about -0.088.
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

/// A fall and three ever smaller bounces, each a parabola.
double bounceIn(double t) {
    // Runs from 2.75 down to 0 as `t` rises. Neighbouring arcs are both 0 at 2.5, 2 and 1, so the
    // curve has no jumps.
    const double u = (1 - t) * 2.75;
    const auto arc = [u](double middle, double height) { return height - (u - middle) * (u - middle); };
    if (u < 1) return arc(0, 1);
    if (u < 2) return arc(1.5, 1.0 / 4);
    if (u < 2.5) return arc(2.25, 1.0 / 16);
    return arc(2.625, 1.0 / 64);
}

double easeOut(const auto& easeIn, double t) {
    return 1 - easeIn(1 - t);
}

double easeInOut(const auto& easeIn, double t) {
    // Each half is the curve at half size, the second one turned round: with a square, 0.25 gives
    // 0.125 and 0.75 gives 0.875.
    return t < 0.5 ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

}  // namespace

double eased(Ease kind, double t, std::optional<double> argument) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // The one argument serves as the exponent of the power curves or the period of the elastic
    // ones. Zero or less counts as absent, as both are divided by below.
    if (argument && *argument <= 0) argument.reset();
    const double rate = argument.value_or(2);
    const double period = argument.value_or(0.3);
    const auto powerIn = [rate](double u) { return std::pow(u, rate); };
    const auto elasticIn = [period](double u) { return exponentialIn(u) * std::cos((u - 1) * 2 * pi / period); };

    switch (kind) {
        case Ease::Linear: return t;
        case Ease::In: return powerIn(t);
        // The inverse of `Ease::In`, not its mirror image: at rate 2, 0.25 gives 0.5.
        case Ease::Out: return std::pow(t, 1 / rate);
        case Ease::InOut: return easeInOut(powerIn, t);
        case Ease::SineIn: return sineIn(t);
        case Ease::SineOut: return easeOut(sineIn, t);
        case Ease::SineInOut: return easeInOut(sineIn, t);
        case Ease::ExponentialIn: return exponentialIn(t);
        case Ease::ExponentialOut: return easeOut(exponentialIn, t);
        case Ease::ExponentialInOut: return easeInOut(exponentialIn, t);
        case Ease::BackIn: return backIn(t);
        case Ease::BackOut: return easeOut(backIn, t);
        case Ease::BackInOut: return easeInOut(backIn, t);
        case Ease::BounceIn: return bounceIn(t);
        case Ease::BounceOut: return easeOut(bounceIn, t);
        case Ease::BounceInOut: return easeInOut(bounceIn, t);
        case Ease::ElasticIn: return elasticIn(t);
        case Ease::ElasticOut: return easeOut(elasticIn, t);
        case Ease::ElasticInOut: return easeInOut(elasticIn, t);
    }
    return t;
}

}  // namespace pf
