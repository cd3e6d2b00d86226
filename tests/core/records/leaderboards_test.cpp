#include "core/records/leaderboards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career_sample.h"

namespace bail::records {
namespace {

using testing::career;
using enum career_list;
using testing::player;

// The names of rows 1 to 15 with a "-" for a hidden row and "" past the end.
std::vector<std::string> shown(const record_board& board) {
    std::vector<std::string> names;
    // A hidden row gives "-" whatever its cells hold, so one vector checks both the order and the
    // visibility.
    for (const board_row& row : board.rows) names.push_back(row.visible ? row.cells[0] : "-");
    return names;
}

// Reads cells[0] even from hidden rows, so it checks the ranking past the visible rows; n must not
// exceed the row count, as nothing checks it.
std::vector<std::string> first_names(const record_board& board, std::size_t n) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < n; ++i) names.push_back(board.rows[i].cells[0]);
    return names;
}

// balls defaults to 100, so a strike rate here equals the runs: 200 runs gives 200.
career batsman(const std::string& name, int innings, int not_outs, int runs, int balls = 100) {
    career c{name};
    c.innings = innings;
    c.not_outs = not_outs;
    c.runs = runs;
    c.balls = balls;
    return c;
}

// Sets only the bowling fields; the batting fields keep career's defaults.
career bowler(const std::string& name, int wickets, int balls, int runs) {
    career c{name};
    c.wickets = wickets;
    c.balls_bowled = balls;
    c.runs_given = runs;
    return c;
}

// An empty team_stats still gives every list fifteen rows, all hidden, so only the caption and
// headers differ; "India" appears only in the two team lists' captions.
TEST(CareerLists, CaptionsAndHeadingsOfEveryList) {
    struct Case {
        career_list list;
        const char* caption;
        std::vector<std::string> headers;
    };
    const Case cases[] = {
        {highest_averages, "Records - Highest Averages", {"Player", "Avg", "M", "I", "NO", "Runs", "SR", "HS", "100s", "50s"}},
        {most_runs, "Records - Most Runs", {"Player", "Runs", "M", "I", "NO", "Avge", "SR", "HS", "100s", "50s"}},
        {highest_strike_rates, "Records - Highest Strike Rate", {"Player", "SR", "M", "I", "NO", "Runs", "Avg", "HS", "100s", "50s"}},
        {fifty_plus_innings, "Records - Innings% (50 or more)", {"Player", "% Inns", "M", "I", "NO", "Runs", "Avg", "HS", "100s", "50s"}},
        {most_wickets, "Bowling Records - Most Wickets", {"Player", "Wkts", "M", "Ovr", "Mdn", "Runs", "Avg", "Econ.", "5 wkt", "Best"}},
        {best_economy, "Bowling Records - Best Economy Rate", {"Player", "Econ.", "M", "Ovr", "Mdn", "Runs", "Avg", "Wkts", "5 wkt", "Best"}},
        {best_bowling_average, "Bowling Records - Best Average", {"Player", "Avg", "M", "Ovr", "Mdn", "Runs", "Econ.", "Wkts", "5 wkt", "Best"}},
        {team_batting, "India - Career Batting Records", {"Player", "Avg", "M", "I", "NO", "Runs", "SR", "HS", "100s", "50s"}},
        {team_bowling, "India - Career Bowling Records", {"Player", "Wkts", "M", "Ovr", "Mdn", "Runs", "Avg", "Econ.", "5 wkt", "Best"}},
    };
    const team_stats empty;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const record_board board = career_board(empty, c.list, "India");
        EXPECT_EQ(board.caption, c.caption);
        EXPECT_EQ(board.headers, c.headers);
        ASSERT_EQ(board.rows.size(), 15u);
        for (const board_row& row : board.rows) EXPECT_FALSE(row.visible);
    }
}

