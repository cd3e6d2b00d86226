// Whole matches and the over, the innings change and the match end.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "core/database/match_files.h"
#include "core/engine/ball.h"
#include "core/engine/innings_end.h"
#include "core/engine/over.h"
#include "core/engine/panels.h"
#include "core/engine/state.h"
#include "scripted_host.h"
#include "test_sides.h"
#include "tools/simstats/invariants.h"

namespace bail::engine {
namespace {

using testing::scripted_host;

// Keeps a copy of the finished state and checks the rules on it.
class recording_saver : public match_saver {
public:
    // Records every save so the tests can check it. The copy in finished is taken before the
    // engine resets the state, so tests can read the final figures from it. The rule check is run
    // on that copy, and the tests require its message to be empty. When fail is set the save
    // reports the error "Disk full"; the notice is passed back whether or not the save fails.
    save_outcome save_match(const match_state& s) override {
        ++calls;
        finished = s;
        problem = simstats::check_finished_match(s);
        if (fail) return {error{"Disk full"}, notice};
        return {status{}, notice};
    }
    // The number of saves; every finished match is expected to save exactly once.
    int calls = 0;
    bool fail = false;
    std::string notice;
    // The state as it stood at the moment of saving, i.e. the finished match before reset_match
    // clears it.
    match_state finished;
    std::string problem;
};

// Plays "Next Over" until the match has ended (the state is reset).
void play_to_the_end(match_context& ctx) {
    // 120 calls is more than the hundred overs of two fifty-over innings, so the loop only runs
    // out when the match fails to end.
    for (int call = 0; call < 120; ++call) {
        play_over(ctx);
        // A zero ball count alone would also match the start of the chase, so the match is only
        // taken as ended once the state is also back in the first innings, which is what the reset
        // leaves.
        if (ctx.state.inns.balls == 0 && !second_innings(ctx.state)) return;
    }
    FAIL() << "the match did not end";
}

// With both sides on the computer, load_match plays the whole match in one call, so every check
// below runs on a finished and reset state.
TEST(ComputerMatch, ManySeededMatchesKeepEveryRuleAndShowOnlyWhatIsAllowed) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        match_state s;
        testing::set_up_match(s);
        random_source random(seed);
        scripted_host host;
        recording_saver saver;
        match_context ctx{s, random, host, &saver};
        load_match(ctx);
        // The seed is streamed into the failure message so that a failing match can be replayed
        // alone.
        ASSERT_EQ(saver.calls, 1) << seed;
        ASSERT_EQ(saver.problem, "") << "seed " << seed;
        // Only the end-of-match message and the quota message may appear.
        for (const auto& a : host.announcements)
            ASSERT_TRUE(a.title == "End of Match" || a.title == "Full Quota Bowled") << a.title;
        // Exactly one End of Match message, and exactly two scorecards, the second at the match
        // end.
        ASSERT_EQ(host.count("End of Match"), 1);
        ASSERT_EQ(host.scorecards.size(), 2u);
        EXPECT_EQ(host.scorecards[1], scorecard_moment::match_end);
        // With no person playing there are no batsman dialogs, no fall-of-wicket panels and no
        // close call.
        EXPECT_TRUE(host.batsman_titles.empty());
        EXPECT_TRUE(host.falls.empty());
        EXPECT_EQ(host.closes, 0);
        for (const auto& t : host.bowler_titles) EXPECT_EQ(t, "Change Bowler");
        // Each Change Bowler dialog has to be paired with one Full Quota Bowled message, so a
        // bowler is only changed by the computer when he has reached his quota.
        EXPECT_EQ(static_cast<int>(host.bowler_titles.size()), host.count("Full Quota Bowled"));
        // Reset, with the result kept.
        EXPECT_TRUE(s.batting_cpu && s.bowling_cpu);
        EXPECT_EQ(s.inns, innings_totals{});
        EXPECT_EQ(s.first_inns, innings_totals{});
        EXPECT_TRUE(s.batting_team_name.empty());
        EXPECT_EQ(s.last_venue, "Test Oval");
        EXPECT_FALSE(s.last_result.empty());
        // The first progress report is 1, and a match reports progress no more than 100 times.
        EXPECT_EQ(host.progress_calls.front(), 1);
        EXPECT_LE(host.progress_calls.size(), 100u);
    }
}

TEST(ComputerMatch, TheSameSeedPlaysTheSameMatch) {
    // Plays one computer match and folds it into one number: commentary lines times 100000, plus
    // the chase runs times 100, plus the first-innings runs. For example, 600 lines, 250 and 240
    // give 60025240.
    auto play = [](std::uint64_t seed) {
        match_state s;
        testing::set_up_match(s);
        random_source random(seed);
        computer_host host;
        recording_saver saver;
        match_context ctx{s, random, host, &saver};
        load_match(ctx);
        return commentary_1st_lines(saver.finished).size() * 100000 + saver.finished.live_runs * 100 +
               saver.finished.first_inns.runs;
    };
    EXPECT_EQ(play(5), play(5));
    // A different seed is expected to give a different match, so the seed actually reaches the
    // play.
    EXPECT_NE(play(5), play(6));
}

