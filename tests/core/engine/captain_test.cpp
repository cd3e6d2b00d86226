/*
 * Drives the computer captain's decisions on small hand-built states: the batting order after a
 * wicket, the batting and bowling aggression levels, the ranking and choice of opening bowlers,
 * bowling changes at an over end, and the toss. Random choices come from random_source::scripted,
 * so each expected result follows from the listed draws, and several tests check that a decision
 * reseeds its source exactly once. Bowling changes run through a match_context built from the
 * state, the source and a scripted_host, whose recorded announcements show what a person would be
 * told.
 */
#include "core/engine/captain.h"

#include <gtest/gtest.h>

#include "core/engine/over.h"
#include "scripted_host.h"
#include "test_sides.h"

namespace bail::engine {
namespace {

using testing::player;

// With positions 1 and 2 at the crease, the best middle-order average, Five at 45, moves up to
// position 3. The batsmen it passes each drop one place, and last_batsman_in becomes 2.
TEST(CpuNextBatsman, TheBestMiddleOrderBatsmanMovesUp) {
    match_state s;
    s.batting_side[1] = player("One", 40, 0, 0, "RH Opener", "");
    s.batting_side[2] = player("Two", 40, 0, 0, "RH Opener", "");
    s.batting_side[3] = player("Three", 30, 0, 0, "RH Middle Order", "");
    s.batting_side[4] = player("Four", 15, 0, 0, "RH Lower Order", "");
    s.batting_side[5] = player("Five", 45, 0, 0, "LH Middle Order", "");
    for (int i = 6; i <= 11; ++i) s.batting_side[i] = player("L" + std::to_string(i), 10, 0, 0, "RH Lower Order", "");
    s.striker = 1;
    s.non_striker = 2;
    cpu_next_batsman(s);
    EXPECT_EQ(s.last_batsman_in, 2);
    EXPECT_EQ(s.batting_side[3].name, "Five");
    EXPECT_EQ(s.batting_side[4].name, "Three");
    EXPECT_EQ(s.batting_side[5].name, "Four");
    EXPECT_EQ(s.batting_side[6].name, "L6");
}

TEST(CpuNextBatsman, OpenersFirstThenTheBestAverages) {
    match_state s;
    const char* roles[] = {"RH Middle Order", "RH Lower Order", "LH Opener", "RH Middle Order", "RH Opener",
                           "RH Lower Order", "RH Middle Order", "RH Lower Order", "RH Lower Order",
                           "RH Lower Order", "RH Lower Order"};
    // Player Pi averages 10 + i, so a higher index always means a better average.
    for (int i = 1; i <= 11; ++i) s.batting_side[i] = player("P" + std::to_string(i), 10 + i, 0, 0, roles[i - 1], "");
    cpu_next_batsman(s);  // both positions 0: the first opener anywhere
    EXPECT_EQ(s.batting_side[1].name, "P3");
    s.striker = 1;
    cpu_next_batsman(s);
    EXPECT_EQ(s.batting_side[2].name, "P5");
    s.non_striker = 2;
    cpu_next_batsman(s);  // no opener left: best middle order (P7, average 17)
    EXPECT_EQ(s.batting_side[3].name, "P7");

    // No openers at all: the two best middle-order averages, equal ones by order.
    match_state t;
    // Q4 and Q6 both average 30, so the tie goes to the earlier position.
    for (int i = 1; i <= 11; ++i) t.batting_side[i] = player("Q" + std::to_string(i), i == 4 || i == 6 ? 30 : 5, 0, 0, "RH Middle Order", "");
    cpu_next_batsman(t);
    EXPECT_EQ(t.batting_side[1].name, "Q4");
    // Nobody qualifies (averages 0): the order stays.
    match_state u;
    for (int i = 1; i <= 11; ++i) u.batting_side[i] = player("Z" + std::to_string(i), 0, 0, 0, "RH Lower Order", "");
    cpu_next_batsman(u);
    EXPECT_EQ(u.batting_side[1].name, "Z1");
}

// Both openers average 40 and bowler 1 has strike rate 30; the batting-level tests start from
// these figures.
match_state batting_levels_state() {
    match_state s;
    testing::set_up_match(s);
    s.striker = 1;
    s.non_striker = 2;
    s.bowler = 1;
    s.batting_side[1].bat_avg = 40;
    s.batting_side[2].bat_avg = 40;
    s.bowling_side[1].bowl_sr = 30;
    return s;
}

TEST(CpuBattingAggression, TheExamplesOfTheFormula) {
    // Before the first legal ball: base 2, Round(2 + 0.01 - 0.125 + 0.3) = 2.
    match_state s = batting_levels_state();
    cpu_batting_aggression(s);
    EXPECT_EQ(s.bat_aggression, (std::array<std::int16_t, 2>{2, 2}));

    // First innings after 60 balls, 50 runs, 1 wicket: base 3; 30 off 35,
    // average 35, against strike rate 32 gives Round(3.962) = 4.
    s.inns.balls = 60;
    s.live_runs = 50;
    s.live_wickets = 1;
    EXPECT_EQ(batting_base(s), 3);
    s.bat_card[1].runs = 30;
    s.bat_card[1].balls = 35;
    s.batting_side[1].bat_avg = 35;
    s.bowling_side[1].bowl_sr = 32;
    EXPECT_EQ(batting_level(s, batting_base(s), 1), 4);

    // Second innings, P = 246 after 120 balls and 2 wickets: base 82, level 5.
    s.innings = 2;
    s.first_inns.runs = 200;
    s.first_inns_projection = 246;
    s.inns.balls = 120;
    s.live_wickets = 2;
    EXPECT_EQ(batting_base(s), 82);
    // Both batsmen reach level 5 from base 82, so both slots hold 5.
    cpu_batting_aggression(s);
    EXPECT_EQ(s.bat_aggression, (std::array<std::int16_t, 2>{5, 5}));
    // Where the panel showed "-", the projection reads 300.
    s.first_inns_projection.reset();
    EXPECT_EQ(projection_value(s), 300);
}

TEST(CpuBattingAggression, LevelsAreClampedAndSlotZeroIsTheLowerPosition) {
    match_state s = batting_levels_state();
    // The striker holds position 4, above the non-striker at 3, so slot 1 gets the striker and
    // slot 0 the non-striker. Both results sit at the ends of the 1 to 5 range.
    s.striker = 4;
    s.non_striker = 3;
    s.bat_card[4].runs = 150;  // set in: a high level
    s.bat_card[4].balls = 100;
    s.batting_side[3].bat_avg = 1;  // 5 / a = 5: a low level
    cpu_batting_aggression(s);
    EXPECT_EQ(s.bat_aggression[0], 1);  // position 3
    EXPECT_EQ(s.bat_aggression[1], 5);  // position 4, the striker
}

TEST(CpuBowlingLevel, TheExampleOfTheFormula) {
    match_state s;
    testing::set_up_match(s);
    s.inns.balls = 60;
    s.live_runs = 50;
    s.live_wickets = 1;
    s.striker = 1;
    s.non_striker = 2;
    s.bowler = 3;
    s.bat_card[1] = testing::line("a", 30, 35);
    s.bat_card[2] = testing::line("b", 10, 20);
    s.batting_side[1].bat_avg = 35;
    s.batting_side[2].bat_avg = 28;
    s.bowling_side[3].bowl_sr = 32;
    s.bowl_card[3].wickets = 1;
    EXPECT_EQ(bowling_level(s), 2);
    // Defending a total the base is far below 1: level 1.
    s.innings = 2;
    s.first_inns.runs = 240;
    s.first_inns_projection = 246;
    s.inns.balls = 120;
    s.live_wickets = 2;
    EXPECT_EQ(bowling_level(s), 1);
}

// Candidate i gets strike rate 20 + 2i, from 22 for the first to 42 for the last, and runs per
// over 4.5. Only the bowling types vary between callers.
match_state ranking_state(const std::array<const char*, 11>& types) {
    match_state s;
    testing::set_up_match(s);
    for (int i = 1; i <= 11; ++i) {
        s.bowling_side[i].bowl_type = types[static_cast<std::size_t>(i - 1)];
        s.bowling_side[i].bowl_sr = static_cast<float>(20 + 2 * i);  // lower index ranks better
        s.bowling_side[i].bowl_rpo = 4.5f;
    }
    return s;
}

TEST(CpuOpeningBowlers, FastBowlersFirstThenMediumPacersThenTheRanking) {
    struct Case {
        std::array<const char*, 11> types;
        int bowler, next_bowler;
    };
    const char* S = "Spinner";
    const char* F = "Fast Bowler";
    const char* M = "Medium Pacer";
    const Case cases[] = {
        {{S, M, S, F, S, F, S, S, S, S, S}, 4, 6},
        {{S, M, S, F, S, S, S, S, S, S, S}, 4, 2},  // one fast bowler: then the first medium pacer
        {{S, S, S, F, S, S, S, S, S, S, S}, 4, 2},  // then candidate 2
        {{F, S, S, S, S, S, S, S, S, S, S}, 1, 2},
        {{S, F, S, S, S, S, S, S, S, S, S}, 2, 1},  // the fast bowler is candidate 2: candidate 1
        {{S, S, S, S, S, S, S, S, S, S, S}, 1, 2},
    };
    for (const Case& c : cases) {
        match_state s = ranking_state(c.types);
        auto random = random_source::scripted({0.5});  // k = 0
        cpu_opening_bowlers(s, random);
        // cpu_opening_bowlers writes both bowler and next_bowler, and the two must always differ.
        EXPECT_EQ(s.bowler, c.bowler);
        EXPECT_EQ(s.next_bowler, c.next_bowler);
        EXPECT_NE(s.bowler, s.next_bowler);
        EXPECT_EQ(random.reseeds(), 1u);
    }
}

TEST(CpuOpeningBowlers, RankingByRunsPerOverWeightedNineTimes) {
    match_state s = ranking_state({"Spinner", "Spinner", "Spinner", "Spinner", "Spinner", "Spinner", "Spinner",
                                   "Spinner", "Spinner", "Spinner", "Spinner"});
    // Candidate 11: rpo 2, key (36 + 32) / 2 = 34; candidate 1: 4.5 rounds
    // to 4 (halves to even), key (72 + 12) / 2 = 42.
    s.bowling_side[11].bowl_rpo = 2.4f;
    auto random = random_source::scripted({0.0});  // k = -10 for everybody
    cpu_opening_bowlers(s, random);
    // bowler_candidates is read from index 1, the top of the ranking. Each entry holds the side
    // index, the rounded runs per over and the rating.
    const auto& c = s.cpu.bowler_candidates;
    EXPECT_EQ(c[1].side_index, 11);
    EXPECT_EQ(c[1].rpo, 2);
    EXPECT_DOUBLE_EQ(c[1].rating, 42 - 10);
    EXPECT_EQ(c[2].side_index, 1);
    EXPECT_EQ(c[2].rpo, 4);
}

// One over-end scenario for cpu_bowling_change. The outgoing bowler, side index 9, gets these
// figures and this type, and replaced says whether another bowler must take his next over.
struct ChangeCase {
    int balls;          // of the innings at the over end
    int b, r, w;        // the outgoing bowler's figures
    const char* type;   // his type
    bool replaced;
};

TEST(CpuBowlingChange, ThePhasesAndTheirThresholds) {
    const ChangeCase cases[] = {
        {30, 30, 25, 0, "Fast Bowler", true},     // phase 1: 5 + 2.5 = 7.5 > 7
        {30, 30, 20, 0, "Fast Bowler", false},    // exactly 7 stays
        {30, 24, 40, 0, "Fast Bowler", false},    // b <= 24: -5 + 5 = 0
        {72, 30, 60, 0, "Fast Bowler", false},    // over 12: no phase
        {114, 54, 2, 0, "Spinner", true},         // phase 2: 5.4 + 0.148 > 5.5
        {114, 54, 40, 3, "Spinner", false},       // 5.363 stays
        {120, 60, 40, 3, "Spinner", true},        // the quota test
        {180, 60, 80, 0, "Spinner", false},       // over 30: no phase, not even the quota
        {204, 48, 40, 0, "Spinner", false},       // phase 3: 5 is not above 6
        {204, 48, 49, 0, "Spinner", true},        // 6.125 > 6
        {270, 30, 10, 2, "Medium Pacer", true},   // phase 4: a medium pacer always goes
        {270, 30, 40, 0, "Fast Bowler", true},    // 8 > 7
        {270, 30, 30, 0, "Fast Bowler", false},   // 6
    };
    for (const ChangeCase& c : cases) {
        match_state s;
        // Each case rebuilds the state. The innings total of 100 and current bowler 10 stay fixed,
        // so only the ball count and the outgoing bowler's figures and type move the decision.
        testing::set_up_match(s, true, true);
        s.innings = 1;
        s.inns.balls = static_cast<std::int16_t>(c.balls);
        s.live_runs = 100;
        s.striker = 1;
        s.non_striker = 2;
        s.bowler = 10;
        s.next_bowler = 9;
        s.bowling_side[9].bowl_type = c.type;
        s.bowl_card[9] = {"S.Ninth", static_cast<std::int16_t>(c.b), 0, static_cast<std::int16_t>(c.r),
                          static_cast<std::int16_t>(c.w)};
        s.cpu.opening_bowlers = {10, 9};
        auto random = random_source::scripted({0.5});
        // This call fills the candidate ranking that the change picks from. Because it also sets
        // both bowlers, they are put back to 10 and 9 afterwards.
        cpu_opening_bowlers(s, random);
        s.bowler = 10;
        s.next_bowler = 9;
        testing::scripted_host host;
        match_context ctx{s, random, host};
        cpu_bowling_change(ctx);
        EXPECT_EQ(s.next_bowler != 9, c.replaced) << "balls " << c.balls << " r " << c.r;
        EXPECT_EQ(s.cpu.change_pending, c.replaced);
        // A replacement must not be bowler 10, who bowls the coming over, and must have bowled at
        // most 54 balls.
        if (c.replaced) {
            EXPECT_NE(s.next_bowler, 10);
            EXPECT_LE(s.bowl_card[s.next_bowler].balls, 54);
        }
        // Whatever the decision, the bowling level stays inside 1 to 5.
        EXPECT_GE(s.bowl_aggression[0], 1);
        EXPECT_LE(s.bowl_aggression[0], 5);
    }
}

TEST(CpuBowlingChange, OpeningBowlersSitOutPhasesTwoAndThree) {
    match_state s;
    testing::set_up_match(s);
    auto random = random_source::scripted({0.5});
    cpu_opening_bowlers(s, random);
    const int first = s.bowler, second = s.next_bowler;
    for (int phase_balls : {100, 200, 270}) {
        // The cards are cleared on each pass so no bowler is held back by balls already bowled,
        // and the opening pair is set again before each search.
        s.bowl_card = {};
        s.cpu.opening_bowlers = {static_cast<std::int16_t>(first), static_cast<std::int16_t>(second)};
        const int picked = find_bowler(s, phase_balls == 270 ? "Fast Bowler" : "",
                                       phase_balls == 270 ? "Medium Pacer" : "", 3, 4, 0, 54,
                                       phase_balls == 270 ? -1 : first, phase_balls == 270 ? -1 : second);
        // The 270-ball search asks for fast bowlers and medium pacers with no exclusions, so one
        // of the two best-ranked openers comes back. The other searches pass both openers as
        // exclusions.
        if (phase_balls == 270)
            EXPECT_TRUE(picked == first || picked == second);  // the best fast bowlers again
        else
            EXPECT_TRUE(picked != first && picked != second);
    }
}

TEST(CpuBowlingChange, APendingChangeIsAnnouncedAtTheNextOverEndOnlyToAPerson) {
    // The announcement reaches the host only when the person bats; in both cases the pending
    // change is cleared.
    for (bool person_bats : {true, false}) {
        match_state s;
        testing::set_up_match(s, !person_bats, true);
        s.striker = 1;
        s.non_striker = 2;
        s.bowler = 10;
        s.next_bowler = 9;
        s.inns.balls = 36;
        s.cpu.change_pending = true;
        s.cpu.replaced_bowler = 9;
        s.cpu.new_bowler = 8;
        auto random = random_source::scripted({});
        testing::scripted_host host;
        match_context ctx{s, random, host};
        cpu_bowling_change(ctx);
        if (person_bats) {
            ASSERT_EQ(host.announcements.size(), 1u);
            EXPECT_EQ(host.announcements[0].text, "S.Ninth has been replaced by S.Eighth .");
            EXPECT_EQ(host.announcements[0].title, "Bowler Change");
        } else {
            EXPECT_TRUE(host.announcements.empty());
        }
        EXPECT_FALSE(s.cpu.change_pending);
    }
    // At the first over end of an innings a left-over change goes silently.
    match_state s;
    testing::set_up_match(s, false, true);
    s.striker = 1;
    s.non_striker = 2;
    s.bowler = 10;
    s.next_bowler = 9;
    // At six balls the change is dropped without an announcement, and bowlers 10 and 9 are stored
    // as the opening pair.
    s.inns.balls = 6;
    s.cpu.change_pending = true;
    s.cpu.replaced_bowler = 9;
    s.cpu.new_bowler = 8;
    auto random = random_source::scripted({});
    testing::scripted_host host;
    match_context ctx{s, random, host};
    cpu_bowling_change(ctx);
    EXPECT_TRUE(host.announcements.empty());
    EXPECT_EQ(s.cpu.opening_bowlers, (std::array<std::int16_t, 2>{10, 9}));
}

TEST(CpuToss, WhoWinsAndWhatTheyChoose) {
    match_state s;
    s.batting_team_name = "Computer XI";
    s.bowling_team_name = "People XI";
    struct Case {
        double t, c;
        bool won, bats, bat_enabled, bowl_enabled;
        const char* message;
    };
    // The first draw decides the toss: 0.2 wins it for the computer and 0.7 loses it. The second
    // decides bat at 0.7 or field at 0.3. The enabled flags leave open only the choice the
    // computer did not take, and both stay open when the person wins.
    const Case cases[] = {
        {0.2, 0.7, true, true, false, true, "Computer XI have won the toss.They have elected to bat first."},
        {0.2, 0.3, true, false, true, false, "Computer XI have won the toss.They have elected to field first."},
        {0.7, 0.0, false, false, true, true, "People XI have won the toss."},
    };
    for (const Case& c : cases) {
        auto random = random_source::scripted({c.t, c.c});
        const toss_setup t = cpu_toss(s, random);
        EXPECT_EQ(t.computer_won, c.won);
        EXPECT_EQ(t.computer_bats, c.bats);
        EXPECT_EQ(t.bat_enabled, c.bat_enabled);
        EXPECT_EQ(t.bowl_enabled, c.bowl_enabled);
        EXPECT_EQ(t.message, c.message);
        EXPECT_EQ(t.person_side, "People XI");
        EXPECT_EQ(t.computer_side, "Computer XI");
        // Whoever wins, the toss reseeds the source exactly once.
        EXPECT_EQ(random.reseeds(), 1u);
    }
}

}  // namespace
}  // namespace bail::engine
