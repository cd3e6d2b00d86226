// The world cup: ten teams in two groups of five, a Super Six of the top
// three of each group with the results among them carried forward, the
// semi-finals (first v fourth, second v third) and the final. Every match
// is at a ground of one of up to three host nations.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/match_state.h"
#include "core/tournaments/table.h"

namespace bail::tournaments {

inline constexpr int world_cup_teams = 10;
inline constexpr int group_size = 5;
inline constexpr int group_fixtures = 20;
inline constexpr int super_six_first = 21;
inline constexpr int super_six_fixtures = 9;

struct wc_fixture {
    std::string team_a;  // the set-up window's first team
    std::string team_b;
    std::string venue;   // drawn when the fixture is made
    // Group: positions in the group (1 to 5). Super Six: team_a is ss_table
    // entry index_a (1 to 3), team_b entry 3 + index_b.
    std::int16_t index_a = 0;
    std::int16_t index_b = 0;
    std::int16_t match_no = 0;  // 1 to 10 in a group, 1 to 9 in the Super Six
    std::string group;          // "A", "B" or "SS"
    std::string result;         // empty until played
    bool operator==(const wc_fixture&) const = default;
};

struct group_team {
    std::string team;
    // vs[j]: this team's results against the team at position j at the draw;
    // the row at its own position keeps an empty name and no result.
    engine::one_based<table_row, group_size> vs;
    bool operator==(const group_team&) const = default;
};

struct wc_tie {
    std::string team_a;
    std::string team_b;
    std::string winner;  // empty before the match and after a tie
    std::string result;  // the margin text ("Match tied." after a tie)
    db::tagged_value spare1, spare2;
    bool human_a = false;
    bool human_b = false;
    bool operator==(const wc_tie&) const = default;
};

// The world cup data; they keep their last values until the next world
// cup's OK empties them.
struct world_cup {
    engine::one_based<wc_fixture, 50> wc_fixtures;
    engine::one_based<group_team, group_size> group_a, group_b;
    engine::one_based<table_row, 6> ss_table;
    engine::one_based<bool, 6> ss_human;
    engine::one_based<wc_tie, 2> wc_semis;
    wc_tie wc_final;
};

// What the set-up window holds when its OK is pressed.
struct wc_setup {
    std::array<std::string, group_size> group_a;  // the teams listed for group A
    std::array<std::string, group_size> group_b;  // for group B
    std::array<bool, group_size> human_a{};       // a person captains that team of group A
    std::array<bool, group_size> human_b{};       // of group B
};

// --- The draw ---------------------------------------------------------------

// Groups and the twenty group fixtures in draw order ((2,1), (3,1), (3,2),
// ..., (5,4), each first in group A then in group B), each with a venue
// drawn from the list.
void draw_groups(world_cup& wc, const wc_setup& setup, const std::vector<std::string>& venues,
                 engine::random_source& random);
// s swaps among entries f to f + n - 1, the generator reseeded before each.
void shuffle_fixtures(world_cup& wc, int f, int n, int s, engine::random_source& random);
// Each group's fixtures numbered 1 to 10 in list order.
void number_group_fixtures(world_cup& wc);

// --- Matches ------------------------------------------------------------------

// The fixture's result text: "Match Tied", or the winner, one blank and the margin.
std::string fixture_result_text(const engine::match_state& state);

// A group match's result in the two head-to-head rows of its sides.
void record_group_result(engine::one_based<group_team, group_size>& group, const std::string& team1,
                         const std::string& team2, const engine::match_state& state);

// The group tables as the group sums give them (not sorted).
std::array<table_row, group_size> group_sums(const engine::one_based<group_team, group_size>& group);

// End of the group stage: groups in table order, the six qualifiers with
// their results against each other carried forward, and who captains them.
void finish_group_stage(world_cup& wc, const wc_setup& setup);

// The Super Six draw: nine fixtures (each group-A qualifier against each
// group-B qualifier), venues drawn, ten swaps, numbered 1 to 9.
void draw_super_six(world_cup& wc, const std::vector<std::string>& venues, engine::random_source& random);

// End of the Super Six: the table in order (the human flags follow it) and
// the semi-finals set up, first v fourth and second v third.
void finish_super_six(world_cup& wc);

// Who goes to the final from a semi-final: its winner; after a tie the side
// placed higher in the Super Six (team_a).
const std::string& semi_final_qualifier(const wc_tie& semi);
bool semi_final_qualifier_human(const wc_tie& semi);

// --- The driver -------------------------------------------------------------

struct world_cup_host {
    // The fixtures window; returns true when "Quit World Cup" was pressed.
    std::function<bool()> show_fixtures;
    // The tables window.
    std::function<void()> show_tables;
};

// The whole world cup from the set-up window's OK: reseed, empty the data,
// draw, shuffle, number, then the group stage, the Super Six, the
// semi-finals and the final, the fixtures window and the tables window
// between matches as the progression says. Ends early when the fixtures
// window gives the world cup up, or when a match is left without a result.
tournament_end run_world_cup(tournament_context& ctx, world_cup& wc, const wc_setup& setup,
                             const std::vector<std::string>& venues, const world_cup_host& host);

// --- What the two windows show ------------------------------------------------

struct wc_tables_view {
    std::array<table_row, group_size> group_a, group_b;  // in table order
    std::optional<std::array<table_row, 6>> super_six;   // once the Super Six exists
    std::array<std::string, 2> semi_lines;               // empty until set up
    std::string final_line;
    std::string winners;  // "World Cup winners : " and the winner
};
wc_tables_view build_wc_tables(const world_cup& wc);

struct wc_fixtures_view {
    int count = 0;       // filled fixtures, from entry 1
    int next_match = 0;  // first unplayed entry in 1 .. count + 1
    int scroll_min = 1;
    int scroll_max = 1;     // count - 9
    int scroll_value = 1;   // the fixture in the top row when the window opens
};
wc_fixtures_view view_wc_fixtures(const world_cup& wc);

// The seven texts of a fixture row: match, team A, "vs", team B, "@",
// venue, result.
std::array<std::string, 7> fixture_row_texts(const wc_fixture& f);

}  // namespace bail::tournaments
