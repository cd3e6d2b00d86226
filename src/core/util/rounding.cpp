#include "core/util/rounding.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace bail {

double round_half_even(double x) {
    // nearbyint rounds in the current mode, which is to-nearest-even unless
    // somebody changed it; do it by hand so the rule never depends on that.
    double floor_x = std::floor(x);
    double diff = x - floor_x;
    if (diff < 0.5) return floor_x;
    if (diff > 0.5) return floor_x + 1;
    return std::fmod(floor_x, 2.0) == 0 ? floor_x : floor_x + 1;
}

std::int64_t round_ratio(std::int64_t numerator, std::int64_t denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    std::int64_t q = numerator / denominator;
    std::int64_t r = numerator % denominator;
    if (r < 0) {  // make the remainder non-negative: floor division
        q -= 1;
        r += denominator;
    }
    std::int64_t twice = 2 * r;
    if (twice > denominator || (twice == denominator && q % 2 != 0)) q += 1;
    return q;
}

double round2_ratio(std::int64_t numerator, std::int64_t denominator) {
    return static_cast<double>(round_ratio(numerator * 100, denominator)) / 100.0;
}

double round2(double x) {
    if (!std::isfinite(x)) return x;
    // The shortest fixed text that reads back as x is the decimal the value
    // stands for; round that text, not the binary neighbour of the tie.
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    if (ec != std::errc{}) return x;
    std::string text(buf, end);
    bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    auto point = text.find('.');
    if (point == std::string::npos || text.size() - point - 1 <= 2) return x;

    std::string whole = text.substr(0, point);
    std::string frac = text.substr(point + 1);
    std::string kept = whole + frac.substr(0, 2);  // digits of x * 100
    std::string rest = frac.substr(2);

    bool up;
    if (rest[0] > '5') up = true;
    else if (rest[0] < '5') up = false;
    else if (rest.find_first_not_of('0', 1) != std::string::npos) up = true;
    else up = (kept.back() - '0') % 2 != 0;  // a true tie: to even

    if (up) {  // add one to the decimal string
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i < 0) kept.insert(kept.begin(), '1');
        else kept[i] += 1;
    }
    std::string rounded = kept.substr(0, kept.size() - 2) + "." + kept.substr(kept.size() - 2);
    double value = std::strtod(rounded.c_str(), nullptr);
    return negative ? -value : value;
}

}  // namespace bail
