/*
 * Builds the three kinds of random_source and does the clock mixing that reseed() asks of an
 * OS-seeded one; the draws themselves live inline in the header.
 */
#include "core/engine/random_source.h"

#include <chrono>
#include <cmath>
#include <random>

namespace bail::engine {
namespace {

constexpr double largest_below_one = 0x1.fffffffffffffp-1;

}  // namespace

random_source random_source::from_os() {
    std::random_device device;
    // Shifting the first device draw up 32 bits lets two draws fill the 64-bit seed; mix64 then
    // spreads it before it becomes the state.
    std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return random_source(mode::os, mix64(seed));
}

random_source::random_source(std::uint64_t seed) : mode_(mode::seeded), state_(seed) {}

random_source random_source::scripted(std::vector<double> values) {
    random_source r(0);
    for (double& v : values) {
        // Written as !(v >= 0) so that NaN, for which every comparison fails, is set to 0 along
        // with the negatives.
        if (!(v >= 0)) v = 0;
        if (v >= 1) v = largest_below_one;
    }
    r.script_ = std::move(values);
    return r;
}

void random_source::mix_in_clock() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    state_ ^= mix64(static_cast<std::uint64_t>(now));
}

}  // namespace bail::engine
