/*
 * Checks the rows the scorecard reports build: bowling-card rows with overs, maidens, runs,
 * wickets and runs per over, and partnership rows for the innings in play and for the first
 * innings. The starting states come from first_innings_in_play and second_innings_in_play, which
 * the tests then adjust. The partnership functions also write each fall's overs text back into the
 * state's fall-of-wicket entries, and the tests check those entries afterwards.
 */
#include "core/reports/cards.h"

#include <gtest/gtest.h>

#include "report_fixtures.h"

namespace bail::reports {
namespace {

using namespace testing;

TEST(BowlingCard, RowsInTheOrderOfTheSide) {
    engine::bowling_card card;
    for (int i = 1; i <= 11; ++i) card[i].name = "P" + std::to_string(i);
    // Judging by the expected rows, the arguments are line, balls, maidens, runs and wickets. For
    // example, 59 balls is printed as 9.5 overs.
    bowl(card, 3, 59, 1, 47, 2);
    bowl(card, 7, 60, 0, 36, 0);
    bowl(card, 1, 1, 0, 0, 0);
    const auto rows = bowling_card_rows(card);

    struct Case {
        int line;
        const char *overs, *maidens, *runs, *wickets, *rpo;
    };
    // The rate rounds to two decimals and drops trailing zeros, giving 3.6 and 0. A line whose
    // bowler has not bowled shows only the name.
    const Case cases[] = {
        {3, "9.5", "1", "47", "2", "4.78"},  // 47 / 59 * 6 = 4.779...
        {7, "10.0", "0", "36", "0", "3.6"},
        {1, "0.1", "0", "0", "0", "0"},
        {2, "", "", "", "", ""},  // has not bowled: only his name
    };
    for (const Case& c : cases) {
        const bowling_card_row& r = rows[static_cast<std::size_t>(c.line - 1)];
        EXPECT_EQ(r.name, "P" + std::to_string(c.line));
        EXPECT_EQ(r.overs, c.overs) << c.line;
        EXPECT_EQ(r.maidens, c.maidens) << c.line;
        EXPECT_EQ(r.runs, c.runs) << c.line;
        EXPECT_EQ(r.wickets, c.wickets) << c.line;
        EXPECT_EQ(r.rpo, c.rpo) << c.line;
    }
}

// Before the first wicket, only row 1 names batsmen. Its stand carries the not-out star and the
// balls in brackets, and it has no score because no wicket has fallen yet.
TEST(Partnerships, BeforeTheFirstWicket) {
    engine::match_state s = first_innings_in_play();
    s.fow = {};
    s.live_wickets = 0;
    s.live_runs = 23;
    s.inns.balls = 31;
    // Striker 2 with non-striker 1 still lists batsman 1 first, because names go in batting order.
    s.striker = 2;
    s.non_striker = 1;
    const partnership_rows rows = partnership_rows_in_play(s);
    EXPECT_EQ(rows[0].wicket, "1");
    EXPECT_EQ(rows[0].batsmen, "S Ganguly  &  S Tendulkar");  // lower batting position first
    EXPECT_EQ(rows[0].stand, "23*  (31)");
    EXPECT_TRUE(rows[0].names_shown);
    EXPECT_FALSE(rows[0].score_shown);
    for (int i = 1; i < 10; ++i) {
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].wicket, std::to_string(i + 1));
        EXPECT_FALSE(rows[static_cast<std::size_t>(i)].names_shown);
        EXPECT_FALSE(rows[static_cast<std::size_t>(i)].score_shown);
    }
}

TEST(Partnerships, WicketsDownAndTheStandStillGoing) {
    engine::match_state s = first_innings_in_play();
    // Wicket 3 fell at 87 after 120 balls, which row 3 shows as 20.0 overs. The stand still going
    // in row 4 is 95 - 87 = 8 runs from 130 - 120 = 10 balls.
    fall(s.fow, 3, 87, 120, 16, 19, "R Dravid", "Y Singh");
    s.live_wickets = 3;
    s.live_runs = 95;
    s.inns.balls = 130;
    const partnership_rows rows = partnership_rows_in_play(s);
    EXPECT_EQ(rows[0].batsmen, "S Tendulkar  &  S Ganguly");
    EXPECT_EQ(rows[0].stand, "40 (49)");
    EXPECT_EQ(rows[0].score, "40");
    EXPECT_EQ(rows[0].overs, "8.1");
    EXPECT_EQ(rows[2].score, "87");
    EXPECT_EQ(rows[2].overs, "20.0");
    EXPECT_TRUE(rows[2].score_shown);
    // Row 4: the batsmen in (3 and 4), 95 - 87 runs from 130 - 120 balls.
    EXPECT_EQ(rows[3].batsmen, "R Dravid  &  VVS Laxman");
    EXPECT_EQ(rows[3].stand, "8*  (10)");
    EXPECT_TRUE(rows[3].names_shown);
    EXPECT_FALSE(rows[3].score_shown);
    EXPECT_FALSE(rows[4].names_shown);

    // The window writes the overs at every fall into the match state.
    EXPECT_EQ(s.fow[3].overs_text, "20.0");
    EXPECT_EQ(s.fow[1].overs_text, "8.1");
    // Entries for wickets not yet fallen get "0.0". Entry 0 marks the start of the innings and is
    // left empty.
    EXPECT_EQ(s.fow[4].overs_text, "0.0");
    EXPECT_EQ(s.fow[10].overs_text, "0.0");
    EXPECT_EQ(s.fow[0].overs_text, "");  // the start of the innings is no wicket
}

TEST(Partnerships, NoStandAfterTenWickets) {
    engine::match_state s = second_innings_in_play();
    // With the first innings' ten falls copied in and ten wickets down, there is no unbroken
    // stand, so no row carries a star.
    s.fow = s.fow_1st;
    s.live_wickets = 10;
    const partnership_rows rows = partnership_rows_in_play(s);
    EXPECT_EQ(rows[9].batsmen, "A Nehra  &  Z Khan");
    EXPECT_EQ(rows[9].stand, "3 (6)");
    EXPECT_TRUE(rows[9].score_shown);
    for (const partnership_row& r : rows) EXPECT_EQ(r.stand.find('*'), std::string::npos);
}

TEST(Partnerships, FirstInningsUnbrokenStandHasNoScoreOrOvers) {
    engine::match_state s = second_innings_in_play();
    // A first innings that ended at fifty overs with six wickets down: the
    // innings change stored the stand of the two not out as entry 7.
    for (int w = 7; w <= 10; ++w) s.fow_1st[static_cast<std::size_t>(w)] = {};
    // Entry 7 has a score and balls of 0, so its row shows the stand without a score or overs. Its
    // overs text still becomes "0.0".
    fall(s.fow_1st, 7, 0, 0, 61, 78, "R Dravid", "A Kumble * ");
    const partnership_rows rows = partnership_rows_first_innings(s);
    EXPECT_EQ(rows[5].score, "170");
    EXPECT_EQ(rows[5].overs, "37.0");
    EXPECT_EQ(rows[6].batsmen, "R Dravid  &  A Kumble * ");
    EXPECT_EQ(rows[6].stand, "61 (78)");
    EXPECT_TRUE(rows[6].names_shown);
    EXPECT_EQ(rows[6].score, "");
    EXPECT_EQ(rows[6].overs, "");
    EXPECT_FALSE(rows[7].names_shown);
    EXPECT_EQ(s.fow_1st[6].overs_text, "37.0");
    EXPECT_EQ(s.fow_1st[7].overs_text, "0.0");
}

}  // namespace
}  // namespace bail::reports
