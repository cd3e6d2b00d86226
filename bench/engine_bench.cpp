// The engine's speed: one delivery, and one whole match between two
// computer sides from the match screen's load to the reset (no I/O), with
// everything the over records at each ball (cards, figures, the worm).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/engine/ball.h"
#include "core/engine/over.h"
#include "tests/core/engine/test_sides.h"

using namespace bail::engine;

namespace {

class quiet_saver : public match_saver {
public:
    bail::engine::save_outcome save_match(const match_state&) override { return {}; }
};

void BM_one_delivery(benchmark::State& bench) {
    match_state s;
    testing::set_up_match(s);
    s.striker = 1;
    s.non_striker = 2;
    s.bowler = 9;
    s.next_bowler = 10;
    s.bowl_card[9].name = s.bowling_side[9].name;
    random_source random(7);
    for (auto _ : bench) {
        bowl_ball(s, random);
        score_ball(s);
        s.bat_card[1] = {};
        s.bat_card[2] = {};
        benchmark::DoNotOptimize(s.ball_result);
    }
}
BENCHMARK(BM_one_delivery);

void BM_whole_computer_match(benchmark::State& bench) {
    auto s = std::make_unique<match_state>();
    random_source random(7);
    computer_host host;
    quiet_saver saver;
    match_context ctx{*s, random, host, &saver};
    const eleven_players first = testing::make_eleven("N"), second = testing::make_eleven("S");
    std::int64_t balls = 0;
    for (auto _ : bench) {
        s->batting_team_name = "North Islands";
        s->bowling_team_name = "Southland";
        s->batting_side = first;
        s->bowling_side = second;
        s->match_ground = testing::test_ground();
        s->weather = 2;
        s->outfield = 2;
        load_match(ctx);
        balls += s->deliveries;
        benchmark::DoNotOptimize(s->last_result);
    }
    bench.counters["matches/s"] = benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_whole_computer_match)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