// Runs are A1 300, A2 450, A3 300, B1 450 and B2 500. B2 comes first; A2 beats B1 at 450 because
// team A is earlier in the file; A1 beats A3 at 300 by player order.
TEST(CareerLists, EqualKeysKeepTheFileOrder) {
    team_stats stats;
    stats.teams = {testing::team("A", {player(batsman("A1", 5, 0, 300)), player(batsman("A2", 5, 0, 450)),
                                       player(batsman("A3", 5, 0, 300))}),
                   testing::team("B", {player(batsman("B1", 5, 0, 450)), player(batsman("B2", 5, 0, 500))})};
    const record_board board = career_board(stats, most_runs);
    EXPECT_EQ(shown(board), (std::vector<std::string>{"B2", "A2", "B1", "A1", "A3", "-", "-", "-", "-", "-", "-",
                                                      "-", "-", "-", "-"}));
}

// Top averages 91/2 = 45.5. Fourth's exact 45.334 beats Third's 45.333, but both round to 45.33,
// so the file order puts Third first.
TEST(CareerLists, RatesAreComparedAfterRoundingToTwoDecimals) {
    team_stats stats;
    // 136 / 3 = 45.333... and 22667 / 500 = 45.334 both become 45.33.
    stats.teams = {testing::team("A", {player(batsman("Third", 3, 0, 136)), player(batsman("Fourth", 500, 0, 22667)),
                                       player(batsman("Top", 2, 0, 91))})};
    const record_board board = career_board(stats, highest_averages);
    EXPECT_EQ(first_names(board, 3), (std::vector<std::string>{"Top", "Third", "Fourth"}));
    EXPECT_EQ(board.rows[1].cells[1], "45.33");
    EXPECT_EQ(board.rows[2].cells[1], "45.33");
}

// NeverOut has 4 innings and 4 not outs, so 0 outs: no average, ranked as 0, shown " - " and
// hidden. It ties Ducks (0/3 = 0, shown "0") and comes first by file order. Scorer averages 60/2 =
// 30.
TEST(CareerLists, UndefinedAveragesRankAsZeroAndAreHidden) {
    team_stats stats;
    stats.teams = {testing::team("A", {player(batsman("NeverOut", 4, 4, 120)), player(batsman("Ducks", 3, 0, 0, 9)),
                                       player(batsman("Scorer", 2, 0, 60))})};
    const record_board board = career_board(stats, highest_averages);
    EXPECT_EQ(first_names(board, 3), (std::vector<std::string>{"Scorer", "NeverOut", "Ducks"}));
    EXPECT_EQ(shown(board)[1], "-");  // never out: no average, hidden
    EXPECT_TRUE(board.rows[2].visible);  // out every time for nothing: 0 and shown
    EXPECT_EQ(board.rows[2].cells[1], "0");
    EXPECT_EQ(board.rows[1].cells[1], " - ");
}

// Economy is runs per six balls: Tight 40/10 = 4, Ninety 90/1 = 90, Costly 120/1 = 120. NoBall
// faced no balls, so it ranks as 100, between Ninety and Costly, and is hidden.
TEST(CareerLists, EconomyOfAPlayerWhoNeverBowledRanksAsAHundred) {
    team_stats stats;
    stats.teams = {testing::team("A", {player(bowler("Costly", 0, 6, 120)), player(bowler("NoBall", 0, 0, 0)),
                                       player(bowler("Tight", 1, 60, 40)), player(bowler("Ninety", 0, 6, 90))})};
    const record_board board = career_board(stats, best_economy);
    EXPECT_EQ(first_names(board, 4), (std::vector<std::string>{"Tight", "Ninety", "NoBall", "Costly"}));
    EXPECT_EQ(shown(board)[2], "-");
    EXPECT_EQ(board.rows[2].cells[1], "-");    // an undefined economy rate is a lone hyphen
    // Column 6 of the best_economy list is Avg, undefined here because there are no wickets.
    EXPECT_EQ(board.rows[2].cells[6], " - ");  // an undefined average has blanks about it
    EXPECT_EQ(board.rows[3].cells[1], "120");
    EXPECT_TRUE(board.rows[3].visible);
}

