// The whole match-end save: both files read, checked, updated, encoded and
// replaced, on a database of 20 teams whose careers are full (20 players
// each) and whose records book has every list and every team filled.
// Target: under 2 ms a match.
//
// BM_MatchEndSave is the whole save as the game runs it, files read and
// replaced (with the flush to disk) included; BM_MatchEndSaveInMemory is the
// part between reading and writing: checking and decoding both images, both
// updates, encoding both images.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "../tests/core/records/fixture_match.h"
#include "core/records/book_update.h"
#include "core/records/career_stats.h"
#include "core/records/career_update.h"
#include "core/records/match_end_save.h"
#include "core/records/record_io.h"
#include "core/records/records_book.h"
#include "core/util/atomic_file.h"

namespace {

using namespace bail;
using namespace bail::records;

// The count of teams in the measured database. The opponent indices below wrap modulo this count.
const int team_total = 20;

// Indices 0 and 1 are the two sides full_careers fills from the fixture. Any other index is
// numbered, e.g. t = 7 gives "Associate Nation 7".
std::string team_name(int t) {
    if (t == 0) return "Ireland";
    if (t == 1) return "Scotland";
    return "Associate Nation " + std::to_string(t);
}

// Every field is set to a non-zero figure, and runs differ by team (t = 3 gives 4203). The
// opponents are offset teams: for t = 18, hs_opponent is team (18 + 3) % 20 = 1 and bb_opponent is
// team (18 + 5) % 20 = 3.
player_stats_rec seasoned(const std::string& name, int t) {
    player_stats_rec p;
    p.name = name;
    p.matches = 150;
    p.innings = 140;
    p.runs = 4200 + t;
    p.balls = 5600;
    p.fours = 420;
    p.sixes = 60;
    p.twos = 300;
    p.threes = 40;
    p.singles = 1500;
    p.dots = 3000;
    p.wickets = 90;
    p.catches = 50;
    p.balls_bowled = 4000;
    p.maidens = 30;
    p.runs_given = 3300;
    p.hundreds = 6;
    p.fifties = 25;
    p.five_wkts = 2;
    p.not_outs = 15;
    p.best_wkts = 5;
    p.best_runs = 30;
    p.high_score = 140;
    p.hs_opponent = team_name((t + 3) % team_total);
    p.bb_opponent = team_name((t + 5) % team_total);
    return p;
}

// The career file: the two fixture sides with their elevens and nine more
// players each, and eighteen other sides of 20.
team_stats full_careers(const testing::match_fixture& f) {
    team_stats s;
    for (int t = 0; t < team_total; ++t) {
        team_stats_rec& team = s.teams.emplace_back();
        team.name = team_name(t);
        // Only teams 0 and 1 have a fixture side. Its first eleven slots take the names from that
        // side's bowling list, and every other slot gets a numbered squad name.
        const testing::innings_fixture* side = t == 0 ? &f.first : t == 1 ? &f.second : nullptr;
        for (int j = 0; j < career_player_slots; ++j) {
            std::string name = side && j < 11 ? side->bowling[static_cast<std::size_t>(j)].name
                                              : "Squad Player " + std::to_string(t) + "-" + std::to_string(j);
            team.players[static_cast<std::size_t>(j)] = seasoned(name, t);
        }
        // Every slot is counted, so each of the twenty careers is full.
        team.player_count = career_player_slots;
    }
    return s;
}

// Every slot of every list is filled. The values move steadily with i: top scores 190, 189, and so
// on; highest totals from 420 down; lowest totals from 40 up; bowling runs from 20 up, all with 7
// wickets.
records_book full_book() {
    records_book b;
    for (int i = 0; i < book_list_size; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const std::string team = team_name(i % team_total), opp = team_name((i + 1) % team_total);
        b.top_scores[u] = {"Batsman " + std::to_string(i), static_cast<std::int16_t>(190 - i), 150, team, opp,
                           "Some Ground", false};
        b.best_bowling[u] = {"Bowler " + std::to_string(i), static_cast<std::int16_t>(20 + i), 60, 7, team, opp,
                             "Some Ground"};
        b.highest_totals[u] = {static_cast<std::int16_t>(420 - i), 300, 5, team, opp, "Some Ground"};
        b.lowest_totals[u] = {static_cast<std::int16_t>(40 + i), 150, 10, team, opp, "Some Ground"};
    }
    // Partnership runs fall by 20 a slot from 250, and slot k names teams k and k + 1.
    for (int k = 0; k < book_partnership_slots; ++k)
        b.record_partnerships[static_cast<std::size_t>(k)] = {200, "40.0", static_cast<std::int16_t>(250 - 20 * k),
                                                              200, 240, "Batsman A", "Batsman B", 0,
                                                              team_name(k), team_name(k + 1), "Some Ground"};
    for (int t = 0; t < team_total; ++t) {
        team_result_values& v = b.teams.emplace_back();
        using tv = team_result_values;
        // The six home and away tallies are stored as doubles, 12.0 each.
        for (tv::value k : {tv::away_won, tv::away_tied, tv::away_lost, tv::home_won, tv::home_tied, tv::home_lost})
            v[k] = 12.0;
        // Totals "for" are stored as 16-bit integers and totals "against" as text, so both kinds
        // of tagged value are in the image.
        v[tv::high_for_runs] = std::int16_t{398};
        v[tv::high_against_runs] = std::string("377");
        v[tv::low_for_runs] = std::int16_t{67};
        v[tv::low_against_runs] = std::string("54");
        // Opponents are shifted by seven teams, e.g. team 15 names team (15 + 7) % 20 = 2.
        for (tv::value k : {tv::high_for_opponent, tv::high_against_by, tv::low_for_opponent, tv::low_against_by})
            v[k] = team_name((t + 7) % team_total);
        for (tv::value k : {tv::high_for_venue, tv::high_against_venue, tv::low_for_venue, tv::low_against_venue})
            v[k] = std::string("Some Ground");
        v[tv::team] = team_name(t);
    }
    return b;
}

void write_start_files(const std::filesystem::path& rec, const std::filesystem::path& ptr,
                       const testing::match_fixture& f) {
    db::record_image rec_image(career_record_length);
    db::record_image ptr_image(book_record_length);
    // The calls short-circuit in order: both encodings, then both writes. Any failure aborts,
    // since no timing is possible without the start files.
    if (!encode_team_stats(full_careers(f), rec_image).ok() || !encode_records_book(full_book(), ptr_image).ok() ||
        !save_file_atomically(rec, rec_image.contents()).ok() || !save_file_atomically(ptr, ptr_image.contents()).ok())
        std::abort();
}

void BM_MatchEndSave(benchmark::State& state) {
    // The process id in the name keeps runs started at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("bail-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto rec = dir / "world.rec";
    const auto ptr = dir / "world.ptr";
    const testing::match_fixture f = testing::first_fixture();
    // The files are written once, outside the timed loop. Each iteration therefore saves over the
    // files the previous iteration left, so later saves start from already updated careers and
    // records.
    write_start_files(rec, ptr, f);
    const engine::match_state finished = testing::finished_match(f);

    // The snapshot is taken before the loop, so the counter covers only the saves. kAvgIterations
    // divides that total by the number of iterations.
    const std::uint64_t reads_before = detail::counted_reads();
    for (auto _ : state) {
        const match_save_result s = save_finished_match(rec, ptr, finished);
        // A failed save ends the loop with its message, and the directory is still removed below.
        if (!s.ok()) {
            state.SkipWithError(s.message().c_str());
            break;
        }
    }
    // The sizes are read after the loop, so they are those left by the last save.
    state.counters["rec_bytes"] = static_cast<double>(std::filesystem::file_size(rec));
    state.counters["ptr_bytes"] = static_cast<double>(std::filesystem::file_size(ptr));
    // Reads of the two files a save makes: a few large ones, not one a team.
    state.counters["reads_per_save"] = benchmark::Counter(static_cast<double>(detail::counted_reads() - reads_before),
                                                          benchmark::Counter::kAvgIterations);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MatchEndSave)->Unit(benchmark::kMillisecond);

void BM_MatchEndSaveInMemory(benchmark::State& state) {
    // The start images are encoded once. Each iteration copies them with timing paused, so every
    // iteration decodes the same bytes and the copy is not measured.
    const testing::match_fixture f = testing::first_fixture();
    db::record_image rec_start(career_record_length);
    db::record_image ptr_start(book_record_length);
    if (!encode_team_stats(full_careers(f), rec_start).ok() || !encode_records_book(full_book(), ptr_start).ok())
        std::abort();
    const engine::match_state finished = testing::finished_match(f);

    for (auto _ : state) {
        state.PauseTiming();
        db::record_image rec_image = rec_start;
        db::record_image ptr_image = ptr_start;
        state.ResumeTiming();
        auto stats = decode_team_stats(rec_image);
        auto book = decode_records_book(ptr_image);
        // The steps short-circuit in order (decode both, update both, encode both), so the first
        // failure skips the rest and reports one error for the iteration.
        if (!stats || !book || !save_career_averages(*stats, finished).ok() || !save_records(*book, finished).ok() ||
            !encode_team_stats(*stats, rec_image).ok() || !encode_records_book(*book, ptr_image).ok()) {
            state.SkipWithError("the update failed");
            break;
        }
        // Using the encoded book's bytes keeps the encoding from being optimised away.
        benchmark::DoNotOptimize(ptr_image.contents().data());
    }
}
BENCHMARK(BM_MatchEndSaveInMemory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
