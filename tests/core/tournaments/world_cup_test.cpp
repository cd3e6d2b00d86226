// The world cup: the draw and its shuffles, the head-to-head rows, the
// qualifiers and the carry-forward, the Super Six, the knock-outs, giving
// it up, and what the tables and fixtures windows show.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/tournaments/world_cup.h"
#include "tournament_support.h"

using namespace bail;
using namespace bail::tournaments;
using bail::test::outcome;

namespace {

const wc_setup ten_teams{{"Australia", "Bangladesh", "England", "India", "Kenya"},
                         {"Netherlands", "New Zealand", "Pakistan", "South Africa", "Sri Lanka"},
                         {false, false, true, false, false},
                         {false, false, false, false, true}};

// Decides every match by a ranking: the higher-ranked side wins by a margin
// that grows with the gap; equal ranks tie. Ties are also forced for the
// fixtures listed in `ties` (by number of the match, from 0).
struct ranked_player {
    engine::match_state& state;
    std::map<std::string, int> rank;
    std::set<std::size_t> ties;
    std::vector<fixture> played;

    engine::match_outcome operator()(const fixture& f) {
        const std::size_t n = played.size();
        played.push_back(f);
        const int a = rank.at(f.team1), b = rank.at(f.team2);
        const double gap = std::abs(a - b) / 10.0;
        if (a == b || ties.contains(n)) test::write_result(state, f, outcome::tie);
        else test::write_result(state, f, a > b ? outcome::first_wins : outcome::second_wins, gap);
        return engine::match_outcome::finished;
    }
};

std::map<std::string, int> ranking() {
    // Group A: Australia best; group B: South Africa best.
    return {{"Australia", 10}, {"Bangladesh", 2}, {"England", 7},  {"India", 8},     {"Kenya", 1},
            {"Netherlands", 3}, {"New Zealand", 6}, {"Pakistan", 5}, {"South Africa", 9}, {"Sri Lanka", 4}};
}

struct cup_run {
    engine::match_state state;
    engine::random_source random{31337};
    world_cup wc;
    ranked_player player{state, ranking(), {}, {}};
    int fixtures_shown = 0, tables_shown = 0;
    int quit_at = -1;  // quit in this showing of the fixtures window (from 1)
    std::vector<wc_tables_view> tables;
    std::vector<wc_fixtures_view> fixture_views;

    tournament_end run(std::vector<std::string> venues = {"Lord's", "The Oval", "Edgbaston"}) {
        tournament_context ctx{state, random, std::ref(player)};
        world_cup_host host{[&] {
                                ++fixtures_shown;
                                fixture_views.push_back(view_wc_fixtures(wc));
                                return fixtures_shown == quit_at;
                            },
                            [&] {
                                ++tables_shown;
                                tables.push_back(build_wc_tables(wc));
                            }};
        return run_world_cup(ctx, wc, ten_teams, venues, host);
    }
};

std::vector<std::string> names(std::span<const table_row> rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.team);
    return out;
}

}  // namespace

TEST(WorldCupDraw, GroupFixturesInDrawOrder) {
    world_cup wc;
    auto random = engine::random_source(3);
    draw_groups(wc, ten_teams, {"Lord's", "Headingley"}, random);
    EXPECT_EQ(wc.wc_fixtures[1].team_a, "Bangladesh");
    EXPECT_EQ(wc.wc_fixtures[1].team_b, "Australia");
    EXPECT_EQ(wc.wc_fixtures[1].group, "A");
    EXPECT_EQ(wc.wc_fixtures[2].team_a, "New Zealand");
    EXPECT_EQ(wc.wc_fixtures[2].group, "B");
    EXPECT_EQ(wc.wc_fixtures[20].team_a, "Sri Lanka");
    EXPECT_EQ(wc.wc_fixtures[20].team_b, "South Africa");
    EXPECT_EQ(wc.wc_fixtures[20].index_a, 5);
    EXPECT_EQ(wc.wc_fixtures[20].index_b, 4);
    EXPECT_TRUE(wc.wc_fixtures[21].team_a.empty());
    for (int k = 1; k <= 20; ++k) {
        EXPECT_EQ(wc.wc_fixtures[k].group, k % 2 ? "A" : "B");
        EXPECT_GT(wc.wc_fixtures[k].index_a, wc.wc_fixtures[k].index_b);
        EXPECT_TRUE(wc.wc_fixtures[k].venue == "Lord's" || wc.wc_fixtures[k].venue == "Headingley");
    }
    // Head-to-head rows name every other side of the group; the own row is empty.
    EXPECT_EQ(wc.group_a[3].vs[1].team, "Australia");
    EXPECT_EQ(wc.group_a[3].vs[3].team, "");
    EXPECT_EQ(wc.group_b[1].vs[5].team, "Sri Lanka");
}

