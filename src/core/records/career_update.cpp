#include "core/records/career_update.h"

#include <limits>
#include <string>
#include <vector>

namespace bail::records {

namespace {

// One side's part of the match, seen from its own dressing room.
struct side_cards {
    const std::string& name;
    const std::string& opponent;
    const engine::batting_card& batting;
    const engine::bowling_card& bowling;  // the side's eleven, with its bowling
    const engine::batting_card& opponent_batting;  // where its catches are
    bool second_innings;  // not out is an empty dismissal, not "not out"
};

bool not_out(const engine::batting_entry& e, bool second_innings) {
    return second_innings ? e.how_out.empty() : e.how_out == "not out";
}

void clear_slot(player_stats_rec& p, const std::string& name) {
    p = player_stats_rec{};
    p.name = name;
}

result<team_stats_rec*> find_or_add_team(team_stats& stats, const std::string& name) {
    if (team_stats_rec* t = stats.find(name)) return t;
    if (stats.teams.size() >= static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        return error{"The career statistics have no room for another team (" + name + ")."};
    team_stats_rec& t = stats.teams.emplace_back();
    t.name = name;
    return &t;
}

bool has_player(const team_stats_rec& team, const std::string& name) {
    for (int j = 0; j < team.player_count; ++j)
        if (team.players[static_cast<std::size_t>(j)].name == name) return true;
    return false;
}

// A member of the eleven who finds no free slot, or whose name the team's
// record has no room left for, keeps no career; the match is kept all the
// same, and the player is named in `left_out`.
void add_new_players(team_stats_rec& team, const engine::bowling_card& eleven, std::vector<left_out_player>& left_out) {
    for (const engine::bowling_entry& e : eleven) {
        // A nameless line is no player: it is never added (nor matched).
        if (e.name.empty() || has_player(team, e.name)) continue;
        if (team.player_count >= career_player_slots) {
            left_out.push_back({team.name, e.name, left_out_player::reason::team_full});
            continue;
        }
        player_stats_rec& slot = team.players[static_cast<std::size_t>(team.player_count)];
        clear_slot(slot, e.name);
        if (!career_record_can_fit(team)) {
            slot = player_stats_rec{};
            left_out.push_back({team.name, e.name, left_out_player::reason::name_too_long});
            continue;
        }
        ++team.player_count;
    }
}

void add_bowling(player_stats_rec& p, const engine::bowling_entry& e, const std::string& opponent) {
    ++p.matches;
    p.wickets += e.wickets;
    p.balls_bowled += e.balls;
    p.runs_given += e.runs;
    p.maidens += e.maidens;
    if (e.wickets >= 5) ++p.five_wkts;
    if (e.wickets > p.best_wkts) {
        p.best_wkts = e.wickets;
        p.best_runs = e.runs;
        p.bb_opponent = opponent;
    } else if (e.wickets == p.best_wkts && e.runs < p.best_runs) {
        // With no wicket yet both are 0, so wicketless figures never get here.
        p.best_runs = e.runs;
        p.bb_opponent = opponent;
    }
}

void add_batting(player_stats_rec& p, const engine::batting_entry& e, bool was_not_out,
                 const std::string& opponent) {
    ++p.innings;
    p.runs += e.runs;
    p.balls += e.balls;
    p.fours += e.fours;
    p.sixes += e.sixes;
    p.twos += e.twos;
    p.threes += e.threes;
    p.singles += e.singles;
    p.dots += e.dots;
    if (was_not_out) ++p.not_outs;
    if (e.runs >= 100) ++p.hundreds;
    else if (e.runs >= 50) ++p.fifties;
    if (e.runs > p.high_score) {
        p.high_score = e.runs;
        p.hs_opponent = opponent;
        p.hs_not_out = was_not_out;
    } else if (e.runs == p.high_score && was_not_out && !p.hs_not_out) {
        p.hs_not_out = true;
        p.hs_opponent = opponent;
    }
}

void add_fielding(player_stats_rec& p, const engine::batting_entry& e) {
    if (e.fielder == " c " + p.name) ++p.catches;
    if (e.how_out == " c && b " + p.name) ++p.catches;
    if (e.fielder == " st " + p.name) ++p.stumpings;
}

status add_side(team_stats& stats, const side_cards& side, std::vector<left_out_player>& left_out) {
    auto found = find_or_add_team(stats, side.name);
    if (!found) return found.err();
    team_stats_rec& team = **found;
    add_new_players(team, side.bowling, left_out);

    for (int k = 1; k <= engine::players_per_side; ++k) {
        const engine::bowling_entry& bowl = side.bowling[k];
        const engine::batting_entry& bat = side.batting[k];
        const engine::batting_entry& against = side.opponent_batting[k];
        for (int j = 0; j < team.player_count; ++j) {
            player_stats_rec& p = team.players[static_cast<std::size_t>(j)];
            if (p.name.empty()) continue;
            if (p.name == bowl.name) add_bowling(p, bowl, side.opponent);
            if (p.name == bat.name) add_batting(p, bat, not_out(bat, side.second_innings), side.opponent);
            add_fielding(p, against);
        }
    }
    // Long opponents' names are shortened so that the record still fits:
    // the match is never refused for the length of a text.
    (void)fit_career_record(team);
    return {};
}

}  // namespace

result<std::vector<left_out_player>> save_career_averages(team_stats& stats, const engine::match_state& finished) {
    const engine::match_state& m = finished;
    // Worked on a copy, so that a refusal leaves the table untouched.
    team_stats work = stats;
    const side_cards second{m.batting_team_name, m.bowling_team_name, m.bat_card,
                            m.bowl_card_1st,     m.bat_card_1st,      true};
    const side_cards first{m.bowling_team_name, m.batting_team_name, m.bat_card_1st,
                           m.bowl_card,         m.bat_card,          false};
    std::vector<left_out_player> left_out;
    if (status s = add_side(work, second, left_out); !s) return s.err();
    if (status s = add_side(work, first, left_out); !s) return s.err();
    stats = std::move(work);
    return left_out;
}

}  // namespace bail::records
