// Rounding used by every screen and report: round half to even, applied to
// the exact value. A rate that is a ratio of whole numbers is rounded from the
// ratio itself, so 13 / 40 = 0.325 gives 0.32 and 3 / 8 = 0.375 gives 0.38.
#pragma once

#include <cstdint>

namespace bail {

// Nearest whole number, ties to even (2.5 -> 2, 3.5 -> 4).
double round_half_even(double x);

// Two decimals, ties to even, for a value that is already a double. The tie
// is judged on the decimal the value stands for (the shortest text that reads
// back as it), so 0.125 gives 0.12 and 2.675 gives 2.68.
double round2(double x);

// Two decimals of numerator / denominator, decided exactly in integers.
// The denominator must not be 0.
double round2_ratio(std::int64_t numerator, std::int64_t denominator);

// Whole number nearest to numerator / denominator, ties to even.
std::int64_t round_ratio(std::int64_t numerator, std::int64_t denominator);

}  // namespace bail
