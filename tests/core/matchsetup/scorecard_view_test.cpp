/*
 * Tests the scorecard builders, which turn a match_state into display strings: scorecard_view and
 * first_innings_view for the whole card and scorecard_details and first_innings_details for one
 * batsman. caption_text handles the dismissal mark. The row vectors start at 0 while batting cards
 * start at 1, so rows[0] shows bat_card[1]. Texts keep their exact spacing, and the live card and
 * first-innings card format their extras differently.
 */
#include "core/engine/scorecard_view.h"

#include <gtest/gtest.h>

namespace bail::engine {
namespace {

// Builds a batting-card line; how_out and fielder default to empty, which these tests use for a
// batsman not out.
batting_entry bat(std::string name, int runs, int balls, std::string how_out = "", std::string fielder = "") {
    batting_entry e;
    e.name = std::move(name);
    e.runs = static_cast<std::int16_t>(runs);
    e.balls = static_cast<std::int16_t>(balls);
    e.how_out = std::move(how_out);
    e.fielder = std::move(fielder);
    return e;
}

// India batting at Eden Gardens with the openers in and every other field at its default.
match_state openers_in() {
    match_state s;
    s.batting_team_name = "India";
    s.bowling_team_name = "Kenya";
    s.match_ground.name = "Eden Gardens";
    s.bat_card[1] = bat("S Ganguly", 0, 0);
    s.bat_card[2] = bat("S Tendulkar", 0, 0);
    s.striker = 1;
    s.non_striker = 2;
    return s;
}

TEST(ScorecardView, BeforeTheFirstBall) {
    auto t = scorecard_view(openers_in());
    EXPECT_EQ(t.heading, "India");
    EXPECT_EQ(t.venue, "Eden Gardens");
    EXPECT_TRUE(t.rows[0].shown);
    EXPECT_TRUE(t.rows[1].shown);
    // Row 2 has no batsman yet, so it is hidden with empty texts; with no balls bowled the run
    // rate is empty.
    EXPECT_FALSE(t.rows[2].shown);
    EXPECT_EQ(t.rows[2].runs, "");
    EXPECT_EQ(t.rows[0].runs, "0");
    EXPECT_EQ(t.rows[0].balls, "(0)");
    EXPECT_EQ(t.rows[0].how_out, "  Not Out   ");
    EXPECT_EQ(t.rows[1].how_out, "  Not Out   ");
    EXPECT_EQ(t.summary, "(0 wickets , 0.0  Overs)");
    EXPECT_EQ(t.run_rate, "");
    EXPECT_EQ(t.extras, "Extras ( No Balls 0 Wides 0 Leg Byes 0 Byes 0 ) ");
    EXPECT_EQ(t.extras_total, "0");
    EXPECT_FALSE(t.first_innings_button);
}

TEST(ScorecardView, DuringAnInningsAndAfterTenWickets) {
    match_state s = openers_in();
    s.bat_card[1] = bat("S Ganguly", 45, 60, " c && b Odoyo");
    s.bat_card[3] = bat("R Dravid", 12, 20, " b Odoyo", " c Tikolo");
    s.striker = 3;
    s.live_runs = 120;
    s.live_wickets = 3;
    s.inns.balls = 154;
    s.inns.wides = 3;
    s.inns.no_balls = 1;
    s.inns.leg_byes = 2;
    auto t = scorecard_view(s);
    // 154 balls is 25 overs and 4 balls; the extras total is 3 + 1 + 2 = 6.
    EXPECT_EQ(t.summary, "(3 wickets , 25.4  Overs)");
    EXPECT_EQ(t.total, "120");
    EXPECT_EQ(t.run_rate, "4.68");  // 120 / 154 * 6 = 4.675...
    EXPECT_EQ(t.rows[0].how_out, " c && b Odoyo");  // out: no mark
    // Only the " c && b " mark becomes a single ampersand; a name's && is left as written, as the
    // next lines show.
    EXPECT_EQ(caption_text(t.rows[0].how_out), " c & b Odoyo");
    // Only the mark reads with one ampersand; names keep theirs.
    EXPECT_EQ(caption_text(" c && b Y.R.J&&agtiani"), " c & b Y.R.J&&agtiani");
    EXPECT_EQ(caption_text("A&&B  c && b C  12 (20)."), "A&&B  c & b C  12 (20).");
    EXPECT_EQ(caption_text("Y.R.J&&agtiani"), "Y.R.J&&agtiani");
    EXPECT_EQ(t.rows[2].how_out, " b Odoyo");  // the striker is out here and keeps his dismissal
    // Row 1, the non-striker, has an empty how_out and reads as not out.
    EXPECT_EQ(t.rows[1].how_out, "  Not Out   ");
    EXPECT_EQ(t.extras, "Extras ( No Balls 1 Wides 3 Leg Byes 2 Byes 0 ) ");
    EXPECT_EQ(t.extras_total, "6");

    // 270 runs in 240 balls is a run rate of 6.75; 300 runs gives 7.5, shown without a trailing
    // zero.
    s.inns.balls = 240;
    s.live_runs = 270;
    EXPECT_EQ(scorecard_view(s).run_rate, "6.75");
    s.live_runs = 300;
    EXPECT_EQ(scorecard_view(s).run_rate, "7.5");
}

// In the second innings the first-innings card is headed by the bowling side, the side that batted
// first.
TEST(ScorecardView, FirstInningsCardInTheSecondInnings) {
    match_state s;
    s.innings = 2;
    s.bowling_team_name = "India";
    s.batting_team_name = "Kenya";
    s.match_ground.name = "Nairobi Gymkhana";
    s.bat_card_1st[1] = bat("S Ganguly", 102, 110, "not out");
    s.bat_card_1st[2] = bat("S Tendulkar", 7, 9, " b Odoyo");
    // 300 balls makes 50.0 overs; 251 / 300 * 6 = 5.02. The extras of 2, 5, 4 and 1 make 12.
    s.first_inns = {251, 300, 1, 2, 5, 1, 4};
    auto t = first_innings_view(s);
    EXPECT_EQ(t.heading, "India");
    EXPECT_EQ(t.total, "251");
    // The first-innings summary starts with a space, and its extras text puts commas where the
    // live card does not.
    EXPECT_EQ(t.summary, " (1 wickets , 50.0  Overs)");
    EXPECT_EQ(t.run_rate, "5.02");
    EXPECT_EQ(t.rows[0].how_out, "not out");
    EXPECT_EQ(t.extras, "Extras ( No Balls 2,Wides 5 Leg Byes 4,Byes 1 ) ");
    EXPECT_EQ(t.extras_total, "12");
    EXPECT_TRUE(scorecard_view(s).first_innings_button);
}

TEST(ScorecardView, BatsmanDetailsLines) {
    match_state s = openers_in();
    s.bat_card[1] = bat("S Ganguly", 45, 60, " c && b Odoyo");
    s.bat_card[1].fours = 6;
    s.bat_card[3] = bat("R Dravid", 12, 20, " b Odoyo");
    s.bat_card[4] = bat("V Sehwag", 0, 0);
    s.striker = 4;
    s.non_striker = 2;
    // The strike rate is runs per hundred balls: 45 / 60 * 100 = 75.
    EXPECT_EQ(scorecard_details(s, 1).line, "S Ganguly   c && b Odoyo  45 (60).");
    EXPECT_EQ(scorecard_details(s, 1).strike_rate, "75");
    EXPECT_EQ(scorecard_details(s, 1).fours, "6");
    EXPECT_EQ(scorecard_details(s, 3).line, "R Dravid   b Odoyo  12 (20).");
    // A batsman with no balls faced gets an empty strike rate instead of a division by zero.
    EXPECT_EQ(scorecard_details(s, 4).line, "V Sehwag  Not Out         0 (0).");
    EXPECT_EQ(scorecard_details(s, 4).strike_rate, "");

    s.bat_card_1st[2] = bat("S Tendulkar", 33, 30, "not out");
    // The first-innings "not out" text still renders as Not Out; 33 / 30 * 100 = 110.
    EXPECT_EQ(first_innings_details(s, 2).line, "S Tendulkar  Not Out         33 (30).");
    EXPECT_EQ(first_innings_details(s, 2).strike_rate, "110");
}

}  // namespace
}  // namespace bail::engine