TEST(HumanMatch, PersonAgainstComputerSeesTheAnnouncementsAndDialogs) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        match_state s;
        // The person bats first and the computer bowls. In the chase the roles swap, so the person
        // then chooses bowlers.
        testing::set_up_match(s, /*first_cpu=*/false, /*second_cpu=*/true);
        random_source random(seed);
        scripted_host host;
        recording_saver saver;
        match_context ctx{s, random, host, &saver};
        load_match(ctx);
        // The person bats first: the computer names its opening bowlers.
        ASSERT_EQ(host.announcements.at(0).title, "Opening Bowlers");
        EXPECT_NE(host.announcements[0].text.find(" are the opening bowlers for Southland"), std::string::npos);
        ASSERT_GE(host.batsman_titles.size(), 2u);
        EXPECT_EQ(host.batsman_titles[0], "Select 1st Opener");
        EXPECT_EQ(host.batsman_titles[1], "Select 2nd Opener");
        // The scripted host gives both openers level 3.
        EXPECT_EQ(s.bat_aggression, (std::array<std::int16_t, 2>{3, 3}));
        play_to_the_end(ctx);
        ASSERT_EQ(saver.calls, 1);
        ASSERT_EQ(saver.problem, "") << seed;
        EXPECT_GE(host.count("End of Innings"), 1);
        EXPECT_EQ(host.count("End of Match"), 1);
        EXPECT_EQ(host.closes, 1);
        // Every wicket showed the batsman's figures; the person picked the
        // second innings' opening bowlers.
        EXPECT_EQ(static_cast<int>(host.falls.size()),
                  saver.finished.first_inns.wickets + saver.finished.live_wickets);
        // The person only names opening bowlers once, in the second innings, when the computer is
        // batting.
        int opening = 0;
        for (const auto& t : host.bowler_titles) opening += t == "Select 1st Opening Bowler";
        EXPECT_EQ(opening, 1);
    }
}

TEST(HumanMatch, TwoPeoplePlayToTheEnd) {
    match_state s;
    // Both sides are played by people, so every opening choice comes through the host's dialogs.
    testing::set_up_match(s, false, false);
    random_source random(11);
    scripted_host host;
    recording_saver saver;
    match_context ctx{s, random, host, &saver};
    load_match(ctx);
    EXPECT_EQ(host.bowler_titles.at(0), "Select 1st Opening Bowler");
    EXPECT_EQ(host.bowler_titles.at(1), "Select 2nd Opening Bowler");
    EXPECT_NE(s.bowler, s.next_bowler);
    play_to_the_end(ctx);
    EXPECT_EQ(saver.calls, 1);
    EXPECT_EQ(saver.problem, "");
    EXPECT_EQ(host.closes, 1);
    // Even after a match between two people, the reset flags both sides as computer.
    EXPECT_TRUE(s.batting_cpu && s.bowling_cpu);
}

TEST(HumanMatch, ChoicesOutOfRangeOrDisabledAreAskedAgain) {
    match_state s;
    testing::set_up_match(s, false, false);
    // Row 6 is made the keeper so that choosing him as a bowler is refused.
    s.bowling_side[6].keeper = true;
    random_source random(3);
    scripted_host host;
    // Bowlers: 0 and 12 are out of range, 6 is the keeper; then 9. Second:
    // 9 again is disabled, then 10.
    host.bowler_script = {0, 12, 6, 9, 9, 10};
    // Batsmen: 99 and level 7 are refused; then row 3 with level 4 comes in first.
    host.batsman_script = {{99, 3}, {3, 7}, {3, 4}, {0, 3}};
    // No saver is given; the test stops before the match ends.
    match_context ctx{s, random, host};
    load_match(ctx);
    // The refused choices each cost a dialog: 0, 12 and 6 are refused and 9 is taken, then 9 again
    // is refused and 10 is taken, making six dialogs in all.
    EXPECT_EQ(s.bowler, 9);
    EXPECT_EQ(s.next_bowler, 10);
    EXPECT_EQ(host.bowler_titles.size(), 6u);
    // The expected rows after the batsman picks: N.Third is first in, N.Opener is second. The
    // bat_aggression check shows the first opener got level 4 and the second level 3.
    EXPECT_EQ(s.batting_side[1].name, "N.Third");
    EXPECT_EQ(s.batting_side[2].name, "N.Opener");
    EXPECT_EQ(s.bat_aggression, (std::array<std::int16_t, 2>{4, 3}));
}

// --- The over --------------------------------------------------------------------

// Two people's sides at the start of the first over, levels 3 everywhere.
struct over_fixture {
    // The context below is built from this random member. script() assigns into the member rather
    // than rebuilding the context, so the next over reads the new values.
    match_state s;
    random_source random = random_source::scripted({});
    scripted_host host;
    // The context is built in the constructor, only after set_up_match has filled the state and
    // the bowler choices are scripted.
    std::unique_ptr<match_context> ctx;