TEST(WorldCupDraw, ShuffleKeepsEveryPairOnceAndReseedsBeforeEachSwap) {
    world_cup wc;
    auto random = engine::random_source(11);
    draw_groups(wc, ten_teams, {"V"}, random);
    const auto before = wc.wc_fixtures;
    const std::size_t reseeds = random.reseeds();
    shuffle_fixtures(wc, 1, 20, 30, random);
    EXPECT_EQ(random.reseeds() - reseeds, 30u);
    EXPECT_NE(wc.wc_fixtures, before);
    number_group_fixtures(wc);
    for (const char* g : {"A", "B"}) {
        const auto& group = std::string(g) == "A" ? ten_teams.group_a : ten_teams.group_b;
        std::set<std::pair<std::string, std::string>> pairs;
        int next = 1;
        for (int k = 1; k <= 20; ++k) {
            const wc_fixture& f = wc.wc_fixtures[k];
            if (f.group != g) continue;
            EXPECT_EQ(f.match_no, next++);
            EXPECT_NE(std::find(group.begin(), group.end(), f.team_a), group.end());
            EXPECT_NE(std::find(group.begin(), group.end(), f.team_b), group.end());
            pairs.insert(std::minmax(f.team_a, f.team_b));
        }
        EXPECT_EQ(next, 11);
        EXPECT_EQ(pairs.size(), 10u);
    }
}

TEST(WorldCupDraw, ASwapDrawsTwoEntriesOfTheRange) {
    world_cup wc;
    for (int k = 21; k <= 29; ++k) wc.wc_fixtures[k].team_a = "T" + std::to_string(k);
    auto random = engine::random_source::scripted({0.0, 0.999, 0.5, 0.5});
    shuffle_fixtures(wc, 21, 9, 2, random);
    EXPECT_EQ(wc.wc_fixtures[21].team_a, "T29");
    EXPECT_EQ(wc.wc_fixtures[29].team_a, "T21");
    EXPECT_EQ(wc.wc_fixtures[25].team_a, "T25");  // a swap of an entry with itself
}

TEST(WorldCupGroups, HeadToHeadRowsOfAWinByTheSecondTeam) {
    world_cup wc;
    auto random = engine::random_source(3);
    draw_groups(wc, ten_teams, {"V"}, random);
    engine::match_state s;
    // Kenya (position 5) first in the set-up window, batting first; Bangladesh wins.
    test::write_result(s, test::fx("Kenya", "Bangladesh", "V"), outcome::second_wins, 0.75);
    record_group_result(wc.group_a, "Kenya", "Bangladesh", s);
    const table_row& kenya_v_bangladesh = wc.group_a[5].vs[2];
    const table_row& bangladesh_v_kenya = wc.group_a[2].vs[5];
    EXPECT_EQ(kenya_v_bangladesh.played, 1);
    EXPECT_EQ(kenya_v_bangladesh.lost, 1);
    EXPECT_EQ(bangladesh_v_kenya.won, 1);
    EXPECT_EQ(bangladesh_v_kenya.pts, 2);
    EXPECT_DOUBLE_EQ(db::tagged_number(kenya_v_bangladesh.nrr), -0.75);
    EXPECT_DOUBLE_EQ(db::tagged_number(bangladesh_v_kenya.nrr), 0.75);
    // Bangladesh batted first this time and the match was tied.
    test::write_result(s, test::fx("Bangladesh", "Kenya", "V"), outcome::tie);
    record_group_result(wc.group_a, "Kenya", "Bangladesh", s);
    EXPECT_EQ(wc.group_a[5].vs[2].tied, 1);
    EXPECT_EQ(wc.group_a[2].vs[5].pts, 3);
    const auto sums = group_sums(wc.group_a);
    EXPECT_EQ(sums[1].played, 2);
    EXPECT_EQ(sums[1].pts, 3);
    EXPECT_EQ(sums[0].played, 0);  // the own empty row adds nothing
    EXPECT_EQ(nrr_text(sums[0].nrr), "0");
}

