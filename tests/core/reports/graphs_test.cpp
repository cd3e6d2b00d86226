/*
 * Checks the Manhattan chart and the worm. runs_per_over adds up each over of a ball grid and
 * flags overs holding a wicket cell. manhattan::bar_height, bar_left and rate_height place bars
 * and the rate line in chart units. manhattan_in_play and manhattan_first_innings build each
 * innings' chart with its caption and run rate. The worm keeps one score per row for each of two
 * sides, fed directly by add_worm_point or from the match state by engine::record_worm_point.
 */
#include "core/reports/graphs.h"

#include <gtest/gtest.h>

#include "report_fixtures.h"

namespace bail::reports {
namespace {

using namespace testing;
// W and E are grid cells that add no runs: a wicket, and an empty cell left by an over cut short.
constexpr std::int16_t W = engine::grid_cell::wicket;
constexpr std::int16_t E = engine::grid_cell::empty;

TEST(RunsPerOver, BarsAndWicketMarkers) {
    engine::ball_grid grid;
    struct Case {
        int over;
        std::array<std::int16_t, 6> cells;
        int runs;
        bool wicket;
    };
    // Runs are the sum of the cells that are not markers. Over 4 gives 3 + 1 = 4, and over 5 gives
    // four sixes, 24.
    const Case cases[] = {
        {1, {1, 0, W, 4, 2, 0}, 7, true},
        {2, {0, 0, 0, 0, 0, 0}, 0, false},
        {3, {0, W, 0, 0, 0, 0}, 0, true},
        {4, {3, 0, 1, 0, 0, 0}, 4, false},  // a two and a wide: the grid holds 3
        {5, {6, 6, 6, 6, E, E}, 24, false}, // cut short by the end of the innings
    };
    for (const Case& c : cases) grid_over(grid, c.over, c.cells, "B");
    const over_bars bars = runs_per_over(grid);
    for (const Case& c : cases) {
        EXPECT_EQ(bars[static_cast<std::size_t>(c.over - 1)].runs, c.runs) << c.over;
        EXPECT_EQ(bars[static_cast<std::size_t>(c.over - 1)].wicket, c.wicket) << c.over;
    }
    // Over 50 is never written, so its bar stays default: no runs and no wicket.
    EXPECT_EQ(bars[49], over_bar{});
    // The bar of 7 runs in the upper chart: 1155 high, its top at 2145.
    EXPECT_EQ(manhattan::bar_height(7), 1155);
    // A top at 2145 for a bar 1155 high puts upper_baseline at 3300.
    EXPECT_EQ(manhattan::upper_baseline - manhattan::bar_height(7), 2145);
    EXPECT_EQ(manhattan::bar_left(1), 855);
    EXPECT_EQ(manhattan::bar_left(50), 10410);
}

TEST(RunsPerOver, ChartsOfBothInnings) {
    engine::match_state s = first_innings_in_play();
    s.live_runs = 120;
    s.live_wickets = 3;
    s.inns.balls = 120;
    manhattan_chart upper = manhattan_in_play(s);
    EXPECT_EQ(upper.caption, "India   ( 120/3 )");
    EXPECT_EQ(upper.run_rate, 6.0);
    EXPECT_EQ(manhattan::upper_baseline - manhattan::rate_height(upper.run_rate), 2310);
    EXPECT_EQ(upper.overs[1].runs, 3);
    EXPECT_TRUE(upper.overs[1].wicket);

    // During the first innings the lower chart is empty, named after the
    // side bowling, with its rate line on the baseline.
    const manhattan_chart lower = manhattan_first_innings(s);
    EXPECT_EQ(lower.caption, "Kenya   ( 0/0 )");
    EXPECT_EQ(lower.run_rate, 0.0);
    for (const over_bar& b : lower.overs) EXPECT_EQ(b, over_bar{});

    s.inns.balls = 0;
    // With no balls bowled the rate is 0.0 rather than a division by zero.
    EXPECT_EQ(manhattan_in_play(s).run_rate, 0.0);

    const engine::match_state t = second_innings_in_play();
    const manhattan_chart first = manhattan_first_innings(t);
    EXPECT_EQ(first.caption, "India   ( 201/10 )");
    // The first innings rate is rounded to two decimals.
    EXPECT_EQ(first.run_rate, 4.43);  // 201 / 272 * 6 = 4.4338...
    EXPECT_EQ(first.overs[0].runs, 5);
    EXPECT_EQ(manhattan_in_play(t).caption, "Trinidad & Tobago   ( 64/1 )");
}

TEST(Worm, RowsOfTheFeed) {
    worm_data w = new_worm("India", "Kenya");
    struct Case {
        int balls, row;
    };
    // The expected rows fit balls / 6 + 1, e.g. 299 balls gives 49 + 1 = 50 and 300 balls gives
    // 51. runs is indexed from 0, so row r is runs[r - 1].
    for (const Case c : {Case{1, 1}, Case{5, 1}, Case{6, 2}, Case{299, 50}, Case{300, 51}}) {
        EXPECT_EQ(worm_row(c.balls), c.row) << c.balls;
    }
    // Judging by the checks below, the arguments are side, legal balls, runs and wickets.
    // score_text shows the runs and wickets of the latest point.
    EXPECT_TRUE(add_worm_point(w, 0, 1, 4, 0));
    EXPECT_TRUE(add_worm_point(w, 0, 5, 9, 1));  // same row: overwrites
    EXPECT_EQ(w.sides[0].runs[0], 9);
    EXPECT_EQ(score_text(w.sides[0]), "9/1");
    EXPECT_FALSE(w.sides[0].runs[1].has_value());
    EXPECT_TRUE(add_worm_point(w, 0, 300, 250, 7));
    EXPECT_EQ(w.sides[0].runs[50], 250);

    EXPECT_TRUE(add_worm_point(w, 1, 6, 11, 0));
    EXPECT_EQ(w.sides[1].runs[1], 11);
    EXPECT_EQ(score_text(w.sides[1]), "11/0");

    // A third side, or a row outside 1 to 51, changes nothing.
    const worm_data before = w;
    // Each of these is rejected: side 2 or -1, 306 balls (row 52) and -1 balls. Comparing the
    // whole worm with its copy proves that none of them wrote anything.
    const std::pair<int, int> outside[] = {{2, 6}, {-1, 6}, {1, 306}, {1, -1}};  // side, legal balls
    for (const auto& [side, balls] : outside) EXPECT_FALSE(add_worm_point(w, side, balls, 11, 0)) << side << " " << balls;
    EXPECT_EQ(w, before);
}

TEST(Worm, NamedAfterTheSideBattingFirstAndFedFromTheState) {
    engine::match_state s = first_innings_in_play();
    s.worm = new_worm(s);
    EXPECT_EQ(s.worm.sides[0].team, "India");
    EXPECT_EQ(s.worm.sides[1].team, "Kenya");
    EXPECT_EQ(score_text(s.worm.sides[0]), "0/0");
    engine::record_worm_point(s);
    // The first-innings state stands at 87/2 after 123 balls. 123 / 6 + 1 = 21, so the score lands
    // in runs[20].
    EXPECT_EQ(s.worm.sides[0].runs[20], 87);  // 123 balls: row 21
    EXPECT_EQ(score_text(s.worm.sides[0]), "87/2");
    // Only the side batting is fed, so the other side stays as new_worm made it.
    EXPECT_EQ(s.worm.sides[1], new_worm("India", "Kenya").sides[1]);

    // First touched in the chase: still India first, the chase fed second.
    engine::match_state t = second_innings_in_play();
    t.worm = new_worm(t);
    EXPECT_EQ(t.worm.sides[0].team, "India");
    engine::record_worm_point(t);
    // The chase is at 64/1 in row 13, stored in runs[12]. The side batting first is named first
    // even though the worm was made during the chase.
    EXPECT_EQ(t.worm.sides[1].runs[12], 64);
    EXPECT_EQ(score_text(t.worm.sides[1]), "64/1");
    EXPECT_EQ(t.worm.sides[0], new_worm("India", "Trinidad & Tobago").sides[0]);
}

}  // namespace
}  // namespace bail::reports