    over_fixture() {
        testing::set_up_match(s, false, false);
        // With equal averages the bands do not change when the strike changes, so a value from
        // u_for gives the same outcome for either opener.
        s.batting_side[2].bat_avg = s.batting_side[1].bat_avg;  // the same bands for both openers
        host.bowler_script = {9, 10};
        ctx = std::make_unique<match_context>(match_context{s, random, host});
        load_match(*ctx);
        // The levels are forced to 3 after loading, so the bands that u_for reads match those used
        // in play.
        s.bowl_aggression = {3, 3};
        s.bat_aggression = {3, 3};
    }
    // A u that gives this outcome with the bands as they stand.
    double u_for(int code) const {
        // Scans r from 1 to 1000 for the first and last r whose band gives the code, and returns
        // the midpoint as a fraction. For example, a code that covers 101 to 200 gives (301 / 2 -
        // 0.5) / 1000 = 0.1495. A code that never appears leaves both at 0 and gives -0.0005.
        const ball_bands b = compute_ball_bands(s);
        int first = 0, last = 0;
        for (int r = 1; r <= 1000; ++r)
            if (b.outcome_for(r) == code) {
                if (!first) first = r;
                last = r;
            }
        return ((first + last) / 2 - 0.5) / 1000.0;
    }
    void script(std::vector<double> values) { random = random_source::scripted(std::move(values)); }
};

TEST(Over, AFourOnTheThirdBallAndSixDots) {
    over_fixture f;
    // 0.9995 is used as the value for a dot ball; the four comes from the bands.
    const double dot = 0.9995, four = f.u_for(4);
    f.script({dot, dot, four, dot, dot, dot});
    play_over(*f.ctx);
    const match_state& s = f.s;
    EXPECT_EQ(s.over_balls[1].text(3), "4");
    // Column 7 of an over's row holds the bowler's name.
    EXPECT_EQ(s.over_balls[1].text(7), "S.Ninth");
    EXPECT_EQ(s.live_runs, 4);
    // Six legal balls end the over. The over number moves to 2, and the bowler at the other end
    // takes over.
    EXPECT_EQ(s.inns.balls, 6);
    EXPECT_EQ(s.over_no, 2);
    EXPECT_EQ(s.bowler, 10);  // the bowlers changed ends
    EXPECT_EQ(commentary_text(s, s.commentary[2], false), "S.Ninth to N.Opener : 4 runs.");
    EXPECT_EQ(commentary_text(s, s.commentary[0], false), "S.Ninth to N.Opener : no run.");
    EXPECT_EQ(s.bowl_card[9].maidens, 0);
    // The clock started at 9:30 and has moved four minutes for this over.
    EXPECT_EQ(s.clock_minutes, 9 * 60 + 30 + 4);
    // The end-of-over block.
    const auto lines = commentary_lines(s);
    // The over's six ball lines are followed by a twelve-line block for the end of the over.
    ASSERT_EQ(lines.size(), 6u + 12u);
    EXPECT_EQ(lines[6], "-----------------");
    EXPECT_EQ(lines[7], "End of Over No.1     (4 runs)");
    EXPECT_EQ(lines[8], "NI   4/0");
    EXPECT_EQ(lines[10], " Run Rate : 4");
    EXPECT_EQ(lines[12], "N.Opener     4 (6)");
    EXPECT_EQ(lines[13], "N.Second     0 (0)");
    EXPECT_EQ(lines[15], "S.Ninth     1.0-0-4-0");
    EXPECT_EQ(lines[16], "=================");
    EXPECT_EQ(lines[17], "");
    // The batsmen changed ends at the over end.
    EXPECT_EQ(s.striker, 2);
}

TEST(Over, SingleLegByesAndAWideAfterARun) {
    over_fixture f;
    const double dot = 0.9995;
    const double one = f.u_for(1), two = f.u_for(2), leg = f.u_for(10), wide = f.u_for(9);
    // ball 1: single; 2: two; 3: wide (carried into ball 2's entry), ball 3
    // again: three leg byes (r = 3); then dots.
    f.script({one, two, wide, leg, 0.6, dot, dot, dot});
    play_over(*f.ctx);
    const match_state& s = f.s;
    EXPECT_EQ(s.over_balls[1].text(1), "1");
    EXPECT_EQ(s.over_balls[1].text(2), "3");  // 2 and the wide
    EXPECT_EQ(s.over_balls[1].text(3), "3");
    EXPECT_EQ(s.inns.wides, 1);
    EXPECT_EQ(s.inns.leg_byes, 3);
    // 1 + 2 + 1 (the wide) + 3 (the leg byes) makes 7. The wide does not use up a ball, so six
    // legal balls still take all eight values.
    EXPECT_EQ(s.live_runs, 7);
    EXPECT_EQ(s.inns.balls, 6);
    // The bowler is charged only the runs off the bat, 1 + 2 = 3.
    EXPECT_EQ(s.bowl_card[9].runs, 3);  // no extra is charged to the bowler
    EXPECT_EQ(s.bat_card[1].runs, 1);
    EXPECT_EQ(s.bat_card[2].runs, 2);
    EXPECT_EQ(s.bat_card[2].balls, 2);  // the two and the leg-bye ball
    // The leg-bye ball scores nothing off the bat, so it counts as a dot for the batsman.
    EXPECT_EQ(s.bat_card[2].dots, 1);
    const auto lines = commentary_lines(s);
    EXPECT_EQ(lines[0], "S.Ninth to N.Opener : 1 run.");
    EXPECT_EQ(lines[2], "S.Ninth to N.Second : Wide.");
    EXPECT_EQ(lines[3], "S.Ninth to N.Second : 3Leg Bye(s).");
}

