/*
 * Tests record_wicket_fall and choose_dismissal with N.Third on strike, N.Fourth at the other end
 * and S.Ninth bowling. Each dismissal case scripts draws at the middle of a band, so the floors in
 * the field comment land on the intended d and r. Each case also checks that choose_dismissal
 * never reseeds the source.
 */
#include "core/engine/wickets.h"

#include <gtest/gtest.h>

#include "test_sides.h"

namespace bail::engine {
namespace {

// The sides come from set_up_match, so S.Keeper at 6 is the bowling side's keeper unless a case
// changes it.
match_state at_the_crease() {
    match_state s;
    testing::set_up_match(s);
    s.striker = 3;
    s.non_striker = 4;
    s.bowler = 9;  // S.Ninth, a fast bowler
    return s;
}

TEST(WicketFall, FirstWicketAndAWicketOnTheNextBall) {
    match_state s = at_the_crease();
    s.live_runs = 23;
    s.live_wickets = 1;
    // The wicket falls on the next ball, 32; that is 5 overs and 2 balls, hence "5.2". Being the
    // first wicket, the stand covers all 23 runs and all 32 balls.
    s.inns.balls = 31;
    record_wicket_fall(s);
    const wicket_entry& first = s.fow[1];
    EXPECT_EQ(first.score, 23);
    EXPECT_EQ(first.stand_runs, 23);
    EXPECT_EQ(first.balls_at_fall, 32);
    EXPECT_EQ(first.stand_balls, 32);
    EXPECT_EQ(first.overs_text, "5.2");
    EXPECT_EQ(first.batsman1, "N.Fourth");
    EXPECT_EQ(first.batsman2, "N.Third");
    EXPECT_EQ(first.reserved, 0);

    // Another wicket on the very next ball with no runs added: the stand is 33 - 32 = 1 ball and 0
    // runs, and slot 0 is never written.
    s.live_wickets = 2;
    s.inns.balls = 32;
    record_wicket_fall(s);
    EXPECT_EQ(s.fow[2].stand_runs, 0);
    EXPECT_EQ(s.fow[2].stand_balls, 1);
    EXPECT_EQ(s.fow[0], wicket_entry{});
}

struct DismissalCase {
    double u, u2;  // d = floor(110 u) + 1; r = floor(11 u2) + 1
    const char* bowl_type;
    bool keeper;
    const char* how_out;
    const char* fielder;
    bool run_out;
};

TEST(Dismissal, TheBandsAndTheirTexts) {
    // For example, d(12) = 11.5/110, so floor(110 u) = 11 and d = 12; r works the same way with 11
    // bands.
    auto d = [](int value) { return (value - 0.5) / 110.0; };
    auto r = [](int value) { return (value - 0.5) / 11.0; };
    const DismissalCase cases[] = {
        {d(1), 0, "Fast Bowler", true, " b S.Ninth", "", false},
        {d(11), 0, "Fast Bowler", true, " b S.Ninth", "", false},
        {d(12), 0, "Fast Bowler", true, " b S.Ninth", " c S.Keeper", false},
        {d(30), 0, "Fast Bowler", false, " b S.Ninth", "", false},  // no keeper: fielder not written
        {d(31), r(9), "Fast Bowler", true, " run out (S.Ninth)", "", true},
        {d(40), r(1), "Fast Bowler", true, " run out (S.Opener)", "", true},
        {d(41), 0, "Spinner", true, " b S.Ninth", " st S.Keeper", false},
        {d(45), 0, "Fast Bowler", true, " b S.Ninth", " c S.Keeper", false},
        {d(45), 0, "spinner", true, " b S.Ninth", " c S.Keeper", false},  // exact, case-sensitive
        {d(46), r(9), "Fast Bowler", true, " c && b S.Ninth", "", false},
        {d(100), r(11), "Fast Bowler", true, " b S.Ninth", " c S.Last", false},
        {d(101), 0, "Fast Bowler", true, " lbw S.Ninth", "", false},
        {d(110), 0, "Fast Bowler", true, " lbw S.Ninth", "", false},
    };
    // In these cases, bowled is 1–11; a keeper's catch is 12–30, with no fielder if there is no
    // keeper; run out is 31–40 by fielder r. A stumping needs exactly "Spinner" at 41–45; another
    // fielder's catch is 46–100, written as "c && b" when r is the bowler; lbw is 101–110.
    for (const DismissalCase& c : cases) {
        match_state s = at_the_crease();
        s.bowling_side[9].bowl_type = c.bowl_type;
        s.bowling_side[6].keeper = c.keeper;
        auto random = random_source::scripted({c.u, c.u2});
        bool run_out = false;
        choose_dismissal(s, random, run_out);
        EXPECT_EQ(s.bat_card[3].how_out, c.how_out) << c.u * 110;
        EXPECT_EQ(s.bat_card[3].fielder, c.fielder) << c.u * 110;
        EXPECT_EQ(run_out, c.run_out) << c.u * 110;
        EXPECT_EQ(random.reseeds(), 0u);
    }
}

TEST(Dismissal, TheLastOfSeveralKeepersTakesTheCatch) {
    match_state s = at_the_crease();
    s.bowling_side[2].keeper = true;  // and S.Keeper at 6
    // 15.5/110 gives d = 16, in the keeper's catch band, with keepers at both 2 and 6.
    auto random = random_source::scripted({15.5 / 110});
    bool run_out = false;
    choose_dismissal(s, random, run_out);
    EXPECT_EQ(s.bat_card[3].fielder, " c S.Keeper");
}

TEST(Dismissal, RunOutIsNeverSetBackToFalse) {
    match_state s = at_the_crease();
    // A draw of 0 gives d = 1, a bowled dismissal; the flag passed in as true stays true.
    auto random = random_source::scripted({0.0});
    bool run_out = true;
    choose_dismissal(s, random, run_out);
    EXPECT_TRUE(run_out);
}

}  // namespace
}  // namespace bail::engine
