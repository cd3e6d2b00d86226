/*
 * Checks the ball engine against a hand-worked match state. compute_ball_bands turns the
 * striker's, bowler's and conditions' figures into balls per wicket, runs per over and ten band
 * widths, and outcome_for maps a draw R from 1 to 1000 onto an outcome code by walking those
 * bands. ball_outcome must give the same code as the full bands, bowl_ball draws R from a
 * random_source and stores the code in ball_result, and score_ball books that code onto the cards.
 * Every test copies worked_example and changes only the fields under test.
 */
#include "core/engine/ball.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/engine/fast_round.h"
#include "core/util/rounding.h"
#include "test_sides.h"

namespace bail::engine {
namespace {

// The worked example: bat_avg 40, bowl_sr 36, bowl_rpo 4.5, all conditions
// 2, both levels 3, settled value 0.
match_state worked_example() {
    // Player arrays and the striker, non-striker and bowler fields are 1-based indexes. Striker 1
    // holds the lower position, so his batting level sits in slot 0 of bat_aggression.
    match_state s;
    s.batting_side[1] = testing::player("Bat", 40, 0, 0, "RH Opener", "");
    s.batting_side[2] = testing::player("Partner", 30, 0, 0, "RH Opener", "");
    s.bowling_side[1] = testing::player("Bowler", 10, 36, 4.5f, "RH Lower Order", "Fast Bowler");
    s.match_ground.pitch = 2;
    s.match_ground.bounce = 2;
    s.weather = 2;
    s.outfield = 2;
    s.striker = 1;
    s.non_striker = 2;
    s.bowler = 1;
    s.bat_aggression = {3, 3};
    s.bowl_aggression = {3, 3};
    return s;
}

// The widths add up to 494, so any R from 495 to 1000 falls past every band and gives code 0, a
// dot.
TEST(BallBands, WorkedExampleWidths) {
    const ball_bands b = compute_ball_bands(worked_example());
    EXPECT_DOUBLE_EQ(b.bpw, 43.5);
    EXPECT_NEAR(b.rpo, 4.6029, 1e-4);
    EXPECT_EQ(b.widths, (std::array<int, 10>{23, 292, 71, 18, 58, 7, 8, 9, 5, 3}));
}

TEST(BallBands, EveryEdgeOfTheWorkedExample) {
    const ball_bands b = compute_ball_bands(worked_example());
    struct Case {
        int r, code;
    };
    // Each pair is the first or last R of one band, taken in the order of the widths: 23 for code
    // 7 (1 to 23), 292 for code 1 (24 to 315), 71 for code 2, 18 for code 3, 58 for code 4, 7 for
    // code 6, 8 for code 8, 9 for code 9, 5 for code 10 and 3 for code 11, ending at 494; code 5
    // has no band.
    const Case cases[] = {{1, 7},   {23, 7},  {24, 1},  {315, 1}, {316, 2},  {386, 2},  {387, 3},
                          {404, 3}, {405, 4}, {462, 4}, {463, 6}, {469, 6},  {470, 8},  {477, 8},
                          {478, 9}, {486, 9}, {487, 10}, {491, 10}, {492, 11}, {494, 11}, {495, 0},
                          {1000, 0}};
    for (const Case& c : cases) EXPECT_EQ(b.outcome_for(c.r), c.code) << "R = " << c.r;
}

TEST(BallBands, TheShortcutOfOneDeliveryAgreesWithTheFullBands) {
    // Sweeps 7 batting levels, 5 bowling levels and 3 settled values over all 1000 draws, 105,000
    // comparisons; ASSERT_EQ stops at the first disagreement.
    for (int level = 0; level <= 6; ++level)
        for (int bowl_level = 1; bowl_level <= 5; ++bowl_level)
            for (float settled : {0.0f, 137.5f, 915.0f}) {
                match_state s = worked_example();
                s.bat_aggression = {static_cast<std::int16_t>(level), 3};
                s.bowl_aggression = {static_cast<std::int16_t>(bowl_level), 3};
                s.settled_value = {settled, 0};
                const ball_bands b = compute_ball_bands(s);
                for (int r = 1; r <= 1000; ++r) ASSERT_EQ(ball_outcome(s, r), b.outcome_for(r)) << r;
            }
}

TEST(BallBands, BowlBallDrawsRFromTheSourceWithoutReachingOneThousandAndOne) {
    // u = 0 gives R = 1 (wicket); u just below 1 gives R = 1000 (dot); the
    // scripted source turns 1.0 into the largest number below 1.
    struct Case {
        double u;
        int code;
    };
    // The cases follow R = floor(1000u) + 1: 0.0225 gives 23, the last wicket; 0.0235 gives 24,
    // the first single; and 0.4945 gives 495, the first dot.
    const Case cases[] = {{0.0, 7}, {0.0225, 7}, {0.0235, 1}, {0.4945, 0}, {0.9999999, 0}, {1.0, 0}};
    for (const Case& c : cases) {
        match_state s = worked_example();
        auto random = random_source::scripted({c.u});
        bowl_ball(s, random);
        EXPECT_EQ(s.ball_result, c.code) << "u = " << c.u;
        // Each bowl_ball call must reseed its source exactly once, whatever the draw.
        EXPECT_EQ(random.reseeds(), 1u);
    }
}

TEST(BallBands, BattingLevelsAndTheSettledValue) {
    struct Case {
        int level;
        float settled;
        double bpw, rpo;
    };
    // Worked by hand: S = 8, F = 236 / 300, A = 40 / 0.78667 = 50.85, so 51;
    // BPW = (51 + 36) / 2 = 43.5; RPO = (4.5 + 6 x 40 / 51) / 2
    // = (4.5 + 4.7058824) / 2 = 4.6029412 before the level.
    const Case cases[] = {
        {1, 300, 71.0, 3.1529412},   // 43.5 + 25.5 + 300/150;  4.6029412 - 1.75 + 300/1000
        {2, 0, 56.25, 3.6029412},    // 43.5 + 12.75;           4.6029412 - 1
        {3, 150, 44.5, 4.7529412},   // 43.5 + 150/150;         4.6029412 + 150/1000
        {4, 0, 35.85, 5.3529412},    // 43.5 - 7.65;            4.6029412 + 0.75
        {5, 0, 23.1, 5.6029412},     // 43.5 - 20.4;            4.6029412 + 1
        {0, 900, 43.5, 4.6029412},   // outside 1 to 5: no change, settled value ignored
        {6, 900, 43.5, 4.6029412},
    };
    for (const Case& c : cases) {
        match_state s = worked_example();
        // Only slot 0 changes, because striker 1 is the lower position and his level is read from
        // that slot.
        s.bat_aggression = {static_cast<std::int16_t>(c.level), 3};
        s.settled_value = {c.settled, 0};
        const ball_bands b = compute_ball_bands(s);
        EXPECT_NEAR(b.bpw, c.bpw, 1e-5) << "level " << c.level;
        EXPECT_NEAR(b.rpo, c.rpo, 1e-5) << "level " << c.level;
    }
}

TEST(BallBands, TheStrikersSlotDecidesHisLevel) {
    match_state s = worked_example();
    s.striker = 2;
    s.non_striker = 1;  // the striker has the higher position: slot 1
    // The two slots carry different levels and settled values, so the result shows that the
    // striker's figures come from slot 1.
    s.bat_aggression = {3, 5};
    s.settled_value = {0, 150};
    // The partner's average 30: A = 30 / 0.78667 = 38.14, so 38; BPW =
    // (38 + 36) / 2 = 37, at level 5 37 - 0.4 x 38 + 150/150 = 22.8.
    // RPO = (4.5 + 6 x 30 / 38) / 2 = 4.6184211, at level 5 + 1 + 0.15.
    const ball_bands b = compute_ball_bands(s);
    EXPECT_NEAR(b.bpw, 22.8, 1e-5);
    EXPECT_NEAR(b.rpo, 5.7684211, 1e-5);
}

TEST(BallBands, BowlingLevels) {
    struct Case {
        int level;
        double bpw_add, rpo_add;
    };
    const Case cases[] = {{1, 9, -0.667}, {2, 5.4, -0.222}, {3, 0, 0}, {4, -5.4, 0.222}, {5, -9, 0.667}};
    // Each level is measured as a difference from the level-3 base, and the offsets are symmetric
    // about level 3.
    const ball_bands base = compute_ball_bands(worked_example());
    for (const Case& c : cases) {
        match_state s = worked_example();
        s.bowl_aggression = {static_cast<std::int16_t>(c.level), 3};
        const ball_bands b = compute_ball_bands(s);
        EXPECT_NEAR(b.bpw - base.bpw, c.bpw_add, 1e-4) << c.level;
        EXPECT_NEAR(b.rpo - base.rpo, c.rpo_add, 1e-6) << c.level;
    }
}

TEST(BallBands, FiguresOutsideTheModelAreClampedNotDividedByZero) {
    match_state s = worked_example();
    // A zero average, a zero run rate and a negative strike rate, together with bowling level 1,
    // put every input outside the model. The bands must still stay finite, and every code must be
    // one that outcome_for can produce.
    s.batting_side[1].bat_avg = 0;
    s.bowling_side[1].bowl_rpo = 0;
    s.bowling_side[1].bowl_sr = -5;
    s.bowl_aggression = {1, 3};
    const ball_bands b = compute_ball_bands(s);
    EXPECT_TRUE(std::isfinite(b.bpw));
    EXPECT_TRUE(std::isfinite(b.rpo));
    for (int r : {1, 500, 1000}) {
        const int code = b.outcome_for(r);
        EXPECT_TRUE(code >= 0 && code <= 11 && code != 5);
    }
    // Valid figures pass unchanged.
    EXPECT_EQ(formula_bat_avg(s.batting_side[2]), 30);
    EXPECT_FLOAT_EQ(formula_bowl_rpo(testing::player("x", 1, 30, 4.25f, "", "")), 4.25f);
}

TEST(BallBands, NegativeRunRateLeavesOnlyWicketsAndDots) {
    ball_bands b;
    // Negative widths claim no draws and do not pull later bands back, so only R 1 to 20 are
    // wickets and everything after them is a dot.
    b.widths = {20, -5, -1, 0, -4, 0, 0, -1, 0, 0};
    EXPECT_EQ(b.outcome_for(20), 7);
    EXPECT_EQ(b.outcome_for(21), 0);
    EXPECT_EQ(b.outcome_for(1000), 0);
}

TEST(ScoreBall, CreditsRunsOffTheBat) {
    struct Case {
        int code;
        int striker_runs, striker_balls, partner_runs, partner_balls, bowler_runs;
        bool maiden;
    };
    const Case cases[] = {
        {0, 0, 1, 0, 0, 0, true},  {1, 0, 0, 1, 1, 1, false}, {2, 2, 1, 0, 0, 2, false},
        {3, 0, 0, 3, 1, 3, false}, {4, 4, 1, 0, 0, 4, false}, {6, 6, 1, 0, 0, 6, false},
        {5, 0, 0, 0, 0, 0, true},  {7, 0, 0, 0, 0, 0, true},  {8, 0, 0, 0, 0, 0, true},
        {9, 0, 0, 0, 0, 0, true},  {10, 0, 0, 0, 0, 0, true}, {11, 0, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        match_state s = worked_example();
        s.maiden_flag = true;
        s.ball_result = static_cast<std::int16_t>(c.code);
        score_ball(s);
        EXPECT_EQ(s.bat_card[1].runs, c.striker_runs) << c.code;
        EXPECT_EQ(s.bat_card[1].balls, c.striker_balls) << c.code;
        EXPECT_EQ(s.bat_card[2].runs, c.partner_runs) << c.code;
        EXPECT_EQ(s.bat_card[2].balls, c.partner_balls) << c.code;
        EXPECT_EQ(s.bowl_card[1].runs, c.bowler_runs) << c.code;
        EXPECT_EQ(s.maiden_flag, c.maiden) << c.code;
    }
    match_state s = worked_example();
    s.ball_result = 4;
    score_ball(s);
    EXPECT_EQ(s.bat_card[1].fours, 1);
    s.ball_result = 0;
    score_ball(s);
    EXPECT_EQ(s.bat_card[1].dots, 1);
}

TEST(Rounding, TheEnginesInlineRoundingAgreesWithTheSharedOne) {
    const double values[] = {0.5,   1.5,   2.5,   -2.5,  -0.5, 3.49999, 3.5,    4.5,   5.5, 57.5,
                             34.5,  -56.5, 0.0,   -0.0,  1e15, 1e16 + 2, 0.4999999999999999,
                             123.25, 291.9, 9999.5, 1e300};
    for (double v : values) EXPECT_EQ(round_even(v), round_half_even(v)) << v;
    // Quarter steps from -750 to 750 hit every exact half. The offset (i % 7) * 1e-9 nudges many
    // of them just off the half, and because % truncates toward zero the offset is negative for
    // negative i.
    for (int i = -3000; i <= 3000; ++i) {
        const double v = i / 4.0 + (i % 7) * 1e-9;
        ASSERT_EQ(round_even(v), round_half_even(v)) << v;
    }
}

}  // namespace
}  // namespace bail::engine