TEST(Over, AWideFirstBallCountsAndCarriesIntoTheNextNumber) {
    over_fixture f;
    const double dot = 0.9995, wide = f.u_for(9), nb = f.u_for(8);
    // A wide and then a no ball come before the first legal ball, so eight deliveries make up the
    // over.
    f.script({wide, nb, dot, dot, dot, dot, dot, dot});
    play_over(*f.ctx);
    const match_state& s = f.s;
    EXPECT_EQ(s.live_runs, 2);
    EXPECT_EQ(s.inns.wides, 1);
    EXPECT_EQ(s.inns.no_balls, 1);
    // Both extras land in the cell for ball 1, which therefore shows 2.
    EXPECT_EQ(s.over_balls[1].text(1), "2");
    EXPECT_EQ(s.over_balls[1].runs(), 2);
    EXPECT_EQ(s.inns.balls, 6);
    EXPECT_EQ(s.bowl_card[9].maidens, 1);  // only runs off the bat spoil a maiden
    EXPECT_EQ(s.bowl_card[9].balls, 6);
    EXPECT_EQ(s.deliveries, 8);
}

TEST(Over, AWicketBringsTheNextBatsmanOnStrike) {
    over_fixture f;
    const double dot = 0.9995;
    // A wicket (bowled: d = 1) on ball 1, then dots.
    f.script({0.0, 0.0, dot, dot, dot, dot, dot});
    // When the next-batsman dialog opens, the host picks row 0 at level 3.
    f.host.batsman_script = {{0, 3}};
    play_over(*f.ctx);
    const match_state& s = f.s;
    EXPECT_EQ(s.live_wickets, 1);
    EXPECT_EQ(s.bat_card[1].how_out, " b S.Ninth");
    EXPECT_EQ(s.bowl_card[9].wickets, 1);
    EXPECT_EQ(s.over_balls[1].text(1), "W");
    // The wicket fell on the first legal ball of the innings.
    EXPECT_EQ(s.fow[1].balls_at_fall, 1);
    EXPECT_EQ(f.host.falls, std::vector<int>{1});
    EXPECT_EQ(f.host.batsman_titles.back(), "Select Next Batsman");
    EXPECT_EQ(s.bat_card[3].name, "N.Third");
    // The new batsman came in on strike and faced the five remaining balls.
    EXPECT_EQ(s.bat_card[3].balls, 5);  // he took strike for the rest of the over
    const auto lines = commentary_lines(s);
    EXPECT_EQ(lines[0], "S.Ninth to N.Opener : Wicket!");
    EXPECT_EQ(lines[1], "--------------------");
    EXPECT_EQ(lines[2], "N.Opener    b S.Ninth 0 (1)");
    EXPECT_EQ(lines[3], "Fours : 0   Sixes : 0");
    // "at 0" is the team score when the wicket fell.
    EXPECT_EQ(last_wicket_text(s), "N.Opener   b S.Ninth 0(1) at 0.");
}

TEST(Over, ABowlerOnHisFullQuotaIsChangedUntilTheDialogNamesAnother) {
    over_fixture f;
    // Sixty balls is ten overs, the full quota, for both 9 and 8.
    f.s.bowl_card[9].balls = 60;
    f.s.bowl_card[8].balls = 60;
    // The over opens with 9, who is on his quota. The dialog names 9 again and then 8, both on
    // their quota, before 7 is taken: three Full Quota messages in all.
    f.host.bowler_script = {9, 8, 7};
    f.script(std::vector<double>(6, 0.9995));
    play_over(*f.ctx);
    EXPECT_EQ(f.host.count("Full Quota Bowled"), 3);
    EXPECT_EQ(f.host.announcements.back().text,
              "S.Eighth has bowled his full quota of 10 overs.Please select a new bowler");
    EXPECT_EQ(f.s.over_balls[1].bowler, "S.Seventh");
}

// --- End of the innings and of the match -------------------------------------------

// A first innings nearly done: 299 balls, positions 7 and 8 in, 6 down.
match_state late_first_innings() {
    // The stand of the not-out pair is expected as 240 - 200 = 40 runs off 300 - 280 = 20 balls,
    // from fow[7] below.
    match_state s;
    testing::set_up_match(s);
    s.innings = 1;
    s.over_no = 50;
    s.bowler = 9;
    s.next_bowler = 10;
    s.striker = 8;
    s.non_striker = 7;
    s.last_batsman_in = 8;
    for (int i = 1; i <= 11; ++i) s.bowl_card[i].name = s.bowling_side[i].name;
    for (int i = 1; i <= 8; ++i) s.bat_card[i].name = s.batting_side[i].name;
    // 300 balls, fifty overs, is enough for check_innings_end to close the innings.
    s.inns.balls = 300;
    s.live_runs = 240;
    s.live_wickets = 7;
    s.fow[7].score = 200;
    s.fow[7].balls_at_fall = 280;
    // Three commentary lines give the first-innings copy of 3 + 1 blank + "end of byb" = 5 lines.
    s.commentary.resize(3);
    return s;
}

