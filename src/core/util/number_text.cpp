/*
 * Writes numbers in their shortest plain decimal form: whole doubles as integers, others at seven
 * significant digits, rates rounded to two decimals, trimmed of trailing zeros.
 */
#include "core/util/number_text.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/util/rounding.h"

namespace bail {
namespace {

void trim_zeros(std::string& s) {
    if (s.find('.') == std::string::npos) return;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A small negative rate rounds to "-0.00", trimmed to "-0", shown as "0".
    if (s == "-0") s = "0";
}

std::string significant_text(double value, int digits) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    if (value == 0) return "0";
    // Decimals needed to show `digits` significant digits, never an exponent.
    int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // For 4.78 the magnitude is 0, so 6 decimals print "4.780000", trimmed to "4.78".
    int decimals = digits - 1 - magnitude;
    if (decimals < 0) decimals = 0;
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string s(buf);
    trim_zeros(s);
    return s;
}

}  // namespace

std::string number_text(long long value) { return std::to_string(value); }

std::string number_text(double value) {
    // Below 1e15 a whole double converts to long long exactly.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    return significant_text(value, 7);
}

// A float such as 0.32f widens to 0.31999999…; seven significant digits print "0.3200000", giving
// "0.32".
std::string number_text(float value) { return number_text(static_cast<double>(value)); }

std::string rate_text(double value) {
    if (!std::isfinite(value)) return significant_text(value, 7);
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.2f", round2(value));
    std::string s(buf);
    trim_zeros(s);
    return s;
}

std::string overs_text(int legal_balls) {
    // 142 balls give 23 whole overs and 4 more: "23.4".
    return std::to_string(legal_balls / 6) + "." + std::to_string(legal_balls % 6);
}

}  // namespace bail
