#include "core/engine/wickets.h"

#include "core/util/number_text.h"

namespace bail::engine {

void record_wicket_fall(match_state& s) {
    const int w = s.live_wickets;
    if (w < 1 || w > max_wickets) return;  // the innings ends at the tenth
    wicket_entry& e = s.fow[static_cast<std::size_t>(w)];
    const wicket_entry& before = s.fow[static_cast<std::size_t>(w - 1)];
    e.score = s.live_runs;
    e.batsman1 = s.batting_side[s.non_striker].name;
    e.batsman2 = s.batting_side[s.striker].name;
    e.stand_runs = static_cast<std::int16_t>(e.score - before.score);
    e.balls_at_fall = static_cast<std::int16_t>(s.inns.balls + 1);
    e.stand_balls = static_cast<std::int16_t>(e.balls_at_fall - before.balls_at_fall);
    // Filled here rather than by the partnership window, so that every stand
    // the records book keeps carries the overs at its fall.
    e.overs_text = overs_text(e.balls_at_fall);
}

namespace {

// Every player flagged as keeper writes the fielder part in turn, so the
// last one in the eleven keeps it; with none it is not written.
void keeper_search(match_state& s, batting_entry& out, const char* prefix) {
    for (const db::player_rec& p : s.bowling_side)
        if (p.keeper) out.fielder = prefix + p.name;
}

}  // namespace

void choose_dismissal(match_state& s, random_source& random, bool& run_out) {
    const int d = random.whole(110, 1);
    batting_entry& out = s.bat_card[s.striker];
    const std::string& bowler = s.bowling_side[s.bowler].name;
    if (d <= 11) {
        out.how_out = " b " + bowler;
        out.fielder.clear();
    } else if (d <= 30) {
        out.how_out = " b " + bowler;
        keeper_search(s, out, " c ");
    } else if (d <= 40) {
        const int r = random.whole(11, 1);
        out.how_out = " run out (" + s.bowling_side[r].name + ")";
        run_out = true;
    } else if (d <= 45) {
        out.how_out = " b " + bowler;
        keeper_search(s, out, s.bowling_side[s.bowler].bowl_type == "Spinner" ? " st " : " c ");
    } else if (d <= 100) {
        const int r = random.whole(11, 1);
        if (r == s.bowler) {
            out.how_out = " c && b " + bowler;
            out.fielder.clear();
        } else {
            out.how_out = " b " + bowler;
            out.fielder = " c " + s.bowling_side[r].name;
        }
    } else {
        out.how_out = " lbw " + bowler;
        out.fielder.clear();
    }
}

}  // namespace bail::engine