// Averages are runs per wicket: Cheap 44/4 = 11 and Dear 1200/1 = 1200. None has no wicket, ranks
// as 1000 and so sits between them, hidden.
TEST(CareerLists, AnAverageBeyondAThousandRanksAfterTheWicketless) {
    team_stats stats;
    stats.teams = {testing::team("A", {player(bowler("None", 0, 60, 50)), player(bowler("Dear", 1, 12, 1200)),
                                       player(bowler("Cheap", 4, 60, 44))})};
    const record_board board = career_board(stats, best_bowling_average);
    EXPECT_EQ(first_names(board, 3), (std::vector<std::string>{"Cheap", "None", "Dear"}));
    EXPECT_EQ(shown(board)[1], "-");  // no wicket: ranks as 1000 and is hidden
    EXPECT_EQ(board.rows[0].cells[1], "11");
    EXPECT_EQ(board.rows[2].cells[1], "1200");
    EXPECT_TRUE(board.rows[2].visible);
}

TEST(CareerLists, RowsHiddenByEachListsRule) {
    team_stats stats;
    // Innings% is fifties plus hundreds over innings: 1 of 4 gives "25".
    career fifty = batsman("Fifty", 4, 0, 200);
    fifty.fifties = 1;
    stats.teams = {testing::team("A", {player(batsman("NoBalls", 1, 0, 0, 0)), player(fifty),
                                       player(bowler("Wicketless", 0, 30, 20))})};
    // Strike rates hide nobody: no ball faced shows " - ".
    record_board board = career_board(stats, highest_strike_rates);
    EXPECT_EQ(shown(board)[1], "NoBalls");
    EXPECT_EQ(board.rows[1].cells[1], " - ");
    // The fifty-plus list hides those without a fifty or a hundred.
    board = career_board(stats, fifty_plus_innings);
    EXPECT_EQ(shown(board)[0], "Fifty");
    EXPECT_EQ(board.rows[0].cells[1], "25");
    EXPECT_EQ(shown(board)[1], "-");
    // Most wickets hides those without one.
    board = career_board(stats, most_wickets);
    // Nobody here has a wicket, so the first three rows are all hidden.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(board.rows[static_cast<std::size_t>(i)].visible);
}

// Worked cells: 412 runs over 10 - 2 = 8 outs gives 51.5, and 412/500 * 100 gives 82.4. The high
// score 87 not out shows as "87*". Twenty balls show as 3 overs and 2 balls, "3.2". 30 runs over
// 20/6 overs gives economy 9, 30/2 wickets gives an average of 15, and best bowling reads "2/23".
TEST(CareerLists, CellsOfABattingAndABowlingRow) {
    player_stats_rec p = player(batsman("S.Quill", 10, 2, 412, 500));
    p.matches = 11;
    p.high_score = 87;
    p.hs_not_out = true;
    p.hundreds = 0;
    p.fifties = 3;
    p.wickets = 2;
    p.balls_bowled = 20;
    p.runs_given = 30;
    p.maidens = 1;
    p.five_wkts = 0;
    p.best_wkts = 2;
    p.best_runs = 23;
    team_stats stats;
    stats.teams = {testing::team("A", {p})};

    EXPECT_EQ(career_board(stats, most_runs).rows[0].cells,
              (std::vector<std::string>{"S.Quill", "412", "11", "10", "2", "51.5", "82.4", "87*", "0", "3"}));
    EXPECT_EQ(career_board(stats, highest_strike_rates).rows[0].cells,
              (std::vector<std::string>{"S.Quill", "82.4", "11", "10", "2", "412", "51.5", "87*", "0", "3"}));
    EXPECT_EQ(career_board(stats, most_wickets).rows[0].cells,
              (std::vector<std::string>{"S.Quill", "2", "11", "3.2", "1", "30", "15", "9", "0", "2/23"}));
    EXPECT_EQ(career_board(stats, best_economy).rows[0].cells,
              (std::vector<std::string>{"S.Quill", "9", "11", "3.2", "1", "30", "15", "2", "0", "2/23"}));
    EXPECT_EQ(career_board(stats, best_bowling_average).rows[0].cells,
              (std::vector<std::string>{"S.Quill", "15", "11", "3.2", "1", "30", "9", "2", "0", "2/23"}));
}

