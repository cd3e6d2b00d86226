#include "core/records/book_update.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_match.h"
#include "small_match.h"

namespace bail::records {
namespace {

using testing::bat;
using testing::bowl;
using testing::set_totals;
using testing::small_match;
using tv = team_result_values;

TEST(BookUpdate, InsertionTakesTheFirstSlotItBeatsAndEqualsGoBelow) {
    auto more = [](int c, int slot) { return c > slot; };
    std::array<int, 5> list{90, 70, 70, 50, 30};
    struct Case {
        int candidate;
        std::array<int, 5> after;
    };
    const Case cases[] = {
        {30, {90, 70, 70, 50, 30}},  // equal to the last: stays out
        {10, {90, 70, 70, 50, 30}},
        {70, {90, 70, 70, 70, 50}},  // below its equals, the last drops out
        {95, {95, 90, 70, 70, 70}},
        {91, {95, 91, 90, 70, 70}},
    };
    for (const Case& c : cases) {
        offer(list, c.candidate, more);
        EXPECT_EQ(list, c.after) << c.candidate;
    }
}

TEST(BookUpdate, TheFirstMatchOfANewDatabase) {
    records_book book;
    ASSERT_TRUE(save_records(book, testing::finished_match(testing::first_fixture())).ok());
    // Every innings of more than 0 runs competes for the 15 places: the
    // fixture has 17, so the last two fall out.
    EXPECT_EQ(book.top_scores[0].runs, 100);
    EXPECT_EQ(book.top_scores[14].runs, 3);
    for (std::size_t i = 1; i < book.top_scores.size(); ++i)
        EXPECT_GE(book.top_scores[i - 1].runs, book.top_scores[i].runs);
    // Every figure with a wicket, and only those.
    int with_wickets = 0;
    for (const bowl_rec& b : book.best_bowling) with_wickets += b.wickets > 0;
    EXPECT_EQ(with_wickets, 7);
    EXPECT_EQ(book.highest_totals[0].runs, 287);
    EXPECT_EQ(book.highest_totals[1].runs, 250);
    EXPECT_EQ(book.lowest_totals[0].runs, 250);
    EXPECT_EQ(book.lowest_totals[1].runs, 287);
    for (std::size_t i = 2; i < 15; ++i) {
        EXPECT_EQ(book.lowest_totals[i].runs, no_lowest_total);
        EXPECT_EQ(book.highest_totals[i].runs, 0);
    }
    ASSERT_EQ(book.teams.size(), 2u);
    EXPECT_EQ(book.teams[0].name(), "Scotland");
    EXPECT_EQ(book.teams[1].name(), "Ireland");
}

TEST(BookUpdate, EqualScoresKeepTheOrderInWhichTheyWereOffered) {
    records_book book;
    auto m = small_match();
    bat(m, false, 2, 40);  // the side that batted first
    bat(m, true, 5, 40);   // the side that batted second is offered first
    bat(m, true, 3, 40);   // a lower batting position before a higher one
    bat(m, true, 4, 0);    // a duck never enters
    m.bat_card[6].runs = 40;  // nor a position nobody came in at
    ASSERT_TRUE(save_records(book, m).ok());
    EXPECT_EQ(book.top_scores[0].player, "B 3");
    EXPECT_EQ(book.top_scores[1].player, "B 5");
    EXPECT_EQ(book.top_scores[2].player, "A 2");
    EXPECT_TRUE(book.top_scores[3].player.empty());
    EXPECT_FALSE(book.top_scores[1].not_out);
    EXPECT_EQ(book.top_scores[1].team, "B");
    EXPECT_EQ(book.top_scores[1].opponent, "A");
    EXPECT_EQ(book.top_scores[1].venue, "Ground");
}

TEST(BookUpdate, BowlingFiguresRankByWicketsThenFewerRuns) {
    records_book book;
    auto m = small_match();
    bowl(m, false, 1, 3, 30);  // the second side's, offered after the first side's
    bowl(m, true, 1, 3, 30);
    bowl(m, true, 2, 3, 29);
    bowl(m, true, 3, 4, 70);
    bowl(m, true, 4, 0, 5);  // no wicket: never enters
    ASSERT_TRUE(save_records(book, m).ok());
    const char* order[] = {"A 3", "A 2", "A 1", "B 1"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(book.best_bowling[i].player, order[i]) << i;
    EXPECT_TRUE(book.best_bowling[4].player.empty());
    EXPECT_EQ(book.best_bowling[3].team, "B");
    EXPECT_EQ(book.best_bowling[3].opponent, "A");
}

TEST(BookUpdate, TotalsRankByRunsThenWickets) {
    struct Case {
        int first_runs, first_wkts, second_runs, second_wkts;
        const char* highest_first;  // team at the top of the highest totals
        const char* lowest_first;   // team at the top of the lowest totals
    };
    const Case cases[] = {
        {200, 10, 201, 5, "B", "A"},
        {200, 10, 200, 9, "B", "A"},  // tie on runs: fewer wickets is higher, and not lower
        {200, 7, 200, 9, "A", "B"},
        {200, 10, 200, 10, "A", "A"},  // same runs and wickets: the one offered first (A's)
    };
    for (const Case& c : cases) {
        records_book book;
        auto m = small_match();
        set_totals(m, c.first_runs, c.first_wkts, c.second_runs, c.second_wkts);
        ASSERT_TRUE(save_records(book, m).ok());
        EXPECT_EQ(book.highest_totals[0].team, c.highest_first) << c.first_wkts << " " << c.second_wkts;
        EXPECT_EQ(book.lowest_totals[0].team, c.lowest_first) << c.first_wkts << " " << c.second_wkts;
    }
}

TEST(BookUpdate, AnAllOutTotalOfNoughtKeepsItsPlaceInTheLowestTotals) {
    records_book book;
    auto m = small_match();
    set_totals(m, 0, 10, 1, 0);
    ASSERT_TRUE(save_records(book, m).ok());
    EXPECT_EQ(book.lowest_totals[0].runs, 0);
    EXPECT_EQ(book.lowest_totals[0].team, "A");
    EXPECT_EQ(book.lowest_totals[1].runs, 1);
    EXPECT_EQ(book.lowest_totals[2].runs, no_lowest_total);

    // The next match does not take the 0 for an empty slot.
    auto next = small_match();
    set_totals(next, 150, 10, 151, 2);
    ASSERT_TRUE(save_records(book, next).ok());
    EXPECT_EQ(book.lowest_totals[0].runs, 0);
    EXPECT_EQ(book.lowest_totals[0].team, "A");
    EXPECT_EQ(value_number(book.find_team("A")->values[tv::low_for_runs]), 0);
}

TEST(BookUpdate, TeamResultsAtHomeAwayAndTied) {
    struct Case {
        const char* home;
        int first_runs, second_runs, second_wickets;
        // Counts of A (batted first) and of B, in value order away won..home lost.
        std::array<int, 6> a, b;
    };
    const Case cases[] = {
        {"A", 250, 240, 10, {0, 0, 0, 1, 0, 0}, {0, 0, 1, 0, 0, 0}},
        {"B", 250, 251, 3, {0, 0, 1, 0, 0, 0}, {0, 0, 0, 1, 0, 0}},
        {"A", 250, 250, 10, {0, 0, 0, 0, 1, 0}, {0, 1, 0, 0, 0, 0}},
        {"Neutral", 250, 250, 6, {0, 1, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        records_book book;
        auto m = small_match("A", "B", c.home);
        set_totals(m, c.first_runs, 10, c.second_runs, c.second_wickets);
        ASSERT_TRUE(save_records(book, m).ok());
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(value_number(book.find_team("A")->values[static_cast<std::size_t>(k)]), c.a[static_cast<std::size_t>(k)])
                << c.home << " " << c.second_runs << " value " << k;
            EXPECT_EQ(value_number(book.find_team("B")->values[static_cast<std::size_t>(k)]), c.b[static_cast<std::size_t>(k)])
                << c.home << " " << c.second_runs << " value " << k;
        }
        // A count never touched stays empty.
        EXPECT_TRUE(std::holds_alternative<std::monostate>(book.find_team("A")->values[tv::away_won]));
    }
}

TEST(BookUpdate, HighestAndLowestTotalsForAndAgainst) {
    records_book book;
    auto m = small_match("A", "B");
    set_totals(m, 230, 10, 231, 3);  // a chase won 3 down
    ASSERT_TRUE(save_records(book, m).ok());
    team_result_values a = *book.find_team("A");
    team_result_values b = *book.find_team("B");
    EXPECT_EQ(b[tv::high_for_runs], db::tagged_value{std::string("231")}) << "the chasing side's total as text";
    EXPECT_EQ(a[tv::high_for_runs], db::tagged_value{std::int16_t{230}}) << "the first side's as an integer";
    EXPECT_EQ(b[tv::low_for_runs], db::tagged_value{no_lowest_total}) << "3 down is not all out";
    EXPECT_EQ(a[tv::low_against_runs], db::tagged_value{no_lowest_total});
    EXPECT_EQ(a[tv::low_for_runs], db::tagged_value{std::int16_t{230}});
    EXPECT_EQ(a[tv::low_for_opponent], db::tagged_value{std::string("B")});
    EXPECT_EQ(b[tv::low_against_runs], db::tagged_value{std::int16_t{230}});
    EXPECT_EQ(b[tv::low_against_by], db::tagged_value{std::string("A")});
    EXPECT_EQ(b[tv::high_against_venue], db::tagged_value{std::string("Ground")});
    EXPECT_EQ(book.lowest_totals[0].runs, 230);
    EXPECT_EQ(book.lowest_totals[1].runs, 231) << "the chase is still offered to the lowest totals";

    // A text total is beaten by a higher integer one, and the reverse.
    auto next = small_match("B", "A");
    set_totals(next, 240, 10, 250, 10);
    ASSERT_TRUE(save_records(book, next).ok());
    EXPECT_EQ(book.find_team("B")->values[tv::high_for_runs], db::tagged_value{std::int16_t{240}});
    EXPECT_EQ(book.find_team("A")->values[tv::high_for_runs], db::tagged_value{std::string("250")});
    EXPECT_EQ(book.find_team("B")->values[tv::low_for_runs], db::tagged_value{std::int16_t{240}});
}

TEST(BookUpdate, RecordPartnershipsOneForEachWicket) {
    records_book book;
    book.record_partnerships[0] = {60, "10.0", 60, 70, 60, "X", "Y", 0, "C", "D", "Old ground"};
    book.record_partnerships[1] = {60, "10.0", 60, 70, 60, "X", "Y", 0, "C", "D", "Old ground"};
    auto m = small_match();
    auto stand = [](engine::wicket_entry& w, int runs, int balls, const char* b1, const char* b2) {
        w.stand_runs = static_cast<std::int16_t>(runs);
        w.stand_balls = static_cast<std::int16_t>(balls);
        w.batsman1 = b1;
        w.batsman2 = b2;
    };
    stand(m.fow[1], 60, 71, "B 1", "B 2");   // equal runs, more balls: replaces
    m.fow[1].overs_text = "11.5";
    stand(m.fow[2], 60, 70, "B 1", "B 3");   // equal runs and balls: does not
    stand(m.fow_1st[2], 60, 69, "A 1", "A 3");  // fewer balls: does not
    stand(m.fow[3], 5, 4, "B 4", "B 5 * ");  // an unbroken stand competes too
    stand(m.fow_1st[3], 5, 3, "A 4", "A 5");
    ASSERT_TRUE(save_records(book, m).ok());

    EXPECT_EQ(book.record_partnerships[0].batsman2, "B 2");
    EXPECT_EQ(book.record_partnerships[0].overs_text, "11.5") << "copied whole";
    EXPECT_EQ(book.record_partnerships[0].team, "B");
    EXPECT_EQ(book.record_partnerships[0].opponent, "A");
    EXPECT_EQ(book.record_partnerships[0].venue, "Ground");
    EXPECT_EQ(book.record_partnerships[1].team, "C");
    EXPECT_EQ(book.record_partnerships[2].batsman2, "B 5 * ");
    EXPECT_EQ(book.record_partnerships[3], wicket_entry{}) << "no stand for the 4th wicket";
}

TEST(BookUpdate, ATeamPlayingItselfGetsOneResultForEachSide) {
    records_book book;
    auto m = small_match("A", "A", "A");
    set_totals(m, 200, 10, 150, 10);
    ASSERT_TRUE(save_records(book, m).ok());
    ASSERT_EQ(book.teams.size(), 1u);
    EXPECT_EQ(value_number(book.teams[0][tv::home_won]), 1);
    EXPECT_EQ(value_number(book.teams[0][tv::home_lost]), 1);
}

}  // namespace
}  // namespace bail::records
