// The one source of random numbers of a match. Uniform numbers lie in
// [0, 1) and never reach 1.0.
//
// Production seeds once from the operating system; `reseed()`, which the
// game calls before every ball, before the computer picks its opening
// bowlers and before a toss with a person in it, mixes the clock into the
// current state: the sequence goes on and never restarts, so two draws in
// the same clock tick still differ. A source built from a fixed seed ignores
// `reseed()`, so a seeded match plays the same every time; a scripted source
// hands out given values first (to pin one band of a formula in a test) and
// then goes on as a seeded source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bail::engine {

class random_source {
public:
    // Seeded from the operating system; reseed() mixes in the clock.
    static random_source from_os();
    // A fixed sequence; reseed() changes nothing.
    explicit random_source(std::uint64_t seed);
    // These values first (each must lie in [0, 1); larger ones are taken as
    // the largest number below 1), then the sequence of seed 0.
    static random_source scripted(std::vector<double> values);

    // The next uniform number in [0, 1).
    double uniform() {
        ++draws_;
        if (script_pos_ < script_.size()) return script_[script_pos_++];
        // 53 random bits: k / 2^53 is below 1 for every k.
        return static_cast<double>(next() >> 11) * 0x1.0p-53;
    }
    // Whole part of (uniform() * n + first): a number from first to
    // first + n - 1.
    int whole(int n, int first) {
        int v = static_cast<int>(uniform() * n) + first;
        return v > first + n - 1 ? first + n - 1 : v;
    }
    void reseed() {
        ++reseeds_;
        if (mode_ == mode::os) mix_in_clock();
    }

    std::size_t draws() const { return draws_; }
    std::size_t reseeds() const { return reseeds_; }
    std::size_t scripted_left() const { return script_.size() - script_pos_; }

private:
    enum class mode { os, seeded };
    random_source(mode m, std::uint64_t state) : mode_(m), state_(state) {}
    // SplitMix64: a small, fast generator with a 64-bit state that passes
    // the usual statistical batteries; every state value is a fresh start,
    // so mixing the clock into the state keeps the sequence going.
    static std::uint64_t mix64(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    std::uint64_t next() {
        state_ += 0x9e3779b97f4a7c15ULL;
        return mix64(state_);
    }
    void mix_in_clock();

    mode mode_;
    std::uint64_t state_;
    std::vector<double> script_;
    std::size_t script_pos_ = 0;
    std::size_t draws_ = 0;
    std::size_t reseeds_ = 0;
};

}  // namespace bail::engine
