/*
 * Checks the boards built from a records book's fixed lists: the individual scores and bowling
 * figures, the highest and lowest totals, and the record partnerships. Each board has a caption,
 * headers and a fixed number of rows: fifteen for the highest scores and the totals, ten for the
 * partnerships. A row is hidden where its slot holds no record.
 */
#include "core/records/record_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bail::records {
namespace {

using cells = std::vector<std::string>;

// Two top scores, one bowling figure, two totals in each totals list, and partnerships for the
// first and third wickets. Every other slot keeps its default.
records_book sample_book() {
    records_book b;
    b.top_scores[0] = {"S.Quill", 152, 140, "India", "Kenya", "Nairobi", true};
    b.top_scores[1] = {"R.Ames", 77, 80, "Kenya", "India", "Nairobi", false};
    b.best_bowling[0] = {"T.Obuya", 23, 60, 6, "Kenya", "India", "Nairobi"};
    b.highest_totals[0] = {350, 300, 4, "India", "Kenya", "Nairobi"};
    b.highest_totals[1] = {201, 280, 10, "Kenya", "India", "Nairobi"};
    b.lowest_totals[0] = {201, 280, 10, "Kenya", "India", "Nairobi"};
    b.lowest_totals[1] = {350, 300, 4, "India", "Kenya", "Nairobi"};
    // Unused lowest-total slots hold no_lowest_total as their runs and no team, and the lowest
    // board must still hide them.
    for (std::size_t i = 2; i < b.lowest_totals.size(); ++i) b.lowest_totals[i].runs = no_lowest_total;
    b.record_partnerships[0] = {60, "10.1", 60, 61, 61, "S.Quill", "M.Das", 0, "India", "Kenya", "Nairobi"};
    // The unbroken stand. The score and balls shown come from the third and fourth fields (112 and
    // 97), and the " * " after the second name becomes a star after the score.
    b.record_partnerships[2] = {0, "", 112, 97, 0, "R.Ames", "T.Obuya * ", 0, "Kenya", "India", "Nairobi"};
    return b;
}

TEST(RecordLists, HighestIndividualScores) {
    const record_board board = individual_board(sample_book(), individual_list::highest_scores);
    EXPECT_EQ(board.caption, "Highest Individual Scores");
    EXPECT_EQ(board.headers, (cells{"Score", "Player", "For", "Against", "Venue"}));
    ASSERT_EQ(board.rows.size(), 15u);
    // Not out, but no mark.
    EXPECT_EQ(board.rows[0].cells, (cells{"152 (140)", "S.Quill", "India", "Kenya", "Nairobi"}));
    EXPECT_TRUE(board.rows[1].visible);
    for (std::size_t i = 2; i < 15; ++i) EXPECT_FALSE(board.rows[i].visible);
}

TEST(RecordLists, BestBowlingFigures) {
    const record_board board = individual_board(sample_book(), individual_list::best_bowling);
    EXPECT_EQ(board.caption, "Best Bowling Figures");
    EXPECT_EQ(board.headers[0], "Analysis");
    // A bowling analysis reads wickets, a spaced dash, then runs, so 6 wickets for 23 gives "6 -
    // 23".
    EXPECT_EQ(board.rows[0].cells, (cells{"6 - 23", "T.Obuya", "Kenya", "India", "Nairobi"}));
    EXPECT_TRUE(board.rows[0].visible);
    EXPECT_FALSE(board.rows[1].visible);
}

TEST(RecordLists, HighestAndLowestTotals) {
    const records_book book = sample_book();
    record_board board = totals_board(book, totals_list::highest);
    EXPECT_EQ(board.caption, "Highest Totals in ODI's");
    EXPECT_EQ(board.headers, (cells{"Score", "For", "Against"}));
    // A total reads runs - wickets, 350 for 4 here; the 300 beside them is not shown.
    EXPECT_EQ(board.rows[0].cells, (cells{"350 - 4", "India", "Kenya"}));

    board = totals_board(book, totals_list::lowest);
    EXPECT_EQ(board.caption, "Lowest Totals in ODI's");
    EXPECT_EQ(board.rows[0].cells, (cells{"201 - 10", "Kenya", "India"}));
    EXPECT_TRUE(board.rows[1].visible);
    for (std::size_t i = 2; i < 15; ++i) EXPECT_FALSE(board.rows[i].visible);  // runs 1000, no team
}

TEST(RecordLists, PartnershipsUnbrokenAndMissing) {
    const record_board board = partnerships_board(sample_book());
    EXPECT_EQ(board.caption, "Record Partnerships");
    EXPECT_EQ(board.headers, (cells{"Score", "Players", "For", "Against"}));
    ASSERT_EQ(board.rows.size(), 10u);
    EXPECT_EQ(board.rows[0].cells, (cells{"60 (61)", "S.Quill & M.Das", "India", "Kenya"}));
    EXPECT_FALSE(board.rows[1].visible);  // no record for the 2nd wicket: an empty line
    EXPECT_TRUE(board.rows[2].visible);
    EXPECT_EQ(board.rows[2].cells, (cells{"112* (97)", "R.Ames & T.Obuya", "Kenya", "India"}));
}

// A default book, as decoded from a new file, has lowest-total runs of 0 rather than
// no_lowest_total, and those rows must be hidden too.
TEST(RecordLists, ANewDatabaseShowsOnlyHeadings) {
    const records_book empty;
    for (const record_board& board : {individual_board(empty, individual_list::highest_scores), individual_board(empty, individual_list::best_bowling), totals_board(empty, totals_list::highest),
                                      totals_board(empty, totals_list::lowest), partnerships_board(empty)})
        for (const board_row& row : board.rows) EXPECT_FALSE(row.visible);
    EXPECT_EQ(totals_board(empty, totals_list::lowest).caption, "Lowest Totals in ODI's");
}

}  // namespace
}  // namespace bail::records