TEST(InningsEnd, FiftyOversWithSevenDownMarksBothNotOutAndKeepsTheStand) {
    match_state s = late_first_innings();
    random_source random(1);
    scripted_host host;
    match_context ctx{s, random, host};
    check_innings_end(ctx);
    EXPECT_TRUE(s.innings_over_flag);
    EXPECT_TRUE(second_innings(s));
    // There is no message here because both sides are computer; the next test shows a person
    // getting one.
    EXPECT_TRUE(host.announcements.empty());  // two computer sides
    ASSERT_EQ(host.scorecards.size(), 1u);
    EXPECT_EQ(host.scorecard_runs[0], 240);
    EXPECT_EQ(s.first_inns.runs, 240);
    EXPECT_EQ(s.first_inns.wickets, 7);
    EXPECT_EQ(s.bat_card_1st[8].how_out, "not out");
    EXPECT_EQ(s.bat_card_1st[7].how_out, "not out");
    // The unbroken stand goes into the row after the last wicket. The second name carries " * ",
    // and its score and balls at fall stay 0.
    EXPECT_EQ(s.fow_1st[8].batsman1, "N.Seventh");
    EXPECT_EQ(s.fow_1st[8].batsman2, "N.Eighth * ");
    EXPECT_EQ(s.fow_1st[8].stand_runs, 40);
    EXPECT_EQ(s.fow_1st[8].stand_balls, 20);
    EXPECT_EQ(s.fow_1st[8].score, 0);
    EXPECT_EQ(s.fow_1st[8].balls_at_fall, 0);
    // The commentary copy: n lines, an empty one, "end of byb".
    ASSERT_EQ(s.commentary_1st.size(), 5u);
    EXPECT_EQ(commentary_1st_lines(s)[3], "");
    EXPECT_EQ(commentary_1st_lines(s)[4], "end of byb");
    // The chase is set up: sides exchanged, cards empty but for names.
    EXPECT_EQ(s.batting_team_name, "Southland");
    EXPECT_EQ(s.over_no, 1);
    EXPECT_EQ(s.inns, innings_totals{});
    EXPECT_EQ(s.live_runs, 0);
    EXPECT_EQ(live_overs_text(s), "0");
    EXPECT_EQ(s.bat_card[1].name, s.batting_side[1].name);
    EXPECT_EQ(s.bat_card[3].name, "");
    EXPECT_EQ(s.bowl_card[5].name, "N.Fifth");
    EXPECT_EQ(s.fow, fall_of_wickets{});
    EXPECT_EQ(s.striker, 1);
    EXPECT_EQ(s.non_striker, 2);
}

TEST(InningsEnd, AllOutMarksOnlyTheNonStriker) {
    match_state s = late_first_innings();
    // An all-out innings ends on the wicket before fifty overs. The striker is number 11, who was
    // just out.
    s.inns.balls = 250;
    s.live_wickets = 10;
    s.all_out_flag = true;
    s.striker = 11;
    s.non_striker = 9;
    random_source random(1);
    scripted_host host;
    match_context ctx{s, random, host};
    check_innings_end(ctx);
    EXPECT_FALSE(s.all_out_flag);
    EXPECT_EQ(s.bat_card_1st[9].how_out, "not out");
    // Only the non-striker is not out. The striker's how-out is left blank and no stand row is
    // written.
    EXPECT_EQ(s.bat_card_1st[11].how_out, "");
    EXPECT_EQ(s.fow_1st[10].batsman2, "");  // no unbroken stand
}

TEST(InningsEnd, APersonSeesTheEndOfInningsMessage) {
    match_state s = late_first_innings();
    s.bowling_cpu = false;
    random_source random(1);
    scripted_host host;
    match_context ctx{s, random, host};
    check_innings_end(ctx);
    ASSERT_FALSE(host.announcements.empty());
    EXPECT_EQ(host.announcements[0].text, "End of Innings");
    EXPECT_EQ(host.announcements[0].title, "End of Innings");
}

// A chase in progress: the first innings made `first` runs.
match_state chase(int first, int runs, int wickets, int balls) {
    // First innings is all out in 280 balls. fow[wickets] gets half the chase's runs as the score
    // at the last fall, so a stand is there to write.
    match_state s;
    testing::set_up_match(s);
    s.innings = 2;
    s.first_inns.runs = static_cast<std::int16_t>(first);
    s.first_inns.wickets = 10;
    s.first_inns.balls = 280;
    s.match_ground.name = "Test Oval";
    s.striker = 4;
    s.non_striker = 5;
    s.bowler = 9;
    s.live_runs = static_cast<std::int16_t>(runs);
    s.live_wickets = static_cast<std::int16_t>(wickets);
    s.inns.balls = static_cast<std::int16_t>(balls);
    s.fow[static_cast<std::size_t>(wickets)].score = static_cast<std::int16_t>(runs / 2);
    return s;
}

// One finished chase and its expected result. nrr_first is the net run rate of the side batting
// first, and the second side's is expected to be its negative.
struct ResultCase {
    int first, runs, wickets, balls;
    bool all_out;
    const char* winner;
    const char* result;
    const char* message;
    double nrr_first;
};

