/*
 * Turns scorecard cells, over rows and ball boxes into display text, fills the two elevens from
 * the match files and clears a finished match. Side arrays are indexed from 1 to
 * `players_per_side`, while the lists read from the files and the fall-of-wickets arrays are
 * indexed from 0.
 */
#include "core/engine/state.h"

#include "core/database/match_files.h"

namespace bail::engine {

// A cell holding `empty` shows nothing, `wicket` shows "W", and any other value shows as its
// number.
std::string grid_cell::text() const {
    if (value == empty) return {};
    if (value == wicket) return "W";
    return std::to_string(value);
}

// Column 7 is checked first, so it always gives the bowler's name. Any other column outside 1 to
// `balls_per_over` is blank. `balls` is indexed from 1, so column 1 reads `balls[1]`.
std::string grid_over::text(int column) const {
    if (column == 7) return bowler;
    if (column < 1 || column > balls_per_over) return {};
    return balls[column].text();
}

// Extras carry a suffix after the run count: 2 leg byes show "2lb" and 1 bye shows "1b".
std::string ball_box::text() const {
    switch (what) {
    case kind::empty: return {};
    case kind::runs: return std::to_string(runs);
    case kind::wicket: return "W";
    case kind::leg_byes: return std::to_string(runs) + "lb";
    case kind::byes: return std::to_string(runs) + "b";
    }
    // Reached only when `what` holds a value outside the listed kinds.
    return {};
}

// Both files are read before anything is assigned, so a failure on the second file leaves both
// sides unchanged.
status load_sides(match_state& state, const std::filesystem::path& teams_folder) {
    auto first = db::read_playing_eleven(teams_folder / db::first_match_file);
    if (!first) return first.err();
    auto second = db::read_playing_eleven(teams_folder / db::second_match_file);
    if (!second) return second.err();
    // Side position i takes the file's entry i - 1: position 1 gets the first player listed.
    for (int i = 1; i <= players_per_side; ++i) {
        state.batting_side[i] = (*first)[static_cast<std::size_t>(i - 1)];
        state.bowling_side[i] = (*second)[static_cast<std::size_t>(i - 1)];
    }
    return {};
}

namespace {

void clear_player(db::player_rec& p) {
    // Clearing in place keeps the match end cheap: most entries are empty.
    p.name.clear();
    p.bat_avg = 0;
    p.bowl_sr = 0;
    p.bowl_rpo = 0;
    p.keeper = false;
    p.bat_type.clear();
    p.bowl_type.clear();
    p.morale.clear();
    for (auto& r : p.reserved) r.clear();
}

// Each over of the grid gets default cells and an empty bowler name.
void clear_grid(ball_grid& grid) {
    for (grid_over& o : grid) {
        for (grid_cell& c : o.balls) c = grid_cell{};
        o.bowler.clear();
    }
}

}  // namespace

void reset_match(match_state& s) {
    s.commentary_1st.clear();
    s.clock_minutes = 0;
    s.all_out_flag = false;
    s.inns = {};
    s.first_inns = {};
    clear_grid(s.over_balls);
    clear_grid(s.over_balls_1st);
    s.over_no = 0;
    s.next_bowler = 0;
    s.bowler = 0;
    s.striker = 0;
    s.non_striker = 0;
    // One pass covers positions 1 to `players_per_side` of every per-player array. The 0-based
    // fall-of-wickets arrays are cleared at indices 0 to `players_per_side` - 1.
    for (int i = 1; i <= players_per_side; ++i) {
        clear_player(s.batting_side[i]);
        clear_player(s.bowling_side[i]);
        s.bat_card[i] = {};
        s.bat_card_1st[i] = {};
        s.cpu.bowler_candidates[i] = {};
        s.bowl_card[i] = {};
        s.bowl_card_1st[i] = {};
        s.fow[static_cast<std::size_t>(i - 1)] = {};
        s.fow_1st[static_cast<std::size_t>(i - 1)] = {};
    }
    s.match_ground = {};
    s.weather = 0;
    s.outfield = 0;
    s.milestones = {};
    s.batting_team_name.clear();
    s.bowling_team_name.clear();
    s.ball_result = 0;
    s.last_batsman_in = 0;
    s.maiden_flag = false;
    s.batting_cpu = true;
    s.bowling_cpu = true;
    // The innings number goes back to 1 (it, not an empty first-innings
    // total, tells that the first innings is in play) and a pending bowling
    // change is dropped.
    s.innings = 1;
    s.cpu.change_pending = false;
    s.cpu.replaced_bowler = 0;
    s.cpu.new_bowler = 0;
}

}  // namespace bail::engine
