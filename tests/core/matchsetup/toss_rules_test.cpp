#include "core/engine/toss_rules.h"

#include <gtest/gtest.h>

#include <deque>

namespace bail::engine {
namespace {

struct scripted {
    std::deque<double> values;
    int reseeds = 0;
    double uniform() {
        double v = values.front();
        values.pop_front();
        return v;
    }
    void reseed() { ++reseeds; }
};

// Who bats first for every way the toss can go: the chooser's side and the
// button pressed.
TEST(Toss, EveryCaseAgainstWhoBatsFirst) {
    struct Case {
        const char* what;
        toss_view setup;
        bool press_bat;          // the button the captain presses
        bool second_bats_first;  // expected
    };
    const std::string A = "India", B = "Kenya";
    const Case cases[] = {
        // Two people (or a person first against the computer) and the first side wins.
        {"first wins, bats", person_toss(A, B, false, 1, 0), true, false},
        {"first wins, bowls", person_toss(A, B, false, 1, 0), false, true},
        // Two people and the second side wins.
        {"second person wins, bats", person_toss(A, B, false, 2, 0), true, true},
        {"second person wins, bowls", person_toss(A, B, false, 2, 0), false, false},
        // Person first, computer second; the computer wins and chooses.
        {"computer second wins, bats: person bowls", person_toss(A, B, true, 2, 2), false, true},
        {"computer second wins, fields: person bats", person_toss(A, B, true, 2, 1), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The pressed button must be one the window leaves enabled.
        EXPECT_TRUE(c.press_bat ? c.setup.bat_enabled : c.setup.bowl_enabled);
        EXPECT_EQ(second_bats_first(c.setup.chooser, c.press_bat), c.second_bats_first);
    }
}

TEST(Toss, TextsAndTheButtonLeftToThePerson) {
    auto p = person_toss("India", "Kenya", true, 2, 2);
    EXPECT_EQ(p.message, "Kenya have won the toss and have elected to bat first.");
    EXPECT_FALSE(p.bat_enabled);
    EXPECT_TRUE(p.bowl_enabled);
    p = person_toss("India", "Kenya", true, 2, 1);
    EXPECT_EQ(p.message, "Kenya have won the toss and have elected to field first.");
    EXPECT_TRUE(p.bat_enabled);
    EXPECT_FALSE(p.bowl_enabled);
    EXPECT_EQ(person_toss("India", "Kenya", false, 2, 0).message, "Kenya have won the toss.");
    EXPECT_EQ(person_toss("India", "Kenya", true, 1, 0).message, "India have won the toss.");

    EXPECT_EQ(toss_call_prompt("India"), "India to call...");
    EXPECT_EQ(computer_call_text("India", 1), "India have taken Heads");
    EXPECT_EQ(computer_call_text("India", 2), "India have taken Tails");
}

TEST(Toss, ATeamPlayingItselfIsDecidedBySide) {
    // Same names on both sides: the result still follows the side.
    auto t = person_toss("India", "India", false, 2, 0);
    EXPECT_EQ(t.chooser, listed_side::second);
    EXPECT_TRUE(second_bats_first(t.chooser, true));
}

TEST(Toss, PersonsTossReseedsFirstAndDrawsTheComputersChoiceOnlyWhenItWins) {
    scripted a{{0.7, 0.2}};
    auto t = draw_person_toss(a, "India", "Kenya", true);
    EXPECT_EQ(a.reseeds, 1);
    EXPECT_TRUE(a.values.empty());
    EXPECT_EQ(t.message, "Kenya have won the toss and have elected to field first.");

    scripted b{{0.7, 0.2}};
    draw_person_toss(b, "India", "Kenya", false);
    EXPECT_EQ(b.values.size(), 1u);  // a person's win takes no second draw

    EXPECT_EQ(coin_from_draw(0.4999), 1);
    EXPECT_EQ(coin_from_draw(0.5), 2);
}

}  // namespace
}  // namespace bail::engine

#include "core/database/match_files.h"
#include "../database/test_folder.h"

namespace bail::engine {
namespace {

class TossFiles : public bail::testing::TempFolder {
protected:
    db::eleven side(const std::string& tag) {
        db::eleven xi;
        for (int i = 0; i < 11; ++i) xi[i].name = tag + std::to_string(i + 1);
        return xi;
    }
    void write_both() {
        ASSERT_TRUE(db::write_match_file(dir / "team1r.txt", side("First")).ok());
        ASSERT_TRUE(db::write_match_file(dir / "team2r.txt", side("Second")).ok());
    }
    std::string first_name_in(const char* file) { return (*db::read_match_file(dir / file))[0].name; }
};

TEST_F(TossFiles, SecondSideBattingFirstExchangesFilesNamesAndFlags) {
    write_both();
    // A folder named dummy.txt (the temporary name of older exchanges) is
    // neither in the way nor removed.
    std::filesystem::create_directory(dir / "dummy.txt");
    match_state s;
    s.batting_team_name = "India";
    s.bowling_team_name = "Kenya";
    s.batting_cpu = false;
    s.bowling_cpu = true;
    ASSERT_TRUE(apply_toss(s, dir, true).ok());
    EXPECT_EQ(s.batting_team_name, "Kenya");
    EXPECT_EQ(s.bowling_team_name, "India");
    EXPECT_TRUE(s.batting_cpu);
    EXPECT_FALSE(s.bowling_cpu);
    EXPECT_EQ(first_name_in("team1r.txt"), "Second1");
    EXPECT_EQ(first_name_in("team2r.txt"), "First1");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "dummy.txt"));
}

TEST_F(TossFiles, FirstSideBattingFirstChangesNothing) {
    write_both();
    match_state s;
    s.batting_team_name = "India";
    s.bowling_team_name = "India";  // a team may play itself
    ASSERT_TRUE(apply_toss(s, dir, false).ok());
    EXPECT_EQ(first_name_in("team1r.txt"), "First1");
    EXPECT_EQ(first_name_in("team2r.txt"), "Second1");
}

TEST_F(TossFiles, AMissingMatchFileIsReportedAndNothingIsExchanged) {
    ASSERT_TRUE(db::write_match_file(dir / "team1r.txt", side("First")).ok());
    match_state s;
    s.batting_team_name = "India";
    s.bowling_team_name = "Kenya";
    EXPECT_FALSE(apply_toss(s, dir, true).ok());
    EXPECT_EQ(s.batting_team_name, "India");
    EXPECT_EQ(first_name_in("team1r.txt"), "First1");
}

}  // namespace
}  // namespace bail::engine
