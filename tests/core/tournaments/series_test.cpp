// The bilateral series and the tri-series: their drivers with scripted
// results (every count and text) and whole seeded series through the engine.
#include <gtest/gtest.h>

#include "core/tournaments/series.h"
#include "core/tournaments/tri_series.h"
#include "tournament_support.h"

using namespace bail;
using namespace bail::tournaments;
using bail::test::outcome;

namespace {

// A series whose result window records what it shows and then presses OK.
struct series_run {
    // The scripted player below holds a reference to this state and writes each scripted result
    // into it, and the series reads those last-result fields back through the context.
    engine::match_state state;
    // Seeded with 99 so the random venue choice is the same every run. One test expects exactly
    // one reseed to have happened after a series.
    engine::random_source random{99};
    series_data data;
    // Starts with an empty script and an empty played list. run fills the script, and played then
    // grows by one fixture for each match asked for.
    test::scripted_player player{state, {}, {}};
    std::vector<series_view> shown;

    // England is the home side with a person as captain, and India has a computer captain. The
    // callback stands for the result window and runs once after each finished match.
    tournament_end run(int matches, std::vector<std::pair<outcome, double>> script,
                       std::vector<std::string> venues = {"Lord's", "The Oval"}) {
        player.script = std::move(script);
        // std::ref makes the context call this very player, so its played list is the one the
        // tests read afterwards.
        tournament_context ctx{state, random, std::ref(player)};
        series_setup setup{"England", "India", captaincy::person(), captaincy::computer(), matches, venues};
        return run_series(ctx, data, setup, [&] {
            shown.push_back(view_series(data));
            series_result_ok(data, state);
        });
    }
};

}  // namespace

TEST(Series, OneMatchWonOrTied) {
    {
        series_run s;
        // second_wins writes "  won by  5  wickets " as the result, and the row puts the winner's
        // name in front of it.
        EXPECT_EQ(s.run(1, {{outcome::second_wins, 0.5}}), tournament_end::completed);
        ASSERT_EQ(s.shown.size(), 1u);
        EXPECT_EQ(s.shown[0].title, "England vs India Series Result:");
        ASSERT_EQ(s.shown[0].rows.size(), 1u);
        // The venue is drawn at random from the two home grounds, so either is accepted.
        EXPECT_TRUE(s.shown[0].rows[0].left == "1st ODI - Lord's" || s.shown[0].rows[0].left == "1st ODI - The Oval");
        EXPECT_EQ(s.shown[0].rows[0].right, "India  won by  5  wickets ");
        // With every match played the summary says "wins" rather than "leads".
        EXPECT_EQ(s.shown[0].summary, "India wins the series 1 - 0");
        // The home team is always the set-up window's first team, captained as chosen.
        EXPECT_EQ(s.player.played[0].team1, "England");
        EXPECT_EQ(s.player.played[0].side1, captaincy::person());
        EXPECT_EQ(s.player.played[0].side2, captaincy::computer());
    }
    {
        series_run s;
        // A tie puts no team name in the row and counts for neither side, giving 0 - 0.
        s.run(1, {{outcome::tie, 0}});
        EXPECT_EQ(s.shown[0].rows[0].right, "Match tied.");
        EXPECT_EQ(s.shown[0].summary, "The series is tied 0 - 0");
    }
}

TEST(Series, TieInTheMiddleAndTheRunningSummary) {
    series_run s;
    // Win, tie, win the other way: the middle tie leaves the score at 1 - 0 until the third match
    // levels it.
    s.run(3, {{outcome::first_wins, 0.5}, {outcome::tie, 0}, {outcome::second_wins, 0.5}});
    ASSERT_EQ(s.shown.size(), 3u);
    EXPECT_EQ(s.shown[0].summary, "England leads the series 1 - 0");
    EXPECT_EQ(s.shown[1].summary, "England leads the series 1 - 0");
    ASSERT_EQ(s.shown[2].rows.size(), 3u);
    EXPECT_EQ(s.shown[2].rows[1].right, "Match tied.");
    // The rate of 0.5 becomes static_cast<int>(0.5 * 50) = 25 runs.
    EXPECT_EQ(s.shown[2].rows[0].right, "England  won by  25  runs");
    EXPECT_EQ(s.shown[2].summary, "The series is tied 1 - 1");
}

