/*
 * Checks how the world ranking orders a records book's teams by success rate, and how
 * world_rankings_board lays out its ten rows. In a tallies value, the first and fourth places
 * count wins, the second counts ties, and the third and sixth count losses, as the played, won,
 * lost and tied columns bear out.
 */
#include "core/records/rankings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book_sample.h"

namespace bail::records {
namespace {

using testing::book_team;
using testing::tallies;
using cells = std::vector<std::string>;

// Success is wins over all results, times 100. A tie counts as played but earns nothing, so 1 win
// in 8 gives 12.5, and no results give 0. Cell 6 shows the rate with trailing zeros dropped.
TEST(WorldRanking, SuccessRates) {
    struct Case {
        const char* what;
        tallies t;
        double rate;
        const char* text;
    };
    const Case cases[] = {
        {"every result a win", {2, 0, 0, 1}, 100, "100"},
        {"two wins in three", {1, 0, 0, 1, 0, 1}, 66.67, "66.67"},
        {"one win in two", {0, 0, 1, 1}, 50, "50"},
        {"ties and losses only", {0, 1, 2, 0, 1, 0}, 0, "0"},
        {"one in eight", {1, 0, 7}, 12.5, "12.5"},
        {"home results only", {3, 0, 1}, 75, "75"},
        {"no result at all", {}, 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        records_book book;
        book.teams = {book_team("X", c.t)};
        EXPECT_EQ(success_rate(book.teams[0]), c.rate);
        EXPECT_EQ(world_rankings_board(book).rows[0].cells[6], c.text);
    }
}

// First and Second both stand at 50% (1 of 2, and 2 of 4), so they keep their order in the book.
// ranking_position is 1-based, matches names case by case, and gives 0 for a name it does not
// find.
TEST(WorldRanking, EqualRatesKeepTheBooksOrder) {
    records_book book;
    book.teams = {book_team("First", {1, 0, 1}), book_team("Best", {3}), book_team("Second", {0, 0, 0, 2, 0, 2}),
                  book_team("Worst", {0, 0, 1})};
    const auto ranking = team_ranking(book);
    ASSERT_EQ(ranking.size(), 4u);
    EXPECT_EQ(ranking[0].name, "Best");
    EXPECT_EQ(ranking[1].name, "First");
    EXPECT_EQ(ranking[2].name, "Second");
    EXPECT_EQ(ranking[3].name, "Worst");
    EXPECT_EQ(ranking_position(ranking, "Second"), 3);
    EXPECT_EQ(ranking_position(ranking, "second"), 0);
}

TEST(WorldRanking, RowsShowTheFiguresOfTheTeamTheyName) {
    records_book book;
    book.teams = {book_team("Kenya", {0, 1, 2, 1, 0, 0}), book_team("India", {2, 0, 0, 1, 0, 1})};
    const record_board board = world_rankings_board(book);
    EXPECT_EQ(board.caption, "World Rankings");
    EXPECT_EQ(board.headers, (cells{"Rank", "Team", "Played", "Won", "Lost", "Tied", "Success %"}));
    ASSERT_EQ(board.rows.size(), 10u);
    EXPECT_EQ(board.rows[0].cells, (cells{"1", "India", "4", "3", "1", "0", "75"}));
    EXPECT_EQ(board.rows[1].cells, (cells{"2", "Kenya", "4", "1", "2", "1", "25"}));
    for (std::size_t i = 2; i < 10; ++i) EXPECT_FALSE(board.rows[i].visible);
}

// Team Ti has i wins and 13 - i losses, so the rates rise with i. The board shows T12 down to T3,
// while the full ranking still places T1 twelfth.
TEST(WorldRanking, TenOfTwelveTeamsAreListed) {
    records_book book;
    for (int i = 1; i <= 12; ++i) book.teams.push_back(book_team("T" + std::to_string(i), {double(i), 0, double(13 - i)}));
    const record_board board = world_rankings_board(book);
    ASSERT_EQ(board.rows.size(), 10u);
    EXPECT_EQ(board.rows[0].cells[1], "T12");
    EXPECT_EQ(board.rows[9].cells[1], "T3");
    EXPECT_EQ(board.rows[9].cells[0], "10");
    EXPECT_EQ(ranking_position(team_ranking(book), "T1"), 12);
}

// Even with no teams, the board keeps its ten rows, all hidden.
TEST(WorldRanking, AnEmptyBookShowsTheHeadingsOnly) {
    const record_board board = world_rankings_board(records_book{});
    ASSERT_EQ(board.rows.size(), 10u);
    for (const board_row& row : board.rows) EXPECT_FALSE(row.visible);
}

}  // namespace
}  // namespace bail::records
