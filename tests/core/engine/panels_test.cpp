/*
 * Tests the helpers that turn a match state into the text and numbers of the match screen: settled
 * values, abbreviations, the clock, short names, bowling figures, the score box, projections, the
 * last five overs and the chase panel. Each test fills only the fields a helper reads. Projection
 * tests call exchange_bowling_levels before update_projections, just as play does. The milestone
 * tests share a fixture with a person batting and the computer bowling. check_milestones announces
 * each fifty, century, five-wicket haul and fifty-run stand to the person. It keeps the names in
 * lists, so nothing is announced twice, even across innings.
 */
#include "core/engine/panels.h"

#include <gtest/gtest.h>

#include "core/engine/milestones.h"
#include "scripted_host.h"
#include "test_sides.h"

namespace bail::engine {
namespace {

TEST(Panels, SettledValuesBySlot) {
    match_state s;
    s.striker = 4;
    s.non_striker = 3;
    s.bat_card[3] = testing::line("x", 10, 16);   // (8 + 20) * 5 = 140
    s.bat_card[4] = testing::line("y", 100, 90);  // 1225, capped at 915
    update_settled_values(s);
    // Slot 0 follows the non-striker (row 3) and slot 1 the striker (row 4).
    EXPECT_FLOAT_EQ(s.settled_value[0], 140);
    EXPECT_FLOAT_EQ(s.settled_value[1], 915);
    s.bat_card[3] = testing::line("x", 0, 3);
    update_settled_values(s);
    EXPECT_FLOAT_EQ(s.settled_value[0], 7.5);
}

TEST(Panels, TeamAbbreviationsClockAndShortNames) {
    struct Case {
        const char* name;
        const char* abbreviation;
    };
    // Two or more words give their initials, and one word gives its first three letters. A name of
    // two letters stays as it is. "Ireland " with its trailing space gives "I", and an empty name
    // gives an empty string.
    const Case cases[] = {{"New Zealand", "NZ"}, {"India", "Ind"}, {"SA", "SA"}, {"Ireland ", "I"}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(team_abbreviation(c.name), c.abbreviation) << c.name;
    // The clock takes minutes since midnight: 570 = 9 × 60 + 30 gives 09:30.
    EXPECT_EQ(clock_text(570), "09:30");
    EXPECT_EQ(clock_text(605), "10:05");
    EXPECT_EQ(clock_text(0), "00:00");
    EXPECT_EQ(clock_text(14 * 60 + 30 + 40), "15:10");
    // A name longer than eleven letters keeps its first eight and its last two, joined by an
    // apostrophe; thirteen letters become eleven characters. An eleven-letter name is left as it
    // is.
    EXPECT_EQ(short_name("ABCDEFGHIJKLM"), "ABCDEFGH'LM");
    EXPECT_EQ(short_name("TUVWXYZABCDE"), "TUVWXYZA'DE");
    EXPECT_EQ(short_name("ABCDEFGHIJK"), "ABCDEFGHIJK");
    EXPECT_EQ(figures_text({"x", 60, 2, 30, 4, 0}), "10.0-2-30-4");
    EXPECT_EQ(other_end_figures_text({"x", 60, 2, 30, 4}), "10.0 - 2 - 30 - 4");
    EXPECT_EQ(other_end_figures_text({"x", 0, 0, 0, 0}), "0.0 - 0 - 0 - 0");
}

TEST(Panels, ScoreBoxRatesAndPartnership) {
    match_state s;
    EXPECT_EQ(live_overs_text(s), "0.00");
    EXPECT_EQ(run_rate_text(s), " - ");
    s.inns.balls = 59;
    s.live_runs = 47;
    s.deliveries = 60;
    // The rate uses legal balls, not deliveries: 47 × 6 / 59 = 4.78, and 59 balls show as 9.5
    // overs.
    EXPECT_EQ(run_rate_text(s), "4.78");
    EXPECT_EQ(live_overs_text(s), "9.5");
    s.inns.balls = 300;
    EXPECT_EQ(live_overs_text(s), "50.0");
    s.inns.balls = 31;
    s.live_runs = 23;
    EXPECT_EQ(partnership_text(s), "23 (31)");
    s.live_wickets = 3;
    s.fow[3].score = 87;
    s.fow[3].balls_at_fall = 120;
    s.inns.balls = 133;
    s.live_runs = 101;
    // After the third wicket at 87 off 120, the stand is 101 - 87 = 14 runs off 133 - 120 = 13
    // balls.
    EXPECT_EQ(partnership_text(s), "14 (13)");
    EXPECT_EQ(score_text(s), "101/3");
}

TEST(Panels, TheBowlingFiguresListKeepsTheOrderOfComingOn) {
    match_state s;
    s.bowl_card[9] = {"S.Ninth", 5, 0, 4, 0};
    s.bowl_card[10] = {"S.Tenth", 6, 1, 0, 0};
    s.bowler = 9;
    record_bowling_figures(s);
    s.bowler = 10;
    record_bowling_figures(s);
    s.bowl_card[9].balls = 6;
    s.bowler = 9;
    // Bowler 9 comes back. His row is updated in place, so the order of first coming on stays 9,
    // then 10.
    record_bowling_figures(s);
    ASSERT_EQ(s.bowling_order.size(), 2u);
    EXPECT_EQ(s.bowling_order[0].name, "S.Ninth");
    EXPECT_EQ(figures_text(s.bowling_order[0]), "1.0-0-4-0");
    EXPECT_EQ(figures_text(s.bowling_order[1]), "1.0-1-0-0");
    // An eleventh bowler gets a row too.
    for (int i = 1; i <= 11; ++i) {
        s.bowl_card[i].name = "B" + std::to_string(i);
        s.bowler = static_cast<std::int16_t>(i);
        record_bowling_figures(s);
    }
    EXPECT_EQ(s.bowling_order.size(), 13u);
}

TEST(Panels, FirstInningsProjections) {
    struct Case {
        int runs, balls;
        std::array<const char*, 5> rows;
    };
    const Case cases[] = {
        {100, 120, {"250", "220", "280", "340", "400"}},
        {3, 6, {"150", "199", "297", "395", "493"}},
        {3, 24, {"37", "187", "279", "371", "463"}},  // 34.5 rounds to 34
        {5, 24, {"63", "189", "281", "373", "465"}},  // 57.5 rounds to 58
    };
    for (const Case& c : cases) {
        match_state s;
        s.live_runs = static_cast<std::int16_t>(c.runs);
        s.inns.balls = static_cast<std::int16_t>(c.balls);
        exchange_bowling_levels(s); update_projections(s);
        const auto rows = projection_rows(s);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[i], c.rows[i]) << c.runs << "/" << c.balls << " row " << i;
        EXPECT_EQ(projection_heading(s), "Projected Scores @");
    }
    match_state s;
    exchange_bowling_levels(s); update_projections(s);
    EXPECT_EQ(projection_rows(s), (std::array<std::string, 5>{"-", "-", "-", "-", "-"}));
    EXPECT_EQ(last_five_text(s), " - ");
    EXPECT_EQ(s.bowl_aggression, (std::array<std::int16_t, 2>{2, 1}));  // exchanged at every call
}

// Each over's runs sit in the cell for ball 1; the wicket cell of over 3 adds no runs.
TEST(Panels, LastFiveOvers) {
    match_state s;
    const int runs[] = {6, 0, 12, 4, 3};
    for (int o = 1; o <= 5; ++o) s.over_balls[o].balls[1].value = static_cast<std::int16_t>(runs[o - 1]);
    s.over_balls[3].balls[2].value = grid_cell::wicket;
    s.inns.balls = 24;
    exchange_bowling_levels(s); update_projections(s);
    EXPECT_EQ(last_five_text(s), " - ");
    s.inns.balls = 30;
    exchange_bowling_levels(s); update_projections(s);
    // With five overs done, the figure is 6 + 0 + 12 + 4 + 3 = 25 runs over five overs, five an
    // over; with only four overs done it shows " - ".
    EXPECT_EQ(last_five_text(s), "5");
}

TEST(Panels, TheChase) {
    match_state s;
    s.batting_team_name = "West Indies";
    s.bowling_team_name = "South Africa";
    s.innings = 2;
    s.first_inns = {250, 290, 10};
    s.over_balls_1st[1].balls[1].value = 4;
    s.over_balls_1st[2].balls[3].value = grid_cell::wicket;
    // The chase panel compares both innings after the same number of overs, so a run in over 25 is
    // not counted in the first innings' score at that point.
    s.over_balls_1st[25].balls[1].value = 6;  // beyond the stage
    // The third projection is what the first innings showed, and the chase panel prints it.
    s.projections.projected = std::array<std::int32_t, 5>{1, 2, 246, 4, 5};
    setup_second_innings(s);
    EXPECT_EQ(first_inns_projection_text(s), "246");
    // 290 balls are 48 overs and 2 balls.
    EXPECT_EQ(first_innings_summary(s), (std::array<std::string, 3>{"SA", "250/10", "48.2 Overs"}));
    EXPECT_EQ(chase_panel_texts(s).now, "WI are 0/0");
    EXPECT_EQ(chase_panel_texts(s).then, "SA were 0/0");
    EXPECT_EQ(projection_rows(s)[0], "");
    EXPECT_EQ(projection_captions(s)[2], "RR Reqd.");
    s.live_runs = 87;
    s.live_wickets = 3;
    s.inns.balls = 120;
    exchange_bowling_levels(s); update_projections(s);
    EXPECT_EQ(projection_heading(s), "To win WI need...");
    EXPECT_EQ(projection_rows(s),
              (std::array<std::string, 5>{"164", "30.0 (180b)", "5.47", "4.35", "7"}));
    const chase_texts t = chase_panel_texts(s);
    EXPECT_EQ(t.target, "251");
    EXPECT_EQ(t.initial_rate, "5.02");
    EXPECT_EQ(t.after, "After 20 Overs");
    EXPECT_EQ(t.now, "WI are 87/3");
    // At the same stage the first innings had the four in over 1 and the wicket in over 2.
    EXPECT_EQ(t.then, "SA were 4/1");
    // A first innings over inside its first over leaves "-": read as 300.
    match_state u;
    u.innings = 2;
    setup_second_innings(u);
    EXPECT_EQ(first_inns_projection_text(u), "-");
}

// --- Milestones ---------------------------------------------------------------------

struct milestone_fixture {
    match_state s;
    random_source random = random_source::scripted({});
    testing::scripted_host host;
    match_context ctx{s, random, host};
    milestone_fixture(bool person = true) {
        // With person true the batting side is a person's and the bowling side the computer's;
        // with false both are computer.
        testing::set_up_match(s, !person, true);
        s.striker = 2;
        s.non_striker = 1;
        s.bowler = 9;
        for (int i = 1; i <= 11; ++i) {
            s.bat_card[i].name = s.batting_side[i].name;
            s.bowl_card[i].name = s.bowling_side[i].name;
        }
    }
};

TEST(Milestones, TextsTitlesAndBlanks) {
    milestone_fixture f;
    // The stand has no wicket yet, so all 160 runs count for it and it passes 50, 100 and 150 at
    // once.
    f.s.bat_card[2].runs = 50;
    f.s.bat_card[2].balls = 61;
    f.s.bat_card[1].runs = 100;
    f.s.bat_card[1].balls = 99;
    f.s.bowl_card[9].wickets = 5;
    f.s.live_runs = 160;
    check_milestones(f.ctx);
    const std::vector<std::pair<std::string, std::string>> want = {
        {"N.Second  50(61)  has reached his fifty ", "N.Second - Batting achievement"},
        {"N.Opener 100(99)  has reached his fifty ", "N.Opener - Batting achievement"},
        {"N.Opener 100(99)  has reached his century! ", "N.Opener - Batting achievement"},
        {"S.Ninth has taken a Five Wicket Haul! ", "S.Ninth - Bowling achievement"},
        {"N.Opener & N.Second have put on a Fifty run partnership! ", " Partnership"},
        {"N.Opener & N.Second have put on a Hundred run partnership! ", " Partnership"},
        {"N.Opener & N.Second have put on a One hundred fifty run partnership! ", " Partnership"},
    };
    ASSERT_EQ(f.host.announcements.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(f.host.announcements[i].text, want[i].first);
        EXPECT_EQ(f.host.announcements[i].title, want[i].second);
    }
    // The key for a stand is the two names joined with nothing between them.
    EXPECT_EQ(f.s.milestones.stand_lists[0], std::vector<std::string>{"N.OpenerN.Second"});
    // Nothing twice.
    check_milestones(f.ctx);
    EXPECT_EQ(f.host.announcements.size(), want.size());
}

TEST(Milestones, NamesAreKeysAcrossInningsAndComputerMatchesOnlyKeepTheLists) {
    milestone_fixture f(/*person=*/false);
    f.s.bat_card[2].runs = 55;
    check_milestones(f.ctx);
    // A computer batting side hears no message, but its names still go into the lists.
    EXPECT_TRUE(f.host.announcements.empty());
    EXPECT_EQ(f.s.milestones.fifty_list, std::vector<std::string>{"N.Second"});

    milestone_fixture g;
    // Names in the lists block a second message in the next innings too.
    g.s.milestones.fifty_list.push_back("N.Second");  // announced in the first innings
    g.s.bat_card[2].runs = 50;
    check_milestones(g.ctx);
    EXPECT_TRUE(g.host.announcements.empty());
}

TEST(Milestones, AStandOfByesCountsAndAWicketStartsAfresh) {
    milestone_fixture f;
    // The stand counts all team runs since the last fall, extras included.
    f.s.live_runs = 50;  // no run off the bat: all extras
    check_milestones(f.ctx);
    ASSERT_EQ(f.host.announcements.size(), 1u);
    f.s.live_wickets = 1;
    // After a wicket at 50 the new stand is only 5 runs, so nothing is announced.
    f.s.fow[1].score = 50;
    f.s.live_runs = 55;
    check_milestones(f.ctx);
    EXPECT_EQ(f.host.announcements.size(), 1u);
}

TEST(Milestones, ARunOutIsNoFifthWicketAndElevenBatsmenPast150Fit) {
    milestone_fixture f;
    f.s.bowl_card[9].wickets = 4;
    check_milestones(f.ctx);
    EXPECT_TRUE(f.host.announcements.empty());
    for (int i = 0; i < 11; ++i) f.s.milestones.hundred_fifty_list.push_back("P" + std::to_string(i));
    f.s.bat_card[2].runs = 150;
    check_milestones(f.ctx);
    // The list keeps growing beyond eleven names.
    EXPECT_EQ(f.s.milestones.hundred_fifty_list.size(), 12u);
}

}  // namespace
}  // namespace bail::engine