TEST(Series, DecidedEarlyStillPlaysEveryMatch) {
    series_run s;
    // India is 3 - 0 up after three of five matches, yet the last two are still asked for and
    // counted.
    s.run(5, {{outcome::second_wins, 0.5}, {outcome::second_wins, 0.5}, {outcome::second_wins, 0.5},
              {outcome::first_wins, 0.5}, {outcome::first_wins, 0.5}});
    ASSERT_EQ(s.player.played.size(), 5u);
    EXPECT_EQ(s.shown[2].summary, "India leads the series 3 - 0");
    EXPECT_EQ(s.shown[3].summary, "India leads the series 3 - 1");
    // The summary names the winner first with its own count first: 3 - 2.
    EXPECT_EQ(s.shown[4].summary, "India wins the series 3 - 2");
}

TEST(Series, TenMatchesNumberedAndNothingOutlivesTheSeries) {
    series_run s;
    // Set in advance so the check at the end shows what the series leaves here: "India", the loser
    // written by the tenth match, not an empty field and not "kept".
    s.state.last_loser = "kept";
    // An empty script makes the scripted player default to a team1 win by 25 runs each time, so
    // England wins all ten matches.
    s.run(10, {});
    ASSERT_EQ(s.shown.back().rows.size(), 10u);
    // Covers the irregular ordinals up to "10th".
    const char* prefixes[] = {"1st ", "2nd ", "3rd ", "4th ", "5th ", "6th ", "7th ", "8th ", "9th ", "10th "};
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(s.shown.back().rows[static_cast<std::size_t>(i)].left.starts_with(prefixes[i]));
    EXPECT_EQ(s.shown.back().summary, "England wins the series 10 - 0");
    // Every row shown was played at a home ground.
    for (const auto& f : s.player.played) EXPECT_TRUE(f.venue == "Lord's" || f.venue == "The Oval");
    // Empty again afterwards; the loser is left alone.
    EXPECT_EQ(s.data.series_result, (engine::one_based<std::string, 11>{}));
    EXPECT_EQ(s.data.series_venue, (engine::one_based<std::string, 10>{}));
    EXPECT_FALSE(s.data.end_of_series);
    EXPECT_TRUE(s.state.last_winner.empty() && s.state.last_result.empty() && s.state.last_venue.empty());
    EXPECT_EQ(s.state.last_loser, "India");
    EXPECT_EQ(s.random.reseeds(), 1u);
}

TEST(Series, AMatchLeftUnfinishedEndsTheSeries) {
    series_run s;
    // The second match ends unfinished, so the run stops with that end and the remaining two
    // matches are never asked for.
    EXPECT_EQ(s.run(4, {{outcome::first_wins, 0.5}, {outcome::unfinished, 0}}), tournament_end::unfinished);
    EXPECT_EQ(s.player.played.size(), 2u);
    // Only the first match gets a result window; the unfinished one gets none.
    EXPECT_EQ(s.shown.size(), 1u);
    // Slot 1 of the one-based results, the first match's, is empty after the early end too.
    EXPECT_TRUE(s.data.series_result[1].empty());
}