TEST(WorldCup, WholeWorldCupToTheFinal) {
    cup_run c;
    EXPECT_EQ(c.run(), tournament_end::completed);
    EXPECT_EQ(c.player.played.size(), 32u);  // 20 + 9 + 2 + 1
    EXPECT_EQ(c.fixtures_shown, 31);
    EXPECT_EQ(c.tables_shown, 33);

    // Every fixture has a result; group entries in table order.
    for (int k = 1; k <= 29; ++k) EXPECT_FALSE(c.wc.wc_fixtures[k].result.empty()) << k;
    EXPECT_EQ(c.wc.group_a[1].team, "Australia");
    EXPECT_EQ(c.wc.group_a[2].team, "India");
    EXPECT_EQ(c.wc.group_a[3].team, "England");
    EXPECT_EQ(c.wc.group_b[1].team, "South Africa");

    // The qualifiers entered with their two results against each other.
    const wc_tables_view& at_draw = c.tables[20];
    ASSERT_TRUE(at_draw.super_six.has_value());
    for (const auto& r : *at_draw.super_six) EXPECT_EQ(r.played, 2) << r.team;
    EXPECT_EQ(names(*at_draw.super_six),
              (std::vector<std::string>{"South Africa", "Australia", "India", "New Zealand", "England", "Pakistan"}));
    // And ended with five matches each.
    for (const auto& r : c.wc.ss_table) EXPECT_EQ(r.played, 5) << r.team;
    EXPECT_EQ(names(c.wc.ss_table.items),
              (std::vector<std::string>{"Australia", "South Africa", "India", "England", "New Zealand", "Pakistan"}));

    // The Super Six pairs each group-A qualifier with each group-B one, once.
    std::set<std::pair<std::string, std::string>> ss_pairs;
    for (int k = 21; k <= 29; ++k) {
        const wc_fixture& f = c.wc.wc_fixtures[k];
        EXPECT_EQ(f.group, "SS");
        EXPECT_EQ(f.match_no, k - 20);
        ss_pairs.insert({f.team_a, f.team_b});
        EXPECT_NE(std::find(ten_teams.group_a.begin(), ten_teams.group_a.end(), f.team_a), ten_teams.group_a.end());
    }
    EXPECT_EQ(ss_pairs.size(), 9u);

    // Semi-finals first v fourth, second v third; England is ticked human.
    EXPECT_EQ(c.wc.wc_semis[1].team_a, "Australia");
    EXPECT_EQ(c.wc.wc_semis[1].team_b, "England");
    EXPECT_TRUE(c.wc.wc_semis[1].human_b);
    EXPECT_EQ(c.wc.wc_semis[2].team_a, "South Africa");
    EXPECT_EQ(c.wc.wc_semis[2].team_b, "India");
    EXPECT_EQ(c.wc.wc_semis[1].result, "  won by  15  runs");
    EXPECT_EQ(c.wc.wc_final.team_a, "Australia");
    EXPECT_EQ(c.wc.wc_final.team_b, "South Africa");
    EXPECT_EQ(c.wc.wc_final.winner, "Australia");

    // England is human-captained in every match it plays.
    for (const auto& f : c.player.played) {
        if (f.team1 == "England") {
            EXPECT_EQ(f.side1, captaincy::person());
        }
        if (f.team2 == "England") {
            EXPECT_EQ(f.side2, captaincy::person());
        }
        if (f.team1 == "Sri Lanka") {
            EXPECT_EQ(f.side1, captaincy::person());
        }
        if (f.team1 == "India") {
            EXPECT_EQ(f.side1, captaincy::computer());
        }
    }

    // The tables as the windows showed them along the way.
    // (20 after group matches, one at the Super Six draw, 9 after Super Six
    // matches, then the semi-finals and the final.)
    EXPECT_EQ(c.tables[30].semi_lines[0], "Australia vs England - Australia   won by  15  runs");
    EXPECT_EQ(c.tables[30].semi_lines[1], "South Africa vs India -  ");
    EXPECT_EQ(c.tables[31].final_line, "");
    EXPECT_EQ(c.tables[31].winners, "World Cup winners : ");
    EXPECT_EQ(c.tables[32].final_line, "Australia vs South Africa - Australia   won by  5  runs");
    EXPECT_EQ(c.tables[32].winners, "World Cup winners : Australia");
    EXPECT_TRUE(c.state.last_winner.empty() && c.state.last_result.empty() && c.state.last_venue.empty());
    for (const auto& f : c.player.played) EXPECT_TRUE(f.venue == "Lord's" || f.venue == "The Oval" || f.venue == "Edgbaston");
}

