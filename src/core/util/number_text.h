// Numbers as the game writes them: the shortest plain decimal form.
#pragma once

#include <string>

namespace bail {

// Whole numbers without a point; otherwise at most seven significant digits
// (the precision of a single-precision float) with no trailing zeros:
// 6, 5.5, 4.78, 0.32, -12.
std::string number_text(double value);
std::string number_text(float value);
std::string number_text(long long value);
inline std::string number_text(int value) { return number_text(static_cast<long long>(value)); }
inline std::string number_text(short value) { return number_text(static_cast<long long>(value)); }

// A rate or average rounded to two decimals (half to even) in its shortest form.
std::string rate_text(double value);

// Overs notation from legal balls: whole overs, a point, the balls of the
// over ("23.4", "50.0" after 300 balls, "0.0" before the first).
std::string overs_text(int legal_balls);

}  // namespace bail
