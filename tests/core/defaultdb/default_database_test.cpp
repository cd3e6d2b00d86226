// The default database as the build leaves it in the teams folder: read back
// whole through the core, and checked for what a game needs of it (squads that
// can field a side, names the screens can hold, figures a real side would
// have, grounds for every team).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/database/field_codec.h"
#include "core/database/teams_file.h"
#include "default_database.h"

namespace bail::makedb {
namespace {

namespace fs = std::filesystem;

// BAIL_TEAMS_DIR comes from the build; the tests read the files the build placed there, not the
// source text.
const fs::path teams_folder = BAIL_TEAMS_DIR;
const fs::path team_file = teams_folder / "default.team";
const fs::path ground_file = teams_folder / "default.grd";

class DefaultDatabase : public ::testing::Test {
protected:
    // Reads both files once for the whole suite; every test then shares the same records through
    // teams() and grounds().
    static void SetUpTestSuite() {
        auto teams = db::list_teams(team_file);
        ASSERT_TRUE(teams) << teams.message();
        auto grounds = db::list_grounds(ground_file);
        ASSERT_TRUE(grounds) << grounds.message();
        built_ = new source_database{std::move(*teams), std::move(*grounds)};
    }
    static void TearDownTestSuite() {
        delete built_;
        built_ = nullptr;
    }
    static const std::vector<db::team_rec>& teams() { return built_->teams; }
    static const std::vector<db::ground_rec>& grounds() { return built_->grounds; }
    // Pointers to the filled slots, in slot order; they point into the suite's records and stay
    // valid until TearDownTestSuite deletes them.
    static std::vector<const db::player_rec*> squad(const db::team_rec& t) {
        std::vector<const db::player_rec*> players;
        for (const auto& p : t.players)
            if (!p.empty()) players.push_back(&p);
        return players;
    }

private:
    static inline source_database* built_ = nullptr;
};

// The binary files must give back exactly the records that read_source parses from the text, so
// writing loses nothing.
TEST_F(DefaultDatabase, ReadsBackWholeAsTheTextDescribesIt) {
    auto source = read_source(BAIL_DEFAULT_DATA_DIR);
    ASSERT_TRUE(source) << source.message();
    EXPECT_EQ(teams(), source->teams);
    EXPECT_EQ(grounds(), source->grounds);

    // The game's own reading takes every team too.
    auto game = db::read_game_teams(team_file);
    ASSERT_TRUE(game) << game.message();
    EXPECT_EQ(*game, teams());
    EXPECT_EQ(*db::read_ground_count(ground_file), static_cast<int>(grounds().size()));
}

TEST_F(DefaultDatabase, HoldsTheTeamsOfAWorldCupAndMore) {
    std::set<std::string> names;
    for (const auto& t : teams()) names.insert(t.name);
    // The set drops repeats, so its size equals the team count only when every name is different.
    EXPECT_EQ(names.size(), teams().size()) << "team names are keys and must differ";
    for (const char* wanted : {"Australia", "Bangladesh", "England", "India", "Kenya", "New Zealand", "Pakistan",
                               "South Africa", "Sri Lanka", "West Indies", "Zimbabwe", "Netherlands"})
        EXPECT_TRUE(names.count(wanted)) << wanted;
    EXPECT_GE(teams().size(), 12u);
    EXPECT_LE(teams().size(), 16u) << "the editor lists 16 teams";
}

TEST_F(DefaultDatabase, EveryTeamFitsItsRecordAndFieldsASide) {
    // One to three capitals each followed by a dot, then a capitalised surname with an optional
    // second capitalised part joined to it: "R.T.Kowal" matches, "R Kowal" does not.
    const std::regex name_form(R"(([A-Z]\.){1,3}[A-Z][a-z]+([A-Z][a-z]+)?)");
    std::set<std::string> all_names;
    for (const auto& t : teams()) {
        SCOPED_TRACE(t.name);
        // The encoded team must fit the fixed 1500-byte record of the teams file.
        EXPECT_LE(db::encode(t).size(), 1500u);
        auto players = squad(t);
        EXPECT_GE(players.size(), 16u);
        EXPECT_LE(players.size(), 20u);
        EXPECT_EQ(t.player_count, static_cast<int>(players.size()));
        // The editor's invariant: the squad fills slots 1 to player_count.
        for (int k = 0; k < db::squad_slots; ++k)
            EXPECT_EQ(t.players[k].empty(), k >= t.player_count) << "slot " << k + 1;
        for (const auto* p : players) {
            EXPECT_LE(p->name.size(), 20u) << p->name;
            EXPECT_TRUE(std::regex_match(p->name, name_form)) << p->name;
            EXPECT_TRUE(all_names.insert(p->name).second) << p->name << " appears twice";
            // The reserved fields must stay empty in the shipped data.
            for (const auto& r : p->reserved) EXPECT_TRUE(r.empty()) << p->name;
        }
        EXPECT_GE(std::count_if(players.begin(), players.end(), [](auto* p) { return p->keeper; }), 1);
    }
}

TEST_F(DefaultDatabase, EverySquadIsMadeLikeARealSide) {
    const std::set<std::string> bat_types = {"RH Opener",      "LH Opener",      "RH Middle Order",
                                             "LH Middle Order", "RH Lower Order", "LH Lower Order"};
    const std::set<std::string> bowl_types = {"Fast Bowler", "Medium Pacer", "Spinner"};
    const std::set<std::string> morales = {"V.Good", "Okay", "Bad"};
    for (const auto& t : teams()) {
        SCOPED_TRACE(t.name);
        std::map<std::string, int> bats, bowls;
        int front_line = 0;
        for (const auto* p : squad(t)) {
            EXPECT_TRUE(bat_types.count(p->bat_type)) << p->name;
            EXPECT_TRUE(bowl_types.count(p->bowl_type)) << p->name;
            EXPECT_TRUE(morales.count(p->morale)) << p->name;
            ++bats[p->bat_type];
            ++bowls[p->bowl_type];
            // A strike rate of 45 or less marks a front-line bowler, the same bound the ranges
            // test uses.
            if (p->bowl_sr <= 45) ++front_line;
        }
        EXPECT_EQ(bats.size(), bat_types.size()) << "every batting type, left and right handed";
        EXPECT_EQ(bowls.size(), bowl_types.size()) << "pace, medium pace and spin";
        // Three openers leave a spare when Auto Select takes two.
        EXPECT_GE(bats["RH Opener"] + bats["LH Opener"], 3);
        EXPECT_GE(bats["RH Lower Order"] + bats["LH Lower Order"], 6);
        EXPECT_GE(front_line, 6) << "a side needs five bowlers and a spare";
    }
}

// Believable ranges, by what a player does. The ball divides by the batting
// average, and its bands need runs per over from 0.01 to 600.
TEST_F(DefaultDatabase, FiguresLieInBelievableRanges) {
    for (const auto& t : teams()) {
        for (const auto* p : squad(t)) {
            SCOPED_TRACE(t.name + " " + p->name);
            const std::string role = db::batting_role(*p);
            // The keeper case comes first, so a keeper's batting and bowling bounds apply whatever
            // the batting type says.
            if (p->keeper) {
                EXPECT_GE(p->bat_avg, 13);
                EXPECT_LE(p->bat_avg, 35);
                EXPECT_GE(p->bowl_sr, 200) << "a keeper does not bowl";
                EXPECT_GE(p->bowl_rpo, 7.5);
            } else if (role == "Lower Order") {
                EXPECT_GE(p->bat_avg, 5);
                EXPECT_LE(p->bat_avg, 25);
            } else {
                EXPECT_GE(p->bat_avg, 20);
                EXPECT_LE(p->bat_avg, 48);
            }
            // The strike rate alone sorts each player into one of three bowling bands, each with
            // its own runs-per-over range.
            if (p->bowl_sr <= 45) {  // front-line bowler
                EXPECT_GE(p->bowl_sr, 28);
                EXPECT_GE(p->bowl_rpo, 4.0);
                EXPECT_LE(p->bowl_rpo, 5.5);
            } else if (p->bowl_sr <= 120) {  // part-timer
                EXPECT_GE(p->bowl_rpo, 5.0);
                EXPECT_LE(p->bowl_rpo, 7.0);
            } else {  // does not bowl
                EXPECT_LE(p->bowl_sr, 260);
                EXPECT_GE(p->bowl_rpo, 6.0);
                EXPECT_LE(p->bowl_rpo, 8.5);
            }
        }
    }
}

// The team selection's Auto Select, by its rules: two openers, the four best
// batsmen, the four best bowlers (strike rate as a whole number plus fifteen
// times the runs per over), the best-batting keeper, the best bowler who bats
// (average above 20), then the best batsmen up to eleven. Returns the rows it
// picks before filling up and the eleven.
struct auto_selection {
    int fixed_picks = 0;
    std::vector<int> eleven;
};

// Mirrors the game's Auto Select so the test can check the shipped squads against it; `ticked` is
// a flag per slot, so a player chosen by two rules counts once.
auto_selection auto_select(const db::team_rec& t) {
    std::array<bool, db::squad_slots> ticked{};
    auto tick = [&](int i) { ticked[i] = true; };
    int count = 0;
    std::string role = "Opener";
    // Passes look for Opener, then Middle Order, then Lower Order (twice), until two are ticked.
    // The Middle Order check comes before the Opener check so that each pass moves the role on by
    // only one step.
    for (int pass = 0; count < 2 && pass < 4; ++pass) {
        for (int i = 0; i < db::squad_slots && count < 2; ++i)
            if (!t.players[i].empty() && db::batting_role(t.players[i]) == role) tick(i), ++count;
        if (role == "Middle Order") role = "Lower Order";
        if (role == "Opener") role = "Middle Order";
    }
    std::vector<int> batting(db::squad_slots), bowling(db::squad_slots);
    for (int i = 0; i < db::squad_slots; ++i) batting[i] = bowling[i] = i;
    auto score = [&](int i) {
        const auto& p = t.players[i];
        // Empty slots score 16000, so they sort after every real bowler. Lower scores are better:
        // a strike rate of 33.5 rounds to 34 (nearest even), plus 15 × 4.25 gives 97.75.
        return p.empty() ? 16000.0 : std::nearbyint(p.bowl_sr) + 15.0 * p.bowl_rpo;
    };
    // stable_sort keeps slot order among equal averages, so ties go to the earlier slot.
    std::stable_sort(batting.begin(), batting.end(),
                     [&](int a, int b) { return t.players[a].bat_avg > t.players[b].bat_avg; });
    std::stable_sort(bowling.begin(), bowling.end(), [&](int a, int b) { return score(a) < score(b); });
    // The top four of each list are ticked; a player in both lists takes up only one place.
    for (int n = 0; n < 4; ++n) tick(batting[n]), tick(bowling[n]);
    // The batting list is ordered by average, so the first keeper found is the best-batting one.
    for (int i : batting)
        if (!t.players[i].empty() && t.players[i].keeper) {
            tick(i);
            break;
        }
    for (int i : bowling)
        if (!t.players[i].empty() && t.players[i].bat_avg > 20) {
            tick(i);
            break;
        }
    auto_selection s;
    // Counted before the fill-up, so the test can see whether the rules alone already pick more
    // than eleven.
    s.fixed_picks = static_cast<int>(std::count(ticked.begin(), ticked.end(), true));
    for (int i : batting)
        if (std::count(ticked.begin(), ticked.end(), true) < 11) tick(i);
    for (int i = 0; i < db::squad_slots; ++i)
        if (ticked[i]) s.eleven.push_back(i);
    return s;
}

TEST_F(DefaultDatabase, AutoSelectPicksABalancedEleven) {
    for (const auto& t : teams()) {
        SCOPED_TRACE(t.name);
        auto s = auto_select(t);
        // Twelve fixed picks would leave the selection unable to press OK.
        EXPECT_LE(s.fixed_picks, 11);
        ASSERT_EQ(s.eleven.size(), 11u);
        int keepers = 0, bowlers = 0, openers = 0;
        for (int i : s.eleven) {
            const auto& p = t.players[i];
            keepers += p.keeper;
            // A strike rate of 55 or less counts as a bowler here, looser than the front-line
            // bound of 45.
            bowlers += p.bowl_sr <= 55;
            openers += db::batting_role(p) == "Opener";
        }
        EXPECT_EQ(keepers, 1);
        EXPECT_GE(bowlers, 5);
        EXPECT_EQ(openers, 2);
    }
}

TEST_F(DefaultDatabase, EveryTeamHasHomeGroundsAndSomeAreNeutral) {
    EXPECT_LE(grounds().size(), 60u) << "the editor lists 60 grounds";
    std::map<std::string, int> homes;
    std::set<std::string> names;
    for (const auto& g : grounds()) {
        SCOPED_TRACE(g.name);
        ++homes[g.home_team];
        // Names must differ, because the set-up looks a ground up by its name.
        EXPECT_TRUE(names.insert(g.name).second) << "the set-up finds a ground by its name";
        for (int rating : {g.spin, g.medium, g.fast, g.pitch, g.bounce}) {
            EXPECT_GE(rating, 1);
            EXPECT_LE(rating, 4);
        }
        EXPECT_GE(g.start_time, 900);
        EXPECT_LE(g.start_time, 1500);
        // Start times are hhmm, so the minutes part must be below 60: 1430 passes, 975 fails.
        EXPECT_LT(g.start_time % 100, 60);
    }
    // Every team needs two home grounds; a missing name reads as 0 from the map and fails.
    for (const auto& t : teams()) EXPECT_GE(homes[t.name], 2) << t.name;
    EXPECT_GE(homes[db::neutral_ground], 3);
    int known = homes[db::neutral_ground];
    for (const auto& t : teams()) known += homes[t.name];
    // Adding neutral grounds and the grounds of real teams must account for every ground, so no
    // ground names a home team outside the database.
    EXPECT_EQ(known, static_cast<int>(grounds().size())) << "a home team that is no team of the database";
}

}  // namespace
}  // namespace bail::makedb