// Ki scores 10*i over 2 innings, so K11 averages 55 and leads. Only eleven Kenyans exist, so rows
// 12 to 15 are hidden, and India's higher-scoring I1 never enters.
TEST(CareerLists, TheOneTeamListsTakeOnlyThatTeam) {
    std::vector<player_stats_rec> eleven;
    for (int i = 1; i <= 11; ++i) eleven.push_back(player(batsman("K" + std::to_string(i), 2, 0, i * 10)));
    team_stats stats;
    stats.teams = {testing::team("Kenya", eleven), testing::team("India", {player(batsman("I1", 1, 0, 500))})};

    record_board board = career_board(stats, team_batting, "Kenya");
    EXPECT_EQ(board.rows[0].cells[0], "K11");
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(board.rows[static_cast<std::size_t>(i)].visible);
    for (int i = 11; i < 15; ++i) EXPECT_FALSE(board.rows[static_cast<std::size_t>(i)].visible);

    // "kenya" matches no team, so the name comparison is case-sensitive; an unknown team gives all
    // rows hidden.
    EXPECT_EQ(shown(career_board(stats, team_batting, "kenya")), std::vector<std::string>(15, "-"));  // exact names
    EXPECT_EQ(shown(career_board(stats, team_bowling, "Ireland")), std::vector<std::string>(15, "-"));
}

// Forty players in all; the fifteen highest are B20 (120 runs) down to B6 (106), and the A players
// never appear.
TEST(CareerLists, OnlyTheFirstFifteenAreShown) {
    std::vector<player_stats_rec> a, b;
    for (int i = 1; i <= 20; ++i) a.push_back(player(batsman("A" + std::to_string(i), 1, 0, i)));
    for (int i = 1; i <= 20; ++i) b.push_back(player(batsman("B" + std::to_string(i), 1, 0, 100 + i)));
    team_stats stats;
    stats.teams = {testing::team("A", a), testing::team("B", b)};
    const record_board board = career_board(stats, most_runs);
    ASSERT_EQ(board.rows.size(), 15u);
    EXPECT_EQ(board.rows[0].cells[0], "B20");
    EXPECT_EQ(board.rows[14].cells[0], "B6");
}

// Ranked by hundreds: Three has 3. One and OtherOne tie at 1, and team A comes first in the file.
// None has no hundred and is left off; the rest are hidden.
TEST(CenturyMakers, MostHundredsFirstAndNobodyWithoutOne) {
    career one = batsman("One", 10, 0, 400);
    one.hundreds = 1;
    career three = batsman("Three", 30, 1, 1500);
    three.hundreds = 3;
    career other_one = batsman("OtherOne", 5, 0, 300);
    other_one.hundreds = 1;
    team_stats stats;
    stats.teams = {testing::team("A", {player(one), player(batsman("None", 9, 0, 99)), player(three)}),
                   testing::team("B", {player(other_one)})};
    const record_board board = century_board(stats);
    EXPECT_EQ(board.caption, "Top Century Makers");
    EXPECT_EQ(board.headers, (std::vector<std::string>{"Player", "100s", "M", "I", "Runs"}));
    EXPECT_EQ(shown(board), (std::vector<std::string>{"Three", "One", "OtherOne", "-", "-", "-", "-", "-", "-", "-",
                                                      "-", "-", "-", "-", "-"}));
    EXPECT_EQ(board.rows[0].cells, (std::vector<std::string>{"Three", "3", "1", "30", "1500"}));

    EXPECT_EQ(shown(century_board(team_stats{})), std::vector<std::string>(15, "-"));
}

}  // namespace
}  // namespace bail::records