TEST(Series, WholeSeededSeriesThroughTheEngine) {
    engine::match_state state;
    engine::random_source random(4242);
    // Plays whole computer matches through the engine. Australia is built with strength 3 against
    // England's default of 0.
    test::headless_player player{state, random, {}, {}, {}};
    player.teams["Australia"] = test::make_team("Australia", 3);
    player.teams["England"] = test::make_team("England");
    // Lord's belongs to England, so home_venues leaves only WACA and Adelaide Oval for the series.
    player.grounds = {test::make_ground("Australia", "WACA"), test::make_ground("England", "Lord's"),
                      test::make_ground("Australia", "Adelaide Oval")};
    series_data data;
    tournament_context ctx{state, random, std::ref(player)};
    const series_setup setup{"Australia", "England", captaincy::computer(), captaincy::computer(), 5,
                             home_venues(player.grounds, "Australia")};
    series_view last;
    int shown = 0;
    // The results depend on the seeded engine, so the checks cover the form of each row and then
    // rebuild the summary from the counted wins.
    EXPECT_EQ(run_series(ctx, data, setup, [&] {
                  ++shown;
                  last = view_series(data);
                  series_result_ok(data, state);
              }),
              tournament_end::completed);
    EXPECT_EQ(shown, 5);
    ASSERT_EQ(last.rows.size(), 5u);
    int aus = 0, eng = 0;
    for (const auto& r : last.rows) {
        EXPECT_TRUE(r.left.ends_with("WACA") || r.left.ends_with("Adelaide Oval")) << r.left;
        aus += r.right.starts_with("Australia  won by  ");
        eng += r.right.starts_with("England  won by  ");
        EXPECT_TRUE(r.right.starts_with("Australia  won by  ") || r.right.starts_with("England  won by  ") ||
                    r.right == "Match tied.");
    }
    // When level, Australia's count comes first; otherwise the winner's count comes first,
    // matching the scripted cases above.
    const std::string expected = aus == eng ? "The series is tied " + std::to_string(aus) + " - " + std::to_string(eng)
                                 : aus > eng ? "Australia wins the series " + std::to_string(aus) + " - " + std::to_string(eng)
                                             : "England wins the series " + std::to_string(eng) + " - " + std::to_string(aus);
    EXPECT_EQ(last.summary, expected);
}

// --- Tri-series ---------------------------------------------------------------

namespace {

struct tri_run {
    engine::match_state state;
    engine::random_source random{5};
    // Kept across the whole run so each showing can copy it as stored, before load_tri_table
    // orders it for display.
    tri_table_rows table;
    test::scripted_player player{state, {}, {}};
    std::vector<tri_view> shown;
    std::vector<tri_table_rows> stored;  // the table as stored, at each showing

    tournament_end run(int stages, std::vector<std::pair<outcome, double>> script,
                       std::array<std::string, 3> teams = {"Australia", "India", "England"}) {
        player.script = std::move(script);
        tournament_context ctx{state, random, std::ref(player)};
        // Australia and England have computer captains and India has a person. There are two
        // venues, and `stages` sets how many rounds of three league matches are played before the
        // final.
        tri_setup setup{teams, {captaincy::computer(), captaincy::person(), captaincy::computer()}, stages,
                        {"WACA", "MCG"}};
        // Each window must find the last-result fields and nrr_first already emptied, which means
        // the rates are cleared as well as the result.
        return run_tri_series(ctx, table, setup, [&] {
            // The closing steps emptied the result before the window opens.
            EXPECT_TRUE(state.last_winner.empty() && state.last_result.empty() && state.last_venue.empty());
            EXPECT_EQ(state.nrr_first, engine::nrr_entry{});
            shown.push_back(load_tri_table(table));
            stored.push_back(table);
        });
    }
};

}  // namespace

