// simstats on a small database written in the test: every match keeps every
// rule, and the signature is pinned. A change of the engine's behaviour
// changes the signature; a commit that means to do so updates it and says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "core/database/teams_file.h"
#include "test_sides.h"
#include "tools/simstats/simulation.h"

namespace bail::simstats {
namespace {

std::filesystem::path write_database() {
    const auto dir = std::filesystem::temp_directory_path() / ("bail-simstats-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto team_path = dir / "small.team";
    const char* names[] = {"North Islands", "Southland", "East Coast", "Westerners"};
    int count = 0;
    for (int t = 0; t < 4; ++t) {
        db::team_rec team;
        team.name = names[t];
        const auto xi = engine::testing::make_eleven(std::string(1, "NSEW"[t]));
        for (int i = 1; i <= 11; ++i) {
            db::player_rec p = xi[i];
            p.bat_avg = static_cast<std::int16_t>(p.bat_avg + 2 * t - 3);
            p.bowl_sr += static_cast<float>(t);
            team.players[static_cast<std::size_t>(i - 1)] = p;
        }
        team.players[11] = engine::testing::player(team.name.substr(0, 1) + ".Reserve", 25, 45, 5.0f,
                                                    "RH Middle Order", "Medium Pacer");
        team.player_count = 12;
        count = *db::create_team(team_path, count, team);
    }
    const auto grounds = db::grounds_path(team_path);
    const db::ground_rec list[] = {{"Neutral", "Test Oval", 1, 1, 1, 2, 2, 930},
                                   {"Southland", "South Park", 1, 1, 1, 3, 3, 1030},
                                   {"East Coast", "Harbour Ground", 1, 1, 1, 1, 1, 1430}};
    int g = 0;
    for (const auto& ground : list) g = *db::create_ground(grounds, g, ground);
    return team_path;
}

TEST(Simstats, TwoThousandMatchesKeepEveryRuleAndTheSignatureIsPinned) {
    const auto path = write_database();
    auto d = load_database(path);
    ASSERT_TRUE(d.ok()) << d.message();
    const run_report report = run_matches(*d, 2000, 1);
    std::filesystem::remove_all(path.parent_path());
    ASSERT_EQ(report.failure, "") << "match " << report.failing_match << " seed " << report.failing_seed;
    ASSERT_EQ(report.matches.size(), 2000u);
    const std::string summary = summary_text(report);
    EXPECT_NE(summary.find("matches: 2000\n"), std::string::npos);
    EXPECT_EQ(summary.substr(summary.rfind("signature:")), "signature: 969634 28732 1054958\n");
}

// A saving that keeps the match but leaves players out is a warning: the run
// goes on and the summary is unchanged.
class noting_saver : public engine::match_saver {
public:
    engine::save_outcome save_match(const engine::match_state&) override { return {status{}, "left out"}; }
};

TEST(Simstats, AMatchSavedWithPlayersLeftOutIsAWarningAndTheRunGoesOn) {
    const auto path = write_database();
    auto d = load_database(path);
    ASSERT_TRUE(d.ok()) << d.message();
    noting_saver saver;
    const run_report report = run_matches(*d, 3, 1, &saver);
    std::filesystem::remove_all(path.parent_path());
    EXPECT_EQ(report.failure, "");
    EXPECT_EQ(report.matches.size(), 3u);
    ASSERT_EQ(report.warnings.size(), 3u);
    EXPECT_EQ(report.warnings[0], "match 1 (seed " + std::to_string(match_seed(1, 1)) + "): left out");
}

TEST(Simstats, PickElevenTakesAKeeperBatsmenAndBowlersInSquadOrder) {
    db::team_rec team;
    const auto xi = engine::testing::make_eleven("T");
    for (int i = 1; i <= 11; ++i) team.players[static_cast<std::size_t>(i - 1)] = xi[i];
    team.players[11] = engine::testing::player("T.Extra", 50, 500, 9, "RH Opener", "Spinner");
    team.players[12] = engine::testing::player("T.Keeper2", 10, 500, 9, "RH Lower Order", "Spinner", true);
    const db::eleven picked = pick_eleven(team);
    int keepers = 0;
    for (const auto& p : picked) keepers += p.keeper;
    EXPECT_EQ(keepers, 1);
    EXPECT_EQ(picked[4].name, "T.Keeper");  // T.Fifth, the sixth batsman, stays out
    EXPECT_EQ(picked[10].name, "T.Extra");  // the best average, listed in squad order
    for (const char* out : {"T.Keeper2", "T.Fifth"})
        EXPECT_TRUE(std::none_of(picked.begin(), picked.end(), [&](const db::player_rec& p) { return p.name == out; }));
}

TEST(Simstats, ASideOfFewerThanElevenIsRefusedByName) {
    // A team shortened to ten named players (slots left empty in between), as
    // the game's set-up refuses it; a team without players is left out.
    const auto path = write_database();
    auto teams = db::read_game_teams(path);
    ASSERT_TRUE(teams.ok());
    db::team_rec shortened = (*teams)[2];
    shortened.players[3] = {};
    shortened.players[11] = {};
    shortened.players[5] = {};
    shortened.players[12] = (*teams)[2].players[5];
    ASSERT_TRUE(db::save_team(path, 3, shortened).ok());
    auto d = load_database(path);
    std::filesystem::remove_all(path.parent_path());
    ASSERT_FALSE(d.ok());
    EXPECT_EQ(d.message(), "East Coast has fewer than eleven players. simstats plays only full sides.");
}

TEST(Simstats, AMissingDatabaseIsReported) {
    auto d = load_database("/nonexistent/folder/none.team");
    EXPECT_FALSE(d.ok());
}

}  // namespace
}  // namespace bail::simstats
