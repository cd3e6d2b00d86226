/*
 * Checks the texts of one side's records page made by team_record: played, won and percentage rows
 * at home, away and in all, the record totals, the world ranking from team_ranking, and the best
 * players taken from the career statistics. record_of puts the side alone into a records book and
 * ranks that book, so the side is always ranked first. The ranking test builds a sixteen-side book
 * and its ranking directly. A null career, or a career with no entry for the side, leaves the
 * best-player lines empty.
 */
#include "core/records/team_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book_sample.h"
#include "career_sample.h"

namespace bail::records {
namespace {

using testing::book_team;
using testing::tallies;
using tv = team_result_values;
using row = std::array<std::string, 5>;

// The ranking is built from a book holding only this side. A null career gives no career
// statistics to search for best players.
team_record_texts record_of(const team_result_values& team, const team_stats* career = nullptr) {
    records_book book;
    book.teams = {team};
    return team_record(team, team_ranking(book), career);
}

TEST(TeamRecords, ResultsAtHomeAwayAndInAll) {
    // The six values are three for home and three for away, as the rows show. {0,0,0,3,0,1} has
    // nothing at home and four away with three won, so 3/4 gives 75%. A home row with no matches
    // shows a dash instead of a percentage, and the "in all" row adds home and away together.
    const team_record_texts away_only = record_of(book_team("Kenya", {0, 0, 0, 3, 0, 1}));
    EXPECT_EQ(away_only.results[0], (row{"0", "0", "0", "0", "  -  "}));
    EXPECT_EQ(away_only.results[1], (row{"4", "3", "1", "0", "75%"}));
    EXPECT_EQ(away_only.results[2], away_only.results[1]);

    const team_record_texts mixed = record_of(book_team("Kenya", {1, 0, 0, 1, 1, 0}));
    EXPECT_EQ(mixed.results[0], (row{"1", "1", "0", "0", "100%"}));
    EXPECT_EQ(mixed.results[1], (row{"2", "1", "0", "1", "50%"}));
    // Two wins from three matches gives 66.67%, rounded to two places, while whole percentages
    // such as 50% are shown without decimals.
    EXPECT_EQ(mixed.results[2], (row{"3", "2", "0", "1", "66.67%"}));

    EXPECT_EQ(record_of(book_team("Kenya", {0, 0, 2})).results[0][4], "0%");
    EXPECT_EQ(record_of(book_team("Kenya", {1})).title, "Team Records - Kenya");
}

TEST(TeamRecords, RecordTotals) {
    team_result_values team = book_team("Kenya", {1});
    // Low totals that were never set read "Not available" rather than an empty string.
    EXPECT_EQ(record_of(team).low_for, "Not available");
    EXPECT_EQ(record_of(team).low_against, "Not available");

    // A value may be stored as a number or as text, and both print the same way in the record
    // lines below.
    team[tv::high_for_runs] = std::int16_t{287};
    team[tv::high_for_opponent] = "India";
    team[tv::high_for_venue] = "Nairobi";
    team[tv::high_against_runs] = std::string("301");  // a total made batting second is stored as text
    team[tv::high_against_by] = "India";
    team[tv::high_against_venue] = "Mombasa";
    team[tv::low_for_runs] = std::string("98");
    team[tv::low_for_opponent] = "Canada";
    team[tv::low_for_venue] = "Toronto";
    team[tv::low_against_runs] = std::int16_t{120};
    team[tv::low_against_by] = "Canada";
    team[tv::low_against_venue] = "Nairobi";
    const team_record_texts t = record_of(team);
    EXPECT_EQ(t.high_for, "287 vs India at Nairobi");
    EXPECT_EQ(t.high_against, "301 by India at Mombasa");
    EXPECT_EQ(t.low_for, "98 vs Canada at Toronto");
    EXPECT_EQ(t.low_against, "120 by Canada at Nairobi");
}

TEST(TeamRecords, WorldRankingBeyondTheTopTen) {
    records_book book;
    // Side Ti has 17 - i in the first value and i in the third, so the sides get steadily worse in
    // book order. T1 is expected first and T14 fourteenth, which is past any top ten.
    for (int i = 1; i <= 16; ++i) book.teams.push_back(book_team("T" + std::to_string(i), {double(17 - i), 0, double(i)}));
    const auto ranking = team_ranking(book);
    EXPECT_EQ(team_record(book.teams[13], ranking, nullptr).world_ranking, "World Ranking : 14");
    EXPECT_EQ(team_record(book.teams[0], ranking, nullptr).world_ranking, "World Ranking : 1");
}

TEST(TeamRecords, BestPlayersFromTheCareerStatistics) {
    using testing::player;
    player_stats_rec a = player({"A.One"}), b = player({"B.Two"}), c = player({"C.Three"});
    a.matches = b.matches = c.matches = 14;
    a.high_score = 134;
    a.hs_not_out = true;
    a.hs_opponent = "India";
    // Ties go to the player who comes earlier in the entry. A keeps the high score over B, B keeps
    // most runs over C at 812, and A keeps most wickets over C at 21.
    b.high_score = 134;  // as high, but later in the entry
    a.runs = 700;
    b.runs = 812;
    c.runs = 812;
    a.best_wkts = 4, a.best_runs = 35;
    b.best_wkts = 4, b.best_runs = 30, b.bb_opponent = "Canada";
    // Best bowling ranks by more wickets first and then by fewer runs. C's 4/30 equals B's
    // exactly, so B, who comes earlier, keeps it.
    c.best_wkts = 4, c.best_runs = 30;  // equal to B's: B stays
    a.wickets = 21;
    c.wickets = 21;
    team_stats career;
    career.teams = {testing::team("Kenya", {player({"Old"})}), testing::team("India", {}),
                    testing::team("Kenya", {a, b, c})};  // the last entry of the name counts

    const team_record_texts t = record_of(book_team("Kenya", {1}), &career);
    EXPECT_EQ(t.highest_score, "A.One  134* vs India");
    EXPECT_EQ(t.most_runs, "B.Two  812 runs from 14 matches");
    EXPECT_EQ(t.best_bowling, "B.Two  4/30 vs Canada");
    EXPECT_EQ(t.most_wickets, "A.One  21 wickets from 14 matches");

    // 3/10 does not beat 4/30.
    career.teams[2].players[2].best_wkts = 3;
    career.teams[2].players[2].best_runs = 10;
    EXPECT_EQ(record_of(book_team("Kenya", {1}), &career).best_bowling, "B.Two  4/30 vs Canada");
}

TEST(TeamRecords, NoCareerEntryLeavesTheBestPlayersEmpty) {
    team_stats career;
    career.teams = {testing::team("India", {testing::player({"I.One"})})};
    // A null career and a career that lacks Kenya are checked the same way. Both must give empty
    // best-player lines.
    for (const team_stats* c : {static_cast<const team_stats*>(nullptr), static_cast<const team_stats*>(&career)}) {
        const team_record_texts t = record_of(book_team("Kenya", {1}), c);
        EXPECT_EQ(t.highest_score, "");
        EXPECT_EQ(t.most_runs, "");
        EXPECT_EQ(t.best_bowling, "");
        EXPECT_EQ(t.most_wickets, "");
        EXPECT_EQ(t.world_ranking, "World Ranking : 1");  // the rest is still shown
    }
}

}  // namespace
}  // namespace bail::records