TEST(TriSeries, OneStageThreeMatchesAndAFinal) {
    tri_run t;
    // Australia beat India, England beat Australia, India beat England by more.
    EXPECT_EQ(t.run(1, {{outcome::first_wins, 0.5}, {outcome::second_wins, 0.3}, {outcome::first_wins, 1.0},
                        {outcome::second_wins, 0.2}}),
              tournament_end::completed);
    ASSERT_EQ(t.player.played.size(), 4u);
    EXPECT_EQ(t.player.played[0].team1, "Australia");
    EXPECT_EQ(t.player.played[0].team2, "India");
    EXPECT_EQ(t.player.played[1].team2, "England");
    EXPECT_EQ(t.player.played[2].team1, "India");
    EXPECT_EQ(t.player.played[2].side1, captaincy::person());
    ASSERT_EQ(t.shown.size(), 4u);
    // Australia, the first team, is the home side, which gives the Orange sponsor.
    EXPECT_EQ(t.shown[0].caption, "Orange Tri Series");
    EXPECT_EQ(t.shown[0].title, "Orange Tri Series - Table");
    // All level on two points: India +0.5 -0.5... by rate: India (-0.5+1.0), England (0.3-1.0), Australia (0.5-0.3).
    const tri_view& league = t.shown[2];
    EXPECT_EQ(league.rows[0].team, "India");
    EXPECT_EQ(league.rows[1].team, "Australia");
    EXPECT_EQ(league.rows[2].team, "England");
    EXPECT_EQ(nrr_text(league.rows[0].nrr), "0.5");
    EXPECT_EQ(nrr_text(league.rows[2].nrr), "-0.7");
    EXPECT_EQ(league.final_line, "Final (from above table) - India vs Australia");
    // The final has not been played at the third showing, so its result is still empty.
    EXPECT_EQ(league.final_result, "");
    // The final: the top two, each captained as its set-up list says; it
    // changes no count.
    EXPECT_EQ(t.player.played[3].team1, "India");
    EXPECT_EQ(t.player.played[3].team2, "Australia");
    EXPECT_EQ(t.player.played[3].side1, captaincy::person());
    EXPECT_EQ(t.player.played[3].side2, captaincy::computer());
    const tri_view& final = t.shown[3];
    // Every side still shows two played after the final.
    for (std::size_t r = 0; r < 3; ++r) EXPECT_EQ(final.rows[r].played, 2);
    // Three spaces, because a single space joins the name to the engine text, which already starts
    // with two.
    EXPECT_EQ(final.final_result, "Australia   won by  5  wickets ");
    // The stored table keeps its set-up order; its notes carry the finalists.
    EXPECT_EQ(t.stored[2][0].team, "Australia");
    // The first two stored rows hold "India" and "Australia" as notes, in the same order as the
    // final line.
    EXPECT_EQ(t.stored[2][0].note, "India");
    EXPECT_EQ(t.stored[2][1].note, "Australia");
    // Emptied at the end.
    EXPECT_EQ(t.table, tri_table_rows{});
    // The tri-series also reseeds exactly once.
    EXPECT_EQ(t.random.reseeds(), 1u);
}

TEST(TriSeries, EqualTeamsKeepSetUpOrderAndATiedFinalHasNoChampion) {
    tri_run t;
    // Two stages give six league matches and a final, seven showings. All ties give each side four
    // points. The stable order keeps Scotland, Ireland, Holland, and Scotland's unlisted home gets
    // Pepsi.
    t.run(2, {{outcome::tie, 0}, {outcome::tie, 0}, {outcome::tie, 0}, {outcome::tie, 0}, {outcome::tie, 0},
              {outcome::tie, 0}, {outcome::tie, 0}},
          {"Scotland", "Ireland", "Holland"});
    ASSERT_EQ(t.shown.size(), 7u);
    EXPECT_EQ(t.shown[0].caption, "Pepsi Tri Series");
    EXPECT_EQ(t.shown[5].rows[0].team, "Scotland");
    EXPECT_EQ(t.shown[5].rows[2].team, "Holland");
    EXPECT_EQ(t.shown[5].rows[0].pts, 4);
    EXPECT_EQ(t.shown[5].final_line, "Final (from above table) - Scotland vs Ireland");
    // A tied final shows " Match tied." with a leading space and names no winner.
    EXPECT_EQ(t.shown[6].final_result, " Match tied.");
}