TEST(MatchEnd, ResultsMarginsAndNetRunRates) {
    // The expected rates count an all-out innings as fifty overs. Row 1 gives 200/50 - 199/50 =
    // 0.02. Row 3 gives 250/50 - 251/40 = 5 - 6.275. Row 5 gives 1/50 - 2/50 = -0.02. A win by
    // wickets shows 10 minus the wickets lost, so 4 down gives 6.
    const ResultCase cases[] = {
        {200, 199, 10, 250, true, "North Islands", "  won by  1  runs", "North Islands  wins by  1  runs", 0.02},
        {200, 200, 6, 300, false, "", "Match tied.", "The match was a tie.", 0.0},
        {250, 251, 4, 240, false, "Southland", "  won by  6  wickets ", "Southland   wins by  6  wickets ",
         5 - 6.275},
        {250, 251, 4, 300, false, "Southland", "  won by  6  wickets ", "Southland   wins by  6  wickets ",
         5 - 251 / 50.0},
        // The chase passes a total of 1 with extras before its first legal
        // ball: the fifty-over form, no infinity.
        {1, 2, 0, 0, false, "Southland", "  won by  10  wickets ", "Southland   wins by  10  wickets ", -0.02},
    };
    for (const ResultCase& c : cases) {
        match_state s = chase(c.first, c.runs, c.wickets, c.balls);
        s.batting_team_name = "Southland";
        s.bowling_team_name = "North Islands";
        s.all_out_flag = c.all_out;
        random_source random(1);
        scripted_host host;
        recording_saver saver;
        match_context ctx{s, random, host, &saver};
        check_innings_end(ctx);
        EXPECT_TRUE(s.innings_over_flag);
        EXPECT_EQ(s.last_winner, c.winner);
        EXPECT_EQ(s.last_result, c.result);
        EXPECT_EQ(s.last_venue, "Test Oval");
        // The rates are read back through db::tagged_number and compared within 1e-9.
        EXPECT_NEAR(db::tagged_number(s.nrr_first.nrr), c.nrr_first, 1e-9) << c.result;
        EXPECT_NEAR(db::tagged_number(s.nrr_second.nrr), -c.nrr_first, 1e-9);
        EXPECT_EQ(s.nrr_first.team, "North Islands");
        ASSERT_EQ(host.count("End of Match"), 1);
        for (const auto& a : host.announcements)
            if (a.title == "End of Match") {
                EXPECT_EQ(a.text, c.message);
            }
        ASSERT_EQ(saver.calls, 1);
        // The saving saw the finished match before the reset.
        EXPECT_EQ(saver.finished.live_runs, c.runs);
        EXPECT_EQ(saver.finished.last_result, c.result);
        EXPECT_EQ(s.live_runs, 0);
        EXPECT_TRUE(s.batting_team_name.empty());
        EXPECT_FALSE(second_innings(s));
    }
}

TEST(MatchEnd, TheUnbrokenStandOfTheChaseIsWrittenBeforeSaving) {
    match_state s = chase(100, 101, 3, 120);
    // The third wicket fell at 60 off 90 balls, so the unbroken stand is 101 - 60 = 41 runs off
    // 120 - 90 = 30 balls.
    s.fow[3].score = 60;
    s.fow[3].balls_at_fall = 90;
    random_source random(1);
    scripted_host host;
    recording_saver saver;
    match_context ctx{s, random, host, &saver};
    check_innings_end(ctx);
    const wicket_entry& stand = saver.finished.fow[4];
    EXPECT_EQ(stand.batsman1, "N.Fourth");
    EXPECT_EQ(stand.batsman2, "N.Fifth * ");
    EXPECT_EQ(stand.stand_runs, 41);
    EXPECT_EQ(stand.stand_balls, 30);
    // The chase writes the stand but marks no one not out on the card.
    EXPECT_EQ(saver.finished.bat_card[4].how_out, "");  // no not-out marks in the chase
}

TEST(MatchEnd, AFailedSaveIsReportedAndTheMatchStillEnds) {
    match_state s = chase(100, 101, 3, 120);
    // A person is batting, so the save outcome is shown and the window is closed.
    s.batting_cpu = false;
    random_source random(1);
    scripted_host host;
    recording_saver saver;
    saver.fail = true;
    match_context ctx{s, random, host, &saver};
    check_innings_end(ctx);
    // The error from the saver reaches the host as a failure. The match still closes and resets
    // both sides to computer.
    EXPECT_EQ(host.save_failures, std::vector<std::string>{"Disk full"});
    EXPECT_TRUE(host.save_notices.empty());
    EXPECT_EQ(host.closes, 1);
    EXPECT_TRUE(s.batting_cpu && s.bowling_cpu);
}

TEST(MatchEnd, ASaveWithANoticeIsPassedOnAsANoticeNotAFailure) {
    match_state s = chase(100, 101, 3, 120);
    s.batting_cpu = false;
    random_source random(1);
    scripted_host host;
    recording_saver saver;
    saver.notice = "Saved, but X has no career.";
    match_context ctx{s, random, host, &saver};
    check_innings_end(ctx);
    EXPECT_TRUE(host.save_failures.empty());
    // A save that succeeds but carries a notice is shown as a notice only.
    EXPECT_EQ(host.save_notices, std::vector<std::string>{"Saved, but X has no career."});
    EXPECT_EQ(host.closes, 1);
}