TEST(WorldCup, GivingItUp) {
    {
        cup_run c;
        c.quit_at = 1;
        EXPECT_EQ(c.run(), tournament_end::given_up);
        EXPECT_TRUE(c.player.played.empty());
        EXPECT_EQ(c.tables_shown, 0);
    }
    {
        // After the fourth Super Six match: the fixtures window shows once at
        // the start, after each of 20 group matches, at the Super Six draw,
        // then after each Super Six match.
        cup_run c;
        c.quit_at = 1 + 20 + 1 + 4;
        EXPECT_EQ(c.run(), tournament_end::given_up);
        EXPECT_EQ(c.player.played.size(), 24u);
        EXPECT_TRUE(c.wc.wc_semis[1].team_a.empty());
        EXPECT_FALSE(c.wc.wc_fixtures[24].result.empty());
        EXPECT_TRUE(c.wc.wc_fixtures[25].result.empty());
    }
}

TEST(WorldCup, TiesInTheGroupsAndATiedSemiFinal) {
    cup_run c;
    // The first group match tied; the first semi-final (match 30) tied too.
    c.player.ties = {0, 29};
    c.run();
    EXPECT_EQ(c.wc.wc_fixtures[1].result, "Match Tied");
    EXPECT_EQ(c.wc.wc_semis[1].winner, "");
    EXPECT_EQ(c.wc.wc_semis[1].result, "Match tied.");
    // The side placed higher in the Super Six goes through.
    EXPECT_EQ(c.wc.wc_final.team_a, c.wc.wc_semis[1].team_a);
    EXPECT_EQ(c.wc.wc_final.human_a, c.wc.wc_semis[1].human_a);
    EXPECT_EQ(c.player.played.size(), 32u);
}

TEST(WorldCup, AnotherWorldCupStartsFromEmptyTables) {
    cup_run c;
    c.run();
    c.quit_at = c.fixtures_shown + 1;  // give the next one up at once
    c.run();
    for (int k = 1; k <= 20; ++k) EXPECT_TRUE(c.wc.wc_fixtures[k].result.empty());
    EXPECT_TRUE(c.wc.wc_fixtures[21].team_a.empty());
    EXPECT_TRUE(c.wc.wc_final.team_a.empty());
    EXPECT_EQ(c.wc.ss_table, (engine::one_based<table_row, 6>{}));
}

