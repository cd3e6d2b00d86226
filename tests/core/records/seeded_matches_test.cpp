// A thousand seeded computer matches played through the engine, each saved
// by the match-end saving into one database: afterwards every player's
// career equals the sums of his match cards, and every record list of the
// records book is in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../database/test_folder.h"
#include "core/engine/over.h"
#include "core/engine/random_source.h"
#include "core/records/career_stats.h"
#include "core/records/match_end_save.h"
#include "core/records/records_book.h"

namespace bail::records {
namespace {

constexpr int match_count = 1000;
constexpr int team_count = 8;
constexpr int squad_size = 15;  // more than an eleven, so careers grow as sides rotate

// A made-up database: eight sides of fifteen, each with a home ground, and
// one neutral ground.
struct database {
    std::vector<db::team_rec> teams;
    std::vector<db::ground_rec> grounds;
};

// Fifteen players for each of eight sides. The first seven bat better: bat_avg is 45 - 3j + t, so
// side C (t = 2) gets 47 at j = 0 and 29 at j = 6, while the rest get 12 to 18. The first six bowl
// slowly at 6.0 an over. Players at j 2 and 12 keep wicket. Bat roles repeat by j % 11, so j 11 to
// 14 reuse the first four roles.
database make_database() {
    database d;
    const char* roles[] = {"RH Opener", "LH Opener", "RH Middle Order", "LH Middle Order", "RH Middle Order",
                           "RH Middle Order", "RH Lower Order", "LH Lower Order", "RH Lower Order",
                           "RH Lower Order", "LH Lower Order"};
    const char* kinds[] = {"Fast Bowler", "Medium Pacer", "Spinner"};
    for (int t = 0; t < team_count; ++t) {
        db::team_rec team;
        team.name = "Side " + std::string(1, static_cast<char>('A' + t));
        for (int j = 0; j < squad_size; ++j) {
            db::player_rec& p = team.players[static_cast<std::size_t>(j)];
            p.name = team.name + " player " + std::to_string(j + 1);
            p.bat_avg = static_cast<std::int16_t>(j < 7 ? 45 - 3 * j + t : 12 + (j + t) % 7);
            p.bowl_sr = j < 6 ? 80.0f + static_cast<float>(j) : 28.0f + static_cast<float>((j * 3 + t) % 15);
            p.bowl_rpo = j < 6 ? 6.0f : 4.2f + 0.1f * static_cast<float>((j + t) % 10);
            p.keeper = j == 2 || j == 12;
            p.bat_type = roles[static_cast<std::size_t>(j % 11)];
            p.bowl_type = kinds[static_cast<std::size_t>((j + t) % 3)];
        }
        team.player_count = squad_size;
        d.teams.push_back(team);
        // Grounds are pushed in team order, so ground t is side t's home, and play_seeded_match
        // indexes grounds by team number.
        d.grounds.push_back(db::ground_rec{team.name, team.name + " Oval", 2, 2, 2,
                                           static_cast<std::int16_t>(1 + t % 4), static_cast<std::int16_t>(1 + (t + 1) % 4),
                                           1030});
    }
    // The neutral ground goes last, which lets d.grounds.back() pick it out.
    d.grounds.push_back(db::ground_rec{db::neutral_ground, "Neutral Park", 2, 2, 2, 2, 2, 930});
    return d;
}

// What the cards of every saved match add up to, by side and player.
struct card_sums {
    // matches counts appearances on a bowling card, which names the whole eleven. innings counts
    // only named batting lines.
    long long matches = 0, innings = 0, runs = 0, balls = 0, wickets = 0, balls_bowled = 0, runs_given = 0;
};

class summing_saver : public engine::match_saver {
public:
    summing_saver(std::filesystem::path rec, std::filesystem::path ptr) : saver_(std::move(rec), std::move(ptr)) {}

    // Both sides are added up before the state is passed on. The side batting at the end pairs its
    // batting card with bowl_card_1st, the card its eleven bowled in the first innings, and the
    // other side pairs bat_card_1st with bowl_card. results gains one result for each side.
    engine::save_outcome save_match(const engine::match_state& s) override {
        add(s.batting_team_name, s.bat_card, s.bowl_card_1st);
        add(s.bowling_team_name, s.bat_card_1st, s.bowl_card);
        results += 2;
        engine::save_outcome saved = saver_.save_match(s);
        // Failures are collected rather than asserted, so all thousand matches still run. A notice
        // from a successful save is collected too, so any notice fails the test.
        if (!saved.saved) failures.push_back(saved.saved.message());
        if (!saved.notice.empty()) failures.push_back(saved.notice);
        return saved;
    }