TEST(ComputerMatch, TheMatchRecordsItsOwnWormAfresh) {
    // The two sides, and those of the worm left from an earlier match. Two
    // sides of one name still get a line each, the chase on the second.
    struct case_t {
        std::string first, second, left_first, left_second;
    };
    // The worm left from an earlier match either has the same sides, other sides, or both sides
    // under one name.
    const case_t cases[] = {{"North Islands", "Southland", "North Islands", "Southland"},
                            {"North Islands", "Southland", "Zimbabwe", "Namibia"},
                            {"Islanders", "Islanders", "Islanders", "Islanders"}};
    for (const auto& [first, second, left_first, left_second] : cases) {
        SCOPED_TRACE(first + " v " + second + " after " + left_first + " v " + left_second);
        match_state s;
        testing::set_up_match(s);
        s.batting_team_name = first;
        s.bowling_team_name = second;
        s.worm = new_worm(left_first, left_second);
        // 999 in the last row of the old worm has to be gone after this match, which shows the
        // worm was started afresh rather than added to.
        s.worm.sides[0].runs[worm_rows - 1] = 999;
        random_source random(7);
        computer_host host;
        recording_saver saver;
        match_context ctx{s, random, host, &saver};
        load_match(ctx);
        ASSERT_EQ(saver.calls, 1);
        const match_state& f = saver.finished;
        const worm_data& w = f.worm;
        EXPECT_EQ(w.sides[0].team, first);
        EXPECT_EQ(w.sides[1].team, second);
        // The last point of each innings is its final score.
        const auto& first_row = w.sides[0].runs[static_cast<std::size_t>(worm_row(f.first_inns.balls) - 1)];
        ASSERT_TRUE(first_row.has_value());
        EXPECT_EQ(*first_row, f.first_inns.runs);
        const auto& last_row = w.sides[1].runs[static_cast<std::size_t>(worm_row(f.inns.balls) - 1)];
        ASSERT_TRUE(last_row.has_value());
        EXPECT_EQ(*last_row, f.live_runs);
        EXPECT_EQ(score_text(w.sides[0]),
                  std::to_string(f.first_inns.runs) + "/" + std::to_string(f.first_inns.wickets));
        EXPECT_EQ(score_text(w.sides[1]), std::to_string(f.live_runs) + "/" + std::to_string(f.live_wickets));
        EXPECT_TRUE(w.sides[1].runs[0].has_value());
        // A first innings that ended before fifty overs leaves the last row empty.
        if (f.first_inns.balls < balls_per_innings) {
            EXPECT_FALSE(w.sides[0].runs[worm_rows - 1].has_value());
        }
        for (const worm_side& side : w.sides)
            for (const auto& v : side.runs) EXPECT_NE(v, std::optional<int>(999));
    }
}

TEST(MatchEnd, AFirstInningsOfNoRunsIsFollowedByAProperChase) {
    // Every ball a wicket: all out for 0 in the first innings.
    match_state s;
    testing::set_up_match(s);
    // Each wicket takes two values, one for the outcome and one for the way out; ten of them make
    // the first innings all out for 0.
    std::vector<double> script;
    for (int i = 0; i < 10; ++i) {
        script.push_back(0.0);  // R = 1: a wicket
        script.push_back(0.0);  // bowled
    }
    random_source random = random_source::scripted(script);
    scripted_host host;
    recording_saver saver;
    match_context ctx{s, random, host, &saver};
    load_match(ctx);  // two computer sides: the whole match
    ASSERT_EQ(saver.calls, 1);
    EXPECT_EQ(saver.finished.first_inns.runs, 0);
    EXPECT_EQ(saver.finished.first_inns.wickets, 10);
    EXPECT_EQ(saver.problem, "");
    // A target of 1 is passed by the chase's first run.
    EXPECT_EQ(s.last_winner, "Southland");  // passed 0 with the first run
}

TEST(Reset, ClearsTheMatchButKeepsTheResultAndFlagsBothSidesAsComputer) {
    match_state s = late_first_innings();
    s.batting_cpu = false;
    s.last_winner = "Somebody";
    // A pending computer bowling change has to be dropped by the reset.
    s.cpu.change_pending = true;
    s.milestones.fifty_list.push_back("N.Opener");
    reset_match(s);
    EXPECT_TRUE(s.batting_cpu && s.bowling_cpu);
    EXPECT_EQ(s.bat_card, batting_card{});
    EXPECT_EQ(s.over_balls, ball_grid{});
    EXPECT_EQ(s.last_winner, "Somebody");
    EXPECT_FALSE(s.cpu.change_pending);  // never announced in the next match
    EXPECT_TRUE(s.milestones.fifty_list.empty());
    // The live score is left as it was, while the cards and ball grid are cleared.
    EXPECT_EQ(s.live_runs, 240);  // a screen value: left alone
}

}  // namespace
}  // namespace bail::engine

