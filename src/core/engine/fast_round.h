// Round half to even for the engine's per-ball formulas: the same rule and
// the same results as bail::round_half_even (core/util/rounding.h), written
// inline because a computer match rounds some ten thousand times. Adding and
// taking away 1.5 * 2^52 leaves the nearest whole number with ties to even
// in the processor's standard rounding mode, which the game never changes;
// the engine's tests compare it with the shared function over a table of
// values, ties included.
#pragma once

namespace bail::engine {

inline double round_even(double x) {
    constexpr double shift = 6755399441055744.0;  // 1.5 * 2^52
    if (!(x > -2251799813685248.0 && x < 2251799813685248.0)) return x;  // |x| >= 2^51 is whole; NaN
    // Without fast-math options the compiler keeps both roundings.
    return (x + shift) - shift;
}

}  // namespace bail::engine