    std::map<std::pair<std::string, std::string>, card_sums> sums;
    std::vector<std::string> failures;
    int results = 0;

private:
    // Sums are keyed by (team, player), so equal names in different sides stay apart. Batting
    // lines with empty names are skipped, so only named lines add an innings.
    void add(const std::string& team, const engine::batting_card& batting, const engine::bowling_card& eleven) {
        for (const engine::bowling_entry& e : eleven) {
            card_sums& p = sums[{team, e.name}];
            ++p.matches;
            p.wickets += e.wickets;
            p.balls_bowled += e.balls;
            p.runs_given += e.runs;
        }
        for (const engine::batting_entry& e : batting) {
            if (e.name.empty()) continue;
            card_sums& p = sums[{team, e.name}];
            ++p.innings;
            p.runs += e.runs;
            p.balls += e.balls;
        }
    }

    match_end_saver saver_;
};

// One computer match from its seed: the pairing, the ground, the conditions,
// the toss and each side's eleven (eleven of the fifteen, in squad order)
// are drawn from the seed, then the engine plays the match and saves it.
void play_seeded_match(const database& d, std::uint64_t seed, engine::match_saver& saver) {
    // The pairing, ground, toss, weather, outfield and elevens come from one source, and
    // load_match then takes the same source. The order of draws therefore fixes the whole match,
    // and adding or reordering a draw changes the matches played.
    engine::random_source random(seed);
    const int a = random.whole(team_count, 0);
    // b is drawn from one fewer value and stepped past a, so the two sides always differ. With a =
    // 3, a draw of 3 becomes 4, while a draw of 2 stays 2.
    int b = random.whole(team_count - 1, 0);
    if (b >= a) ++b;
    const db::team_rec* first = &d.teams[static_cast<std::size_t>(a)];
    const db::team_rec* second = &d.teams[static_cast<std::size_t>(b)];
    // Home of a, home of b, or the neutral ground, chosen one in three.
    const int g = random.whole(3, 0);
    const db::ground_rec& ground = g == 0   ? d.grounds[static_cast<std::size_t>(a)]
                                   : g == 1 ? d.grounds[static_cast<std::size_t>(b)]
                                            : d.grounds.back();
    // The toss is drawn after the ground, so either side may bat first at either home.
    if (random.whole(2, 0) == 1) std::swap(first, second);

    // This is a partial shuffle: each of the first players_per_side slots swaps with a random
    // later slot, giving a choice of distinct players. Sorting puts them back in squad order, so
    // the better batsmen bat higher. side is filled from index 1.
    auto eleven_of = [&](const db::team_rec& team, engine::eleven_players& side) {
        std::vector<int> order(squad_size);
        for (int i = 0; i < squad_size; ++i) order[static_cast<std::size_t>(i)] = i;
        for (int i = 0; i < engine::players_per_side; ++i)
            std::swap(order[static_cast<std::size_t>(i)],
                      order[static_cast<std::size_t>(i + random.whole(squad_size - i, 0))]);
        std::sort(order.begin(), order.begin() + engine::players_per_side);
        for (int k = 1; k <= engine::players_per_side; ++k)
            side[k] = team.players[static_cast<std::size_t>(order[static_cast<std::size_t>(k - 1)])];
    };

    engine::match_state s;
    s.match_ground = ground;
    s.weather = static_cast<std::int16_t>(random.whole(4, 1));
    s.outfield = static_cast<std::int16_t>(random.whole(4, 1));
    s.batting_team_name = first->name;
    s.bowling_team_name = second->name;
    eleven_of(*first, s.batting_side);
    eleven_of(*second, s.bowling_side);

    engine::computer_host host;
    // The context holds the state, the random source, the host and the saver. load_match plays the
    // match and saves it through saver.
    engine::match_context ctx{s, random, host, &saver};
    engine::load_match(ctx);
}

// Each neighbouring pair is checked, and the message gives the later slot counted from 1. Lists of
// zero or one entries always pass.
template <class List, class InOrder>
void expect_in_order(const List& list, InOrder in_order, const char* name) {
    for (std::size_t i = 1; i < list.size(); ++i)
        EXPECT_TRUE(in_order(list[i - 1], list[i])) << name << " out of order at slot " << i + 1;
}

class SeededMatches : public bail::testing::TempFolder {};

TEST_F(SeededMatches, CareersAddUpToTheCardsAndRecordListsStaySorted) {
    const database d = make_database();
    summing_saver saver(dir / "sim.rec", dir / "sim.ptr");
    // Each match has its own fixed seed, so every run plays the same thousand matches.
    for (int m = 1; m <= match_count; ++m) play_seeded_match(d, 0x5eed0000ULL + static_cast<std::uint64_t>(m), saver);
    ASSERT_TRUE(saver.failures.empty()) << saver.failures.front();

    auto stats = load_team_stats(dir / "sim.rec");
    ASSERT_TRUE(stats.ok()) << stats.message();
    EXPECT_EQ(stats->teams.size(), static_cast<std::size_t>(team_count));
    std::size_t players = 0;
    for (const team_stats_rec& t : stats->teams) {
        for (int j = 0; j < t.player_count; ++j) {
            const player_stats_rec& p = t.players[static_cast<std::size_t>(j)];
            // Every saved career must have card sums. Together with the count check after the
            // loop, this makes the careers and the (team, player) pairs in sums match one to one.
            const auto found = saver.sums.find({t.name, p.name});
            ASSERT_NE(found, saver.sums.end()) << t.name << " / " << p.name;
            const card_sums& c = found->second;
            EXPECT_EQ(p.matches, c.matches) << p.name;
            EXPECT_EQ(p.innings, c.innings) << p.name;
            EXPECT_EQ(p.runs, c.runs) << p.name;
            EXPECT_EQ(p.balls, c.balls) << p.name;
            EXPECT_EQ(p.wickets, c.wickets) << p.name;
            EXPECT_EQ(p.balls_bowled, c.balls_bowled) << p.name;
            EXPECT_EQ(p.runs_given, c.runs_given) << p.name;
            // Not-outs are not summed from the cards, so only their bound against innings is
            // checked.
            EXPECT_LE(p.not_outs, p.innings) << p.name;
            ++players;
        }
    }
    EXPECT_EQ(players, saver.sums.size()) << "every player of every card has a career";

    auto book = load_records_book(dir / "sim.ptr");
    ASSERT_TRUE(book.ok()) << book.message();
    // The comparators allow ties, so each list only has to never get better further down. Bowling
    // ranks by wickets and then fewer runs. Highest totals rank by runs and then fewer wickets.
    // Lowest totals rank by fewer runs and then more wickets.
    expect_in_order(book->top_scores, [](const score_rec& a, const score_rec& b) { return a.runs >= b.runs; },
                    "top scores");
    expect_in_order(book->best_bowling,
                    [](const bowl_rec& a, const bowl_rec& b) {
                        return a.wickets > b.wickets || (a.wickets == b.wickets && a.runs <= b.runs);
                    },
                    "best bowling");
    expect_in_order(book->highest_totals,
                    [](const total_rec& a, const total_rec& b) {
                        return a.runs > b.runs || (a.runs == b.runs && a.wickets <= b.wickets);
                    },
                    "highest totals");
    expect_in_order(book->lowest_totals,
                    [](const total_rec& a, const total_rec& b) {
                        return a.runs < b.runs || (a.runs == b.runs && a.wickets >= b.wickets);
                    },
                    "lowest totals");
    // Slot 14 is the fifteenth entry of each list.
    EXPECT_GT(book->top_scores[14].runs, 0) << "a thousand matches fill the lists";
    EXPECT_FALSE(book->lowest_totals[14].team.empty());

    // Every match gave each side one result.
    double results = 0;
    // The columns from away_won through home_lost of every side are added up. Each match gives
    // each side one result, so the total must equal the two results counted per match.
    for (const team_result_values& t : book->teams)
        for (int k = team_result_values::away_won; k <= team_result_values::home_lost; ++k)
            results += value_number(t.values[static_cast<std::size_t>(k)]);
    EXPECT_EQ(results, saver.results);
    EXPECT_EQ(saver.results, 2 * match_count);
}

}  // namespace
}  // namespace bail::records