TEST(WorldCupTables, BeforeAnyMatch) {
    world_cup wc;
    auto random = engine::random_source(3);
    draw_groups(wc, ten_teams, {"V"}, random);
    const auto v = build_wc_tables(wc);
    EXPECT_EQ(names(v.group_a), (std::vector<std::string>(ten_teams.group_a.begin(), ten_teams.group_a.end())));
    EXPECT_EQ(names(v.group_b), (std::vector<std::string>(ten_teams.group_b.begin(), ten_teams.group_b.end())));
    for (const auto& r : v.group_a) {
        EXPECT_EQ(r.played + r.won + r.lost + r.tied + r.pts, 0);
        EXPECT_EQ(nrr_text(r.nrr), "0");
    }
    EXPECT_FALSE(v.super_six.has_value());
    EXPECT_EQ(v.semi_lines[0], "");
    EXPECT_EQ(v.final_line, "");
    EXPECT_EQ(v.winners, "World Cup winners : ");
    EXPECT_EQ(build_wc_tables(wc).group_a, v.group_a);  // nothing accumulates
}

TEST(WorldCupFixtures, WhereTheListOpensAndWhatItMarks) {
    cup_run c;
    c.run();
    // Showings: 1 after the draw, 1 + k after group match k, 22 after the
    // Super Six draw, 22 + k after Super Six match k.
    struct Case {
        int showing;
        int count, next, max, value;
    } cases[] = {
        {1, 20, 1, 11, 1},  {13, 20, 13, 11, 4}, {21, 20, 21, 11, 1},
        {22, 29, 21, 20, 1}, {27, 29, 26, 20, 17}, {31, 29, 30, 20, 1},
    };
    for (const auto& k : cases) {
        const wc_fixtures_view& v = c.fixture_views[static_cast<std::size_t>(k.showing - 1)];
        EXPECT_EQ(v.count, k.count) << k.showing;
        EXPECT_EQ(v.next_match, k.next) << k.showing;
        EXPECT_EQ(v.scroll_min, 1);
        EXPECT_EQ(v.scroll_max, k.max) << k.showing;
        EXPECT_EQ(v.scroll_value, k.value) << k.showing;
    }
    const auto texts = fixture_row_texts(c.wc.wc_fixtures[23]);
    EXPECT_EQ(texts[0], "Gr SS Mt 3");
    EXPECT_EQ(texts[2], "vs");
    EXPECT_EQ(texts[4], "@");
    EXPECT_EQ(texts[6], c.wc.wc_fixtures[23].result);
    EXPECT_EQ(fixture_row_texts(wc_fixture{}), (std::array<std::string, 7>{}));
}

TEST(WorldCup, WholeSeededWorldCupThroughTheEngine) {
    engine::match_state state;
    engine::random_source random(2027);
    test::headless_player player{state, random, {}, {test::make_ground("England", "Lord's"),
                                                     test::make_ground("Neutral", "Sharjah"),
                                                     test::make_ground("England", "Headingley")}, {}};
    int strength = 5;
    for (const auto& name : ten_teams.group_a) player.teams[name] = test::make_team(name, strength--);
    for (const auto& name : ten_teams.group_b) player.teams[name] = test::make_team(name, strength--);
    world_cup wc;
    tournament_context ctx{state, random, std::ref(player)};
    int tables = 0, fixtures = 0;
    const auto venues = host_venues(player.grounds, {"England", "", ""});
    EXPECT_EQ(run_world_cup(ctx, wc, ten_teams, venues,
                            {[&] {
                                 ++fixtures;
                                 return false;
                             },
                             [&] { ++tables; }}),
              tournament_end::completed);
    EXPECT_EQ(fixtures, 31);
    EXPECT_EQ(tables, 33);
    EXPECT_EQ(player.played.size(), 32u);
    int points = 0;
    for (const auto& r : wc.ss_table) {
        EXPECT_EQ(r.played, 5);
        points += r.pts;
    }
    EXPECT_EQ(points, 2 * (9 + 6));  // nine Super Six matches and six carried forward
    for (int k = 1; k <= 29; ++k) EXPECT_FALSE(wc.wc_fixtures[k].result.empty());
    for (const auto& f : player.played) EXPECT_TRUE(f.venue == "Lord's" || f.venue == "Headingley");
    EXPECT_FALSE(wc.wc_final.team_a.empty());
    EXPECT_FALSE(wc.wc_final.result.empty());
}
