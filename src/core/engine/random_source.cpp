#include "core/engine/random_source.h"

#include <chrono>
#include <cmath>
#include <random>

namespace bail::engine {
namespace {

// SplitMix64: a small, fast generator with a 64-bit state that passes the
// usual statistical batteries; every state value is a fresh start, so
// mixing the clock into the state keeps the sequence going.
std::uint64_t mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr double largest_below_one = 0x1.fffffffffffffp-1;

}  // namespace

random_source random_source::from_os() {
    std::random_device device;
    std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return random_source(mode::os, mix64(seed));
}

random_source::random_source(std::uint64_t seed) : mode_(mode::seeded), state_(seed) {}

random_source random_source::scripted(std::vector<double> values) {
    random_source r(0);
    for (double& v : values) {
        if (!(v >= 0)) v = 0;
        if (v >= 1) v = largest_below_one;
    }
    r.script_ = std::move(values);
    return r;
}

std::uint64_t random_source::next() {
    state_ += 0x9e3779b97f4a7c15ULL;
    return mix64(state_);
}

double random_source::uniform() {
    ++draws_;
    if (script_pos_ < script_.size()) return script_[script_pos_++];
    // 53 random bits: k / 2^53 is below 1 for every k.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

void random_source::reseed() {
    ++reseeds_;
    if (mode_ != mode::os) return;
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    state_ ^= mix64(static_cast<std::uint64_t>(now));
}

}  // namespace bail::engine
