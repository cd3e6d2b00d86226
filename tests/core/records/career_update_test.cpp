#include "core/records/career_update.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_match.h"
#include "small_match.h"

namespace bail::records {
namespace {

using testing::bat;
using testing::bowl;
using testing::small_match;

const player_stats_rec& player(const team_stats& s, const std::string& team, const std::string& name) {
    const team_stats_rec* t = s.find(team);
    EXPECT_NE(t, nullptr) << team;
    for (int j = 0; j < t->player_count; ++j)
        if (t->players[static_cast<std::size_t>(j)].name == name) return t->players[static_cast<std::size_t>(j)];
    ADD_FAILURE() << name << " not in " << team;
    static const player_stats_rec none;
    return none;
}

TEST(CareerUpdate, TheFirstMatchOfANewDatabase) {
    team_stats s;
    ASSERT_TRUE(save_career_averages(s, testing::finished_match(testing::first_fixture())).ok());
    ASSERT_EQ(s.teams.size(), 2u);
    EXPECT_EQ(s.teams[0].name, "Scotland") << "the side that batted second comes first";
    EXPECT_EQ(s.teams[1].name, "Ireland");
    for (const team_stats_rec& t : s.teams) {
        EXPECT_EQ(t.player_count, 11);
        for (int j = 0; j < 11; ++j) EXPECT_EQ(t.players[static_cast<std::size_t>(j)].matches, 1);
    }
    // Slots in bowling-card order: Ireland's eleventh man never batted.
    const player_stats_rec& chase = s.teams[1].players[10];
    EXPECT_EQ(chase.name, "P. Chase");
    EXPECT_EQ(chase.innings, 0);
    EXPECT_EQ(chase.runs, 0);
    EXPECT_EQ(chase.wickets, 5);
    EXPECT_EQ(chase.five_wkts, 1);
}

TEST(CareerUpdate, HundredsFiftiesAndFiveWicketInnings) {
    struct Case {
        int runs, hundreds, fifties;
    };
    for (const Case c : {Case{100, 1, 0}, Case{99, 0, 1}, Case{50, 0, 1}, Case{49, 0, 0}, Case{183, 1, 0}}) {
        team_stats s;
        auto m = small_match();
        bat(m, true, 3, c.runs);
        ASSERT_TRUE(save_career_averages(s, m).ok());
        const player_stats_rec& p = player(s, "B", "B 3");
        EXPECT_EQ(p.hundreds, c.hundreds) << c.runs;
        EXPECT_EQ(p.fifties, c.fifties) << c.runs;
        EXPECT_EQ(p.runs, c.runs);
    }
    for (int wickets : {4, 5, 6}) {
        team_stats s;
        auto m = small_match();
        bowl(m, true, 9, wickets, 30);
        ASSERT_TRUE(save_career_averages(s, m).ok());
        EXPECT_EQ(player(s, "A", "A 9").five_wkts, wickets >= 5 ? 1 : 0) << wickets;
    }
}

// Matches played one after another by the same player against different
// sides, and what his bests say after each.
TEST(CareerUpdate, BestBowlingAndHighestScoreKeepTheirTieRules) {
    struct Bowling {
        const char* opponent;
        int wickets, runs;
        int best_wkts, best_runs;
        const char* best_against;
    };
    const Bowling bowling[] = {
        {"B", 0, 12, 0, 0, ""},  {"C", 3, 40, 3, 40, "C"}, {"D", 3, 25, 3, 25, "D"},
        {"E", 3, 25, 3, 25, "D"}, {"F", 2, 5, 3, 25, "D"},  {"G", 4, 60, 4, 60, "G"},
    };
    team_stats s;
    for (const Bowling& b : bowling) {
        auto m = small_match("A", b.opponent);
        bowl(m, true, 7, b.wickets, b.runs);
        ASSERT_TRUE(save_career_averages(s, m).ok());
        const player_stats_rec& p = player(s, "A", "A 7");
        EXPECT_EQ(p.best_wkts, b.best_wkts) << b.opponent;
        EXPECT_EQ(p.best_runs, b.best_runs) << b.opponent;
        EXPECT_EQ(p.bb_opponent, b.best_against) << b.opponent;
    }

    struct Innings {
        const char* opponent;
        int runs;
        bool not_out;
        int high;
        bool high_not_out;
        const char* high_against;
    };
    const std::vector<std::vector<Innings>> sequences = {
        {{"C", 75, false, 75, false, "C"}, {"D", 75, true, 75, true, "D"}, {"E", 75, false, 75, true, "D"}},
        {{"C", 60, true, 60, true, "C"}, {"D", 80, false, 80, false, "D"}, {"E", 80, true, 80, true, "E"}},
    };
    for (const auto& sequence : sequences) {
        team_stats t;
        for (const Innings& i : sequence) {
            auto m = small_match("A", i.opponent);
            bat(m, false, 2, i.runs, i.not_out ? "not out" : " lbw X");
            ASSERT_TRUE(save_career_averages(t, m).ok());
            const player_stats_rec& p = player(t, "A", "A 2");
            EXPECT_EQ(p.high_score, i.high) << i.opponent;
            EXPECT_EQ(p.hs_not_out, i.high_not_out) << i.opponent;
            EXPECT_EQ(p.hs_opponent, i.high_against) << i.opponent;
        }
    }
}

TEST(CareerUpdate, EachInningsHasItsOwnNotOutMark) {
    struct Case {
        bool second_innings;
        const char* how_out;
        bool not_out;
    };
    const Case cases[] = {
        {true, "", true},          // still in at the end of the chase
        {true, " b A 4", false},
        {false, "not out", true},  // marked at the change of innings
        {false, " lbw B 4", false},
        {false, "", false},        // the first innings marks its not-out batsmen
    };
    for (const Case& c : cases) {
        team_stats s;
        auto m = small_match();
        bat(m, c.second_innings, 11, 0, c.how_out).balls = 0;
        ASSERT_TRUE(save_career_averages(s, m).ok());
        const player_stats_rec& p = player(s, c.second_innings ? "B" : "A", c.second_innings ? "B 11" : "A 11");
        EXPECT_EQ(p.innings, 1) << c.how_out;
        EXPECT_EQ(p.not_outs, c.not_out ? 1 : 0) << "'" << c.how_out << "'";
    }
}

TEST(CareerUpdate, FieldingCreditsComeFromTheDismissalTexts) {
    team_stats s;
    auto m = small_match();
    // The first side's fielders, from the second innings' card...
    bat(m, true, 1, 10, " c && b A 5");
    bat(m, true, 2, 10, " b A 6").fielder = " c A 1";
    bat(m, true, 3, 10, " b A 6").fielder = " st A 1";
    bat(m, true, 4, 10, " run out (A 2)");
    bat(m, true, 5, 10, " b A 6").fielder = " c A 10";
    bowl(m, true, 5, 1, 20);
    // ...and the second side's, from the first innings' card.
    bat(m, false, 1, 10, " b B 3").fielder = " c B 3";
    ASSERT_TRUE(save_career_averages(s, m).ok());

    struct Expect {
        const char* team;
        const char* name;
        int catches, stumpings, wickets;
    };
    for (const Expect& e : {Expect{"A", "A 5", 1, 0, 1}, Expect{"A", "A 1", 1, 1, 0}, Expect{"A", "A 2", 0, 0, 0},
                            Expect{"A", "A 10", 1, 0, 0}, Expect{"A", "A 6", 0, 0, 0}, Expect{"B", "B 3", 1, 0, 0}}) {
        const player_stats_rec& p = player(s, e.team, e.name);
        EXPECT_EQ(p.catches, e.catches) << e.name;
        EXPECT_EQ(p.stumpings, e.stumpings) << e.name;
        EXPECT_EQ(p.wickets, e.wickets) << e.name;
    }
}

TEST(CareerUpdate, TeamsAndPlayersAreFoundByExactNameAndAddedWhenMissing) {
    team_stats s;
    auto m = small_match("A", "B");
    m.bowl_card_1st[4].name = "A 4";  // a player named like one of the other side
    ASSERT_TRUE(save_career_averages(s, m).ok());
    EXPECT_EQ(player(s, "A", "A 4").matches, 1);
    EXPECT_EQ(player(s, "B", "A 4").matches, 1) << "one entry under each team";

    // A later match: "a" is another team than "A". B brings back B 4 and a
    // newcomer, who take the next slots in bowling-card order, each emptied
    // first whatever it held.
    s.find("B")->players[12].runs = 999;
    auto next = small_match("a", "B");
    next.bowl_card_1st[2].name = "Newcomer";
    ASSERT_TRUE(save_career_averages(s, next).ok());
    ASSERT_EQ(s.teams.size(), 3u);
    EXPECT_EQ(s.teams[2].name, "a");
    const team_stats_rec& b = *s.find("B");
    EXPECT_EQ(b.player_count, 13);
    EXPECT_EQ(b.players[11].name, "Newcomer");
    EXPECT_EQ(b.players[12].name, "B 4");
    EXPECT_EQ(b.players[12].runs, 0);
    EXPECT_EQ(b.players[12].matches, 1);
    EXPECT_EQ(b.players[1].matches, 1) << "B 2 sat this one out";
    EXPECT_EQ(b.players[0].matches, 2);
}

TEST(CareerUpdate, ANamelessLineIsNeverAPlayer) {
    team_stats s;
    // A career written when nameless lines were still counted holds an
    // empty-named player; no position without a batsman may add to him.
    team_stats_rec a;
    a.name = "A";
    a.player_count = 1;
    s.teams.push_back(a);
    auto m = small_match();
    m.bowl_card[11].name.clear();  // a squad short of eleven
    bat(m, false, 1, 10);
    ASSERT_TRUE(save_career_averages(s, m).ok());
    const team_stats_rec& t = *s.find("A");
    EXPECT_EQ(t.player_count, 11) << "the nameless slot and A 1 to A 10";
    EXPECT_EQ(t.players[0].innings, 0);
    EXPECT_EQ(t.players[0].matches, 0);
}

TEST(CareerUpdate, NewcomersToAFullTeamAreLeftOutAndEveryoneElseIsAdded) {
    team_stats s;
    ASSERT_TRUE(save_career_averages(s, small_match("A", "B")).ok());
    auto m = small_match("A", "C");
    // A's eleven: A 1 (a regular) and ten newcomers, of whom nine find a slot.
    for (int k = 2; k <= 11; ++k) m.bowl_card[k].name = "Z " + std::to_string(k);
    auto left_out = save_career_averages(s, m);
    ASSERT_TRUE(left_out.ok()) << left_out.message();
    EXPECT_EQ(*left_out, (std::vector<left_out_player>{{"A", "Z 11"}}));
    const team_stats_rec& a = *s.find("A");
    EXPECT_EQ(a.player_count, 20);
    EXPECT_EQ(a.players[0].matches, 2);
    EXPECT_EQ(a.players[19].name, "Z 10");
    EXPECT_EQ(a.players[19].matches, 1);
    for (const player_stats_rec& p : a.players) EXPECT_NE(p.name, "Z 11");
    EXPECT_NE(s.find("C"), nullptr) << "the other side is added as ever";
    EXPECT_EQ(s.find("C")->players[0].matches, 1);

    // Both sides full: each side's newcomers are named, the side that batted
    // second first.
    auto both = small_match("A", "C");
    for (int k = 1; k <= 11; ++k) {
        both.bowl_card[k].name = "Y " + std::to_string(k);
        both.bowl_card_1st[k].name = "X " + std::to_string(k);
    }
    for (int k = 1; k <= 9; ++k) both.bowl_card_1st[k].name = "Q " + std::to_string(k);  // C takes nine more
    left_out = save_career_averages(s, both);
    ASSERT_TRUE(left_out.ok());
    ASSERT_EQ(left_out->size(), 13u) << "C takes the nine Q, not X 10 and X 11; A has no room for any Y";
    EXPECT_EQ((*left_out)[0], (left_out_player{"C", "X 10"}));
    EXPECT_EQ((*left_out)[1], (left_out_player{"C", "X 11"}));
    EXPECT_EQ((*left_out)[2], (left_out_player{"A", "Y 1"}));
    EXPECT_EQ(s.find("C")->player_count, 20);
}

// Opponents named as long as a team record allows: every match is added,
// the opponents' names in the records are shortened so that each record
// still fits, and a newcomer whose name alone the record has no room for is
// left out like one who finds no free slot.
TEST(CareerUpdate, LongNamesNeverStopTheUpdate) {
    const std::string long_side(467, 'L');
    team_stats s;
    for (int round = 0; round < 3; ++round) {
        auto m = small_match("A", long_side);
        for (int k = 1; k <= 11; ++k) m.bowl_card_1st[k].name = "L " + std::to_string(k);
        for (int k = 1; k <= 11; ++k) {
            bat(m, false, k, 10 + k);
            bat(m, true, k, 20 + k);
            bowl(m, true, k, 1, 30);
            bowl(m, false, k, 1, 30);
        }
        auto left_out = save_career_averages(s, m);
        ASSERT_TRUE(left_out.ok()) << round << ": " << left_out.message();
        EXPECT_TRUE(left_out->empty()) << round;
    }
    for (const team_stats_rec& t : s.teams) {
        EXPECT_LE(db::encode(t).size(), 5500u) << t.name.size();
        EXPECT_EQ(t.players[10].matches, 3);
    }
    const player_stats_rec& a1 = player(s, "A", "A 1");
    EXPECT_TRUE(long_side.starts_with(a1.hs_opponent));
    EXPECT_LT(a1.hs_opponent.size(), long_side.size());
    EXPECT_FALSE(a1.hs_opponent.empty());
    EXPECT_EQ(player(s, long_side, "L 1").hs_opponent, "A");

    auto m = small_match("A", long_side);
    for (int k = 1; k <= 11; ++k) m.bowl_card_1st[k].name = "L " + std::to_string(k);
    m.bowl_card[1].name = std::string(3300, 'N');
    m.bowl_card[2].name = "A newcomer";
    auto left_out = save_career_averages(s, m);
    ASSERT_TRUE(left_out.ok()) << left_out.message();
    EXPECT_EQ(*left_out, (std::vector<left_out_player>{
                             {"A", std::string(3300, 'N'), left_out_player::reason::name_too_long}}));
    EXPECT_EQ(s.find("A")->player_count, 12);
    EXPECT_EQ(s.find("A")->players[11].name, "A newcomer");
    EXPECT_LE(db::encode(*s.find("A")).size(), 5500u);
}

}  // namespace
}  // namespace bail::records
