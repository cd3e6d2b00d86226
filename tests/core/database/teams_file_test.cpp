#include "core/database/teams_file.h"

#include <gtest/gtest.h>

#include "core/database/record_file.h"
#include "test_folder.h"

namespace bail::db {
namespace {

using TeamsFile = bail::testing::TempFolder;

team_rec team(const std::string& name) {
    team_rec t;
    t.name = name;
    t.player_count = 1;
    t.players[0].name = name + " captain";
    return t;
}

ground_rec ground(const std::string& home, const std::string& name) { return {home, name, 1, 2, 3, 2, 2, 930}; }

std::vector<std::string> team_names(const std::filesystem::path& p) {
    std::vector<std::string> names;
    for (const auto& t : list_teams(p).value()) names.push_back(t.name);
    return names;
}

TEST_F(TeamsFile, CreateIntoAnEmptyFileWritesTheTeamThenTheCount) {
    auto path = dir / "w.team";
    EXPECT_EQ(read_team_count(path).value(), 0);
    EXPECT_EQ(create_team(path, 0, team("Kenya")).value(), 1);
    EXPECT_EQ(slurp(path).size(), 3000u);
    EXPECT_EQ(team_names(path), std::vector<std::string>{"Kenya"});
    EXPECT_EQ(read_team(path, 1).value(), team("Kenya"));
}

TEST_F(TeamsFile, DeletesShiftLaterTeamsDownAndLeaveTheOldLastRecord) {
    struct Case {
        int teams, remove;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {1, 1, {}},
        {5, 2, {"T1", "T3", "T4", "T5"}},
        {5, 5, {"T1", "T2", "T3", "T4"}},
        {3, 1, {"T2", "T3"}},
    };
    for (const auto& c : cases) {
        auto path = dir / ("d" + std::to_string(c.teams) + "-" + std::to_string(c.remove) + ".team");
        for (int i = 1; i <= c.teams; ++i) ASSERT_TRUE(create_team(path, i - 1, team("T" + std::to_string(i))).ok());
        auto size_before = slurp(path).size();
        EXPECT_EQ(delete_team(path, c.remove).value(), c.teams - 1);
        EXPECT_EQ(team_names(path), c.left);
        EXPECT_EQ(slurp(path).size(), size_before) << "the file never shrinks";
        auto f = record_file::open(path, 1500);
        EXPECT_EQ(f->read<team_rec>(c.teams + 1)->name, "T" + std::to_string(c.teams)) << "old last record stays";
    }
}

TEST_F(TeamsFile, SaveRewritesOnlyItsOwnRecord) {
    auto path = dir / "s.team";
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(create_team(path, i - 1, team("Team" + std::to_string(i))).ok());
    auto before = slurp(path);
    ASSERT_TRUE(save_team(path, 2, team("X")).ok());
    auto after = slurp(path);
    EXPECT_EQ(after.substr(0, 3000), before.substr(0, 3000));
    EXPECT_EQ(after.substr(4500), before.substr(4500));
    EXPECT_EQ(team_names(path), (std::vector<std::string>{"Team1", "X", "Team3"}));
}

TEST_F(TeamsFile, AnOverLongTeamLeavesTheFileUnchanged) {
    auto path = dir / "o.team";
    ASSERT_TRUE(create_team(path, 0, team("A")).ok());
    auto before = slurp(path);
    team_rec big = team("Big");
    for (auto& p : big.players) p = {std::string(20, 'n'), 30, 40, 5, false, "RH Middle Order", "Medium Pacer", "V.Good", {}};
    EXPECT_FALSE(create_team(path, 1, big).ok());
    EXPECT_FALSE(save_team(path, 1, big).ok());
    EXPECT_EQ(slurp(path), before);
}

TEST_F(TeamsFile, GroundOperationsKeepTheirWriteOrders) {
    auto path = dir / "w.grd";
    int count = 0;
    for (auto name : {"G1", "G2", "G3"}) count = create_ground(path, count, ground("India", name)).value();
    EXPECT_EQ(read_ground_count(path).value(), 3);
    ASSERT_TRUE(save_ground(path, 2, count, ground("Neutral", "G2b")).ok());
    EXPECT_EQ(read_ground(path, 2)->name, "G2b");
    EXPECT_EQ(delete_ground(path, 1, count).value(), 2);
    auto grounds = list_grounds(path).value();
    ASSERT_EQ(grounds.size(), 2u);
    EXPECT_EQ(grounds[0].name, "G2b");
    EXPECT_EQ(grounds[1].start_time, 930);
    EXPECT_EQ(read_grounds(path, 2, 30)->size(), 1u);
}

TEST_F(TeamsFile, NegativeCountIsDamage) {
    auto path = dir / "neg.team";
    record_image image(1500);
    ASSERT_TRUE(image.write<std::int16_t>(1, -3).ok());
    ASSERT_TRUE(image.save(path).ok());
    EXPECT_FALSE(list_teams(path).ok());
    EXPECT_FALSE(read_game_teams(path).ok());
}

TEST_F(TeamsFile, TheGameHoldsTheFirstTwentyTeams) {
    auto path = dir / "many.team";
    for (int i = 1; i <= 22; ++i) ASSERT_TRUE(create_team(path, i - 1, team("T" + std::to_string(i))).ok());
    auto teams = read_game_teams(path).value();
    ASSERT_EQ(teams.size(), 20u);
    EXPECT_EQ(teams.back().name, "T20");
}

TEST(GroundsPath, ReplacesTheLastFourCharacters) {
    struct Case { const char* team, *grounds; };
    for (auto c : {Case{"/data/world.team", "/data/world.grd"}, Case{"/x/league.dat", "/x/leaguegrd"},
                   Case{"/x/abcd", "/x/grd"}, Case{"/x/ab", "/x/ab.grd"}, Case{"w.team", "w.grd"}})
        EXPECT_EQ(grounds_path(c.team).string(), c.grounds) << c.team;
}

TEST(GroundsForMatch, HomeAwayAndNeutralInFileOrderLastNameWins) {
    std::vector<ground_rec> grounds = {ground("India", "Eden"),     ground("Kenya", "Gymkhana"),
                                       ground("Neutral", "Lords"),  ground("England", "Oval"),
                                       ground("India", "Lords")};
    EXPECT_EQ(grounds_for_match(grounds, "India", "Kenya"),
              (std::vector<std::string>{"Eden", "Gymkhana", "Lords", "Lords"}));
    EXPECT_EQ(grounds_for_match(grounds, "india", "X"), std::vector<std::string>{"Lords"}) << "names are exact";
    ASSERT_NE(find_ground(grounds, "Lords"), nullptr);
    EXPECT_EQ(find_ground(grounds, "Lords")->home_team, "India");
    EXPECT_EQ(find_ground(grounds, "Nowhere"), nullptr);
}

}  // namespace
}  // namespace bail::db
