/*
 * Checks the texts profile_of builds from a player's career figures, the order of the team and
 * player pick lists, and how profile_photo picks a photograph file in a folder. Careers come from
 * testing::career and are wrapped by testing::player. Each case compares the finished strings, so
 * the rounding, the placeholder for a missing figure and the spacing are all fixed here.
 */
#include "core/records/profiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../database/test_folder.h"
#include "career_sample.h"

namespace bail::records {
namespace {

using testing::career;
using testing::player;

// Averages and strike rates show at most two decimal places, with trailing zeros dropped. Where
// there is nothing to divide by, the text is " -  ". First case: 100 runs in 3 innings with 1 not
// out, from 150 balls, gives 100 / 2 = 50 and 100 * 100 / 150 = 66.67.
TEST(ProfileFigures, BattingFromTheWorkedExamples) {
    struct Case {
        const char* what;
        career c;
        const char* average;
        const char* strike_rate;
        const char* fifty_plus;
    };
    // A player with no innings gets " -  " for the average and the fifty-plus share, but " 0 " for
    // the strike rate. A fifty and a hundred in 3 innings give 2 / 3 = 66.67%, 190 / 3 = 63.33 and
    // 190 * 100 / 200 = 95.
    const Case cases[] = {
        {"three innings, one not out", {"P", 3, 3, 1, 100, 150}, "50", "66.67", "0%"},
        {"only not-out innings", {"P", 2, 2, 2, 40, 50}, " -  ", "80", "0%"},
        {"never batted", {"P", 2}, " -  ", " 0 ", " -  "},
        {"a fifty and a hundred in three", {"P", 3, 3, 0, 190, 200, 0, 0, 0, 1, 1}, "63.33", "95", "66.67%"},
        // 1 / 8 = 0.125 and 3 / 8 = 0.375: ties go to the even neighbour.
        {"half down to even", {"P", 8, 8, 0, 1, 800}, "0.12", "0.12", "0%"},
        {"half up to even", {"P", 8, 8, 0, 3, 800}, "0.38", "0.38", "0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const profile_texts t = profile_of(player(c.c));
        EXPECT_EQ(t.average, c.average);
        EXPECT_EQ(t.strike_rate, c.strike_rate);
        EXPECT_EQ(t.fifty_plus, c.fifty_plus);
    }
}

// 20 balls show as 3 overs and 2 balls. 30 runs for 2 wickets give an average of 15, a strike rate
// of 20 / 2 = 10 and an economy of 30 * 6 / 20 = 9 runs an over.
TEST(ProfileFigures, BowlingFromTheWorkedExamples) {
    career bowled{"P"};
    bowled.balls_bowled = 20;
    bowled.runs_given = 30;
    bowled.wickets = 2;
    profile_texts t = profile_of(player(bowled));
    EXPECT_EQ(t.overs, "3.2");
    EXPECT_EQ(t.bowling_average, "15");
    EXPECT_EQ(t.bowling_strike_rate, "10");
    EXPECT_EQ(t.economy, "9");

    // With no balls bowled, the overs read "0.0" and every bowling rate falls back to the
    // placeholder.
    t = profile_of(player({"P"}));
    EXPECT_EQ(t.overs, "0.0");
    EXPECT_EQ(t.bowling_average, " -  ");
    EXPECT_EQ(t.bowling_strike_rate, " -  ");
    EXPECT_EQ(t.economy, " -  ");

    career expensive{"P"};
    expensive.balls_bowled = 240;
    expensive.runs_given = 13;  // 78 / 240 = 0.325
    EXPECT_EQ(profile_of(player(expensive)).economy, "0.32");
}

// A line reads the runs, a star when not out, two spaces, vs, two spaces, then the opponent, even
// when the opponent is empty. Best bowling reads wickets/runs.
TEST(ProfileFigures, HighestScoreAndBestBowlingLines) {
    player_stats_rec p = player({"S.Quill"});
    EXPECT_EQ(profile_of(p).highest_score, "0  vs  ");
    EXPECT_EQ(profile_of(p).best_bowling, "0/0  vs  ");

    p.high_score = 112;
    p.hs_not_out = true;
    p.hs_opponent = "Sri Lanka";
    p.best_wkts = 4;
    p.best_runs = 23;
    p.bb_opponent = "Sri Lanka";
    EXPECT_EQ(profile_of(p).highest_score, "112*  vs  Sri Lanka");
    EXPECT_EQ(profile_of(p).best_bowling, "4/23  vs  Sri Lanka");
    p.hs_not_out = false;
    EXPECT_EQ(profile_of(p).highest_score, "112  vs  Sri Lanka");
}

// Names sort ignoring case. The names australia and Australia compare equal and keep their order
// in the list, and each entry carries its 1-based place in that list.
TEST(ProfileLists, AlphabeticalWithoutRegardToCaseAndCarryingTheirNumbers) {
    team_stats stats;
    stats.teams = {testing::team("zimbabwe", {}), testing::team("India", {}), testing::team("australia", {}),
                   testing::team("Australia", {})};
    const std::vector<pick_entry> expected = {{"australia", 3}, {"Australia", 4}, {"India", 2}, {"zimbabwe", 1}};
    EXPECT_EQ(team_pick_list(stats), expected);

    const team_stats_rec india = testing::team("India", {player({"R.Varma"}), player({"a.Khan"}), player({"M.Das"})});
    const std::vector<pick_entry> players = {{"a.Khan", 2}, {"M.Das", 3}, {"R.Varma", 1}};
    EXPECT_EQ(player_pick_list(india), players);
}

class ProfilePhoto : public bail::testing::TempFolder {
protected:
    void touch(const std::string& file) { std::ofstream(dir / file) << "x"; }
    std::string found(const std::string& name) {
        auto p = profile_photo(dir, name);
        return p ? p->filename().string() : "";
    }
};

TEST_F(ProfilePhoto, TheInitialIsSoughtInTheLastThreeCharacters) {
    touch("Quill_a.bmp");
    touch("Quill_t.bmp");
    EXPECT_EQ(found("T.Quill"), "Quill_t.bmp");  // l_a holds no t
    EXPECT_EQ(found("A.Quill"), "Quill_a.bmp");
    EXPECT_EQ(found("Quill"), "Quill_a.bmp");  // no initial: the first file
    EXPECT_EQ(found("Abdul.Quill"), "");       // four letters never fit in three
    EXPECT_EQ(found("K.Quill"), "");
}

// Quillat ends in lat, which holds a, t and l, so all three initials lead to the one file.
TEST_F(ProfilePhoto, OneFileCanServeTwoInitials) {
    touch("Quillat.bmp");
    EXPECT_EQ(found("A.Quill"), "Quillat.bmp");
    EXPECT_EQ(found("T.Quill"), "Quillat.bmp");
    EXPECT_EQ(found("L.Quill"), "Quillat.bmp");  // lat: three characters, the match screen's two would miss it
}

}  // namespace
}  // namespace bail::records