TEST(TriSeries, ATeamNotYetPlayedAndFinalistsThatChange) {
    tri_run t;
    // Match 1: Australia lose to India by a big margin; England has not played.
    t.run(1, {{outcome::second_wins, 2.0}, {outcome::first_wins, 0.1}, {outcome::second_wins, 3.0}});
    const tri_view& first = t.shown[0];
    EXPECT_EQ(first.rows[0].team, "India");
    EXPECT_EQ(first.rows[1].team, "England");  // 0 points, rate 0 above Australia's -2
    EXPECT_EQ(first.rows[1].played, 0);
    EXPECT_EQ(nrr_text(first.rows[1].nrr), "0");
    EXPECT_EQ(first.final_line, "Final (from above table) - India vs England");
    EXPECT_EQ(t.shown[2].final_line, "Final (from above table) - England vs India");
}

TEST(TriSeries, SponsorsByHomeTeamExactly) {
    struct Case {
        const char* home;
        const char* sponsor;
    } cases[] = {{"Australia", "Orange"},      {"England", "NatWest"},         {"South Africa", "Standard Bank"},
                 {"India", "Coco Cola"},       {"West Indies", "Cable and Wireless"}, {"Sri Lanka", "Singer"},
                 {"Pakistan", "Pepsi"},        {"New Zealand", "National Bank"}, {"new zealand", "Pepsi"},
                 {"Sri  Lanka", "Pepsi"},      {"Kenya", "Pepsi"}};
    // Matching is exact, so a different case, doubled spaces or an unlisted home all fall back to
    // Pepsi.
    for (const auto& c : cases) EXPECT_EQ(sponsor_of(c.home), c.sponsor) << c.home;
}

TEST(TriSeries, WholeSeededTriSeriesThroughTheEngine) {
    engine::match_state state;
    engine::random_source random(77);
    test::headless_player player{state, random, {}, {test::make_ground("India", "Eden Gardens"),
                                                     test::make_ground("India", "Chepauk")}, {}};
    // India is the strongest side and Kenya the weakest, so the seeded engine gives uneven but
    // repeatable results.
    for (auto [name, strength] : std::initializer_list<std::pair<const char*, int>>{{"India", 2}, {"Kenya", -3}, {"Sri Lanka", 1}})
        player.teams[name] = test::make_team(name, strength);
    tri_table_rows table;
    tournament_context ctx{state, random, std::ref(player)};
    const tri_setup setup{{"India", "Kenya", "Sri Lanka"}, {}, 2, home_venues(player.grounds, "India")};
    std::vector<tri_view> shown;
    EXPECT_EQ(run_tri_series(ctx, table, setup, [&] { shown.push_back(load_tri_table(table)); }),
              tournament_end::completed);
    // Two stages give six league matches and the final, one showing each.
    ASSERT_EQ(shown.size(), 7u);
    ASSERT_EQ(player.played.size(), 7u);
    const tri_view& league = shown[5];
    int points = 0;
    double rates = 0;
    for (const auto& r : league.rows) {
        EXPECT_EQ(r.played, 4);
        EXPECT_EQ(r.won + r.lost + r.tied, 4);
        points += r.pts;
        rates += db::tagged_number(r.nrr);
    }
    // Six league matches at two points each, ties included, give 12 points in all. Each match adds
    // opposite rates to its two sides, so the rates sum to zero.
    EXPECT_EQ(points, 12);
    EXPECT_NEAR(rates, 0.0, 1e-9);
    EXPECT_GE(league.rows[0].pts, league.rows[1].pts);
    EXPECT_GE(league.rows[1].pts, league.rows[2].pts);
    // The seventh fixture is the final, between the first two rows of the league table.
    const fixture& final = player.played[6];
    EXPECT_EQ(final.team1, league.rows[0].team);
    EXPECT_EQ(final.team2, league.rows[1].team);
    const std::string& result = shown[6].final_result;
    EXPECT_TRUE(result.starts_with(final.team1 + "   won by  ") || result.starts_with(final.team2 + "   won by  ") ||
                result == " Match tied.")
        << result;
}