namespace bail::engine {
namespace {

TEST(LoadSides, ReadsBothMatchFilesIntoTheElevens) {
    // The process id in the folder name keeps runs of the test in parallel apart.
    const auto dir = std::filesystem::temp_directory_path() / ("bail-load-sides-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    db::eleven first{}, second{};
    const auto n = testing::make_eleven("N"), s_ = testing::make_eleven("S");
    for (int i = 1; i <= 11; ++i) {
        // make_eleven counts from 1 and db::eleven from 0, so each player moves down one slot.
        first[static_cast<std::size_t>(i - 1)] = n[i];
        second[static_cast<std::size_t>(i - 1)] = s_[i];
    }
    // Writes both match files into a new, empty folder, so each case spoils only a good copy.
    auto write_both = [&] {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(db::write_match_file(dir / db::first_match_file, first).ok());
        ASSERT_TRUE(db::write_match_file(dir / db::second_match_file, second).ok());
    };
    write_both();
    match_state s;
    s.batting_team_name = "kept";
    ASSERT_TRUE(load_sides(s, dir).ok());
    EXPECT_EQ(s.batting_side, n);
    EXPECT_EQ(s.bowling_side[11].name, "S.Last");
    // Loading the sides fills only the elevens; the team name set before is kept.
    EXPECT_EQ(s.batting_team_name, "kept");

    // A match file that cannot give the match its eleven is refused, named
    // by its file name, and both elevens stay as they were.
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;  // given the teams folder
        std::string message;
    };
    // Writes the first match file with the slots from `players` onwards blanked. For example, 10
    // blanks only the last slot. first is taken by reference, so the spoilers can only run while
    // this test is running.
    auto short_of = [&](int players) {
        return [&first, players](const fs::path& d) {
            db::eleven xi = first;
            for (int i = players; i < 11; ++i) xi[static_cast<std::size_t>(i)] = {};
            ASSERT_TRUE(db::write_match_file(d / db::first_match_file, xi).ok());
        };
    };
    const Case cases[] = {
        {"team1r.txt missing", [](const fs::path& d) { fs::remove(d / db::first_match_file); },
         "The match cannot start: the match file team1r.txt cannot be found."},
        {"team2r.txt missing", [](const fs::path& d) { fs::remove(d / db::second_match_file); },
         "The match cannot start: the match file team2r.txt cannot be found."},
        {"ten players", short_of(10),
         "The match cannot start: the match file team1r.txt holds 10 players, not eleven."},
        {"no player", short_of(0), "The match cannot start: the match file team1r.txt holds 0 players, not eleven."},
        {"cut after five records",
         [](const fs::path& d) { fs::resize_file(d / db::first_match_file, 5 * db::match_record_length); },
         "The match cannot start: the match file team1r.txt holds 5 players, not eleven."},
        {"empty", [](const fs::path& d) { fs::resize_file(d / db::second_match_file, 0); },
         "The match cannot start: the match file team2r.txt holds 0 players, not eleven."},
        {"a named pipe",
         [](const fs::path& d) {
             fs::remove(d / db::first_match_file);
             ASSERT_EQ(::mkfifo((d / db::first_match_file).c_str(), 0600), 0);
         },
         "The match cannot start: the match file team1r.txt is a named pipe, not a regular file."},
        {"a folder",
         [](const fs::path& d) {
             fs::remove(d / db::second_match_file);
             fs::create_directory(d / db::second_match_file);
         },
         "The match cannot start: the match file team2r.txt is a folder."},
        {"a link to a folder",
         [](const fs::path& d) {
             fs::remove(d / db::first_match_file);
             fs::create_directory(d / "elsewhere");
             fs::create_symlink(d / "elsewhere", d / db::first_match_file);
         },
         "The match cannot start: the match file team1r.txt is a folder."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write_both();
        c.spoil(dir);
        // Both elevens are filled before loading, so a refused file can be shown to have left them
        // unchanged.
        match_state kept;
        kept.batting_side[1].name = "Before";
        kept.bowling_side[1].name = "Before too";
        const match_state before = kept;
        ::alarm(10);  // a reader that waited on the pipe would end the test program
        const status loaded = load_sides(kept, dir);
        ::alarm(0);
        ASSERT_FALSE(loaded.ok());
        EXPECT_EQ(loaded.message(), c.message);
        EXPECT_EQ(kept.batting_side, before.batting_side);
        EXPECT_EQ(kept.bowling_side, before.bowling_side);
    }
    std::filesystem::remove_all(dir);
}

TEST(BetweenOvers, APersonChangesTheBowlerAndTheLevels) {
    match_state s;
    testing::set_up_match(s, false, false);
    random_source random(1);
    scripted_host host;
    host.bowler_script = {9, 10};
    match_context ctx{s, random, host};
    load_match(ctx);
    // 10 is bowling at the other end, so that choice is refused and 11 is taken.
    host.bowler_script = {10, 11};  // 10 bowled at the other end: refused
    human_change_bowler(ctx);
    EXPECT_EQ(s.bowler, 11);
    EXPECT_EQ(host.refreshes.back(), refresh_point::bowler_changed);
    // Level 5 is accepted and 6 refused. The bowler level call with slot 2 and level 3 is also
    // refused.
    EXPECT_TRUE(set_batsman_aggression(s, 1, 5));
    EXPECT_FALSE(set_batsman_aggression(s, 1, 6));
    EXPECT_FALSE(set_bowler_aggression(s, 2, 3));
    EXPECT_EQ(s.bat_aggression[1], 5);
}

}  // namespace
}  // namespace bail::engine
