/*
 * Builds the career leaderboards from the career table in memory. Each list kind becomes a rule: a
 * caption, a sort key, which way the key ranks and which players are greyed out. The players of
 * every team, or of one team, are gathered, stably ordered by that key, and the first
 * leaderboard_rows of them are written as rows of text cells. A board always has leaderboard_rows
 * rows; rows beyond the players stay blank and flagged false. Headers and cells are chosen by the
 * same list kind, so header k labels cell k.
 */
#include "core/records/leaderboards.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/records/career_figures.h"
#include "core/util/number_text.h"

namespace bail::records {
namespace {

const std::string dash = " - ";  // an undefined average or rate
const std::string lone_dash = "-";  // an undefined economy rate

// The working list: every player in file order, or those of the named team.
std::vector<const player_stats_rec*> gather(const team_stats& stats, const std::string* only_team) {
    // The pointers point into stats.teams, so the table must not change while this list or a list
    // built from it is in use.
    std::vector<const player_stats_rec*> players;
    for (const team_stats_rec& team : stats.teams) {
        if (only_team && team.name != *only_team) continue;
        // The clamp keeps a player count outside 0 to 20 from indexing past the slots; a negative
        // count adds nobody from that team.
        const int count = std::clamp<int>(team.player_count, 0, career_player_slots);
        for (int j = 0; j < count; ++j) players.push_back(&team.players[static_cast<std::size_t>(j)]);
    }
    return players;
}

struct keyed {
    const player_stats_rec* player;
    double key;
};

// Stable: only a strictly better key moves a player up.
std::vector<keyed> ordered(const std::vector<const player_stats_rec*>& players,
                           const std::function<double(const player_stats_rec&)>& key, bool highest_first) {
    std::vector<keyed> list;
    list.reserve(players.size());
    // Each key is worked out once per player here, not again on every comparison of the sort.
    for (const player_stats_rec* p : players) list.push_back({p, key(*p)});
    std::stable_sort(list.begin(), list.end(), [highest_first](const keyed& a, const keyed& b) {
        // The comparison is strict, so two players with the same key keep file order: two players
        // on 300 runs stay with the earlier team or slot first.
        return highest_first ? a.key > b.key : a.key < b.key;
    });
    return list;
}

// The fallback decides where a player with no defined rate sorts. It is 0 on highest-first lists,
// which puts him last; 100 for economy and 1000 for bowling average on lowest-first lists, which
// puts him after any real figure below them (an economy of 6.5 ranks before the fallback 100).
double or_key(const std::optional<double>& rate, double undefined) { return rate ? *rate : undefined; }

std::string count(std::int32_t n) { return number_text(static_cast<long long>(n)); }

std::string highest_score_text(const player_stats_rec& p) {
    return count(p.high_score) + (p.hs_not_out ? "*" : "");
}

// one_team limits the board to team_key and puts the team in its title. A player for whom hidden
// is true still takes his place in the order, but his row is flagged false.
struct list_rule {
    bool one_team;
    bool bowling;
    bool highest_first;
    std::string caption;
    std::function<double(const player_stats_rec&)> key;
    std::function<bool(const player_stats_rec&)> hidden;
};

list_rule rule_of(career_list list) {
    // These lambdas are shared by several cases below, so a batting list and its one-team form
    // rank and hide players alike.
    const auto no_average = [](const player_stats_rec& p) { return !batting_average(p); };
    const auto no_wickets = [](const player_stats_rec& p) { return p.wickets == 0; };
    const auto never = [](const player_stats_rec&) { return false; };
    const auto average_key = [](const player_stats_rec& p) { return or_key(batting_average(p), 0); };
    const auto wickets_key = [](const player_stats_rec& p) { return double(p.wickets); };
    switch (list) {
        using enum career_list;
        case highest_averages:
            return list_rule{false, false, true, "Records - Highest Averages", average_key, no_average};
        case most_runs:
            return list_rule{false, false, true, "Records - Most Runs",
                             [](const player_stats_rec& p) { return double(p.runs); }, never};
        case highest_strike_rates:
            return list_rule{false, false, true, "Records - Highest Strike Rate",
                             [](const player_stats_rec& p) { return or_key(batting_strike_rate(p), 0); }, never};
        case fifty_plus_innings:
            return list_rule{false, false, true, "Records - Innings% (50 or more)",
                             [](const player_stats_rec& p) { return or_key(fifty_plus_rate(p), 0); },
                             [](const player_stats_rec& p) { return std::int64_t{p.fifties} + p.hundreds == 0; }};
        case most_wickets:
            return list_rule{false, true, true, "Bowling Records - Most Wickets", wickets_key, no_wickets};
        case best_economy:
            return list_rule{false, true, false, "Bowling Records - Best Economy Rate",
                             [](const player_stats_rec& p) { return or_key(economy_rate(p), 100); },
                             [](const player_stats_rec& p) { return !economy_rate(p); }};
        case best_bowling_average:
            return list_rule{false, true, false, "Bowling Records - Best Average",
                             [](const player_stats_rec& p) { return or_key(bowling_average(p), 1000); },
                             [](const player_stats_rec& p) { return !bowling_average(p); }};
        case team_batting:
            return list_rule{true, false, true, " - Career Batting Records", average_key, no_average};
        case team_bowling:
            return list_rule{true, true, true, " - Career Bowling Records", wickets_key, no_wickets};
    }
    // Reached only by a value outside the enum, which is then treated as highest_averages.
    return list_rule{false, false, true, "Records - Highest Averages", average_key, no_average};
}

// The order here must match cells_of for the same list kind. best_bowling_average breaks out of
// the switch to the last return.
std::vector<std::string> headers_of(career_list list) {
    switch (list) {
        using enum career_list;
        case highest_averages:
        case team_batting: return {"Player", "Avg", "M", "I", "NO", "Runs", "SR", "HS", "100s", "50s"};
        case most_runs: return {"Player", "Runs", "M", "I", "NO", "Avge", "SR", "HS", "100s", "50s"};
        case highest_strike_rates: return {"Player", "SR", "M", "I", "NO", "Runs", "Avg", "HS", "100s", "50s"};
        case fifty_plus_innings: return {"Player", "% Inns", "M", "I", "NO", "Runs", "Avg", "HS", "100s", "50s"};
        case most_wickets:
        case team_bowling: return {"Player", "Wkts", "M", "Ovr", "Mdn", "Runs", "Avg", "Econ.", "5 wkt", "Best"};
        case best_economy: return {"Player", "Econ.", "M", "Ovr", "Mdn", "Runs", "Avg", "Wkts", "5 wkt", "Best"};
        case best_bowling_average: break;
    }
    return {"Player", "Avg", "M", "Ovr", "Mdn", "Runs", "Econ.", "Wkts", "5 wkt", "Best"};
}

// Every rate text is built up front, and each list uses only the ones it needs. The batting and
// bowling lambdas fix the common columns and vary only the key and two middle columns: most_runs
// gives Runs, then Avge, then SR.
std::vector<std::string> cells_of(career_list list, const player_stats_rec& p) {
    const std::string average = rate_or(batting_average(p), dash);
    const std::string strike = rate_or(batting_strike_rate(p), dash);
    const std::string bowl_average = rate_or(bowling_average(p), dash);
    const std::string economy = rate_or(economy_rate(p), lone_dash);
    const auto batting = [&](const std::string& key, const std::string& sixth, const std::string& seventh) {
        return std::vector<std::string>{p.name, key, count(p.matches), count(p.innings), count(p.not_outs), sixth,
                                        seventh, highest_score_text(p), count(p.hundreds), count(p.fifties)};
    };
    const auto bowling = [&](const std::string& key, const std::string& seventh, const std::string& eighth) {
        return std::vector<std::string>{p.name, key, count(p.matches), overs_bowled_text(p), count(p.maidens),
                                        count(p.runs_given), seventh, eighth, count(p.five_wkts),
                                        best_figures_text(p)};
    };
    switch (list) {
        using enum career_list;
        case highest_averages:
        case team_batting: return batting(average, count(p.runs), strike);
        case most_runs: return batting(count(p.runs), average, strike);
        case highest_strike_rates: return batting(strike, count(p.runs), average);
        case fifty_plus_innings: return batting(rate_or(fifty_plus_rate(p), dash), count(p.runs), average);
        case most_wickets:
        case team_bowling: return bowling(count(p.wickets), bowl_average, economy);
        case best_economy: return bowling(economy, bowl_average, count(p.wickets));
        case best_bowling_average: break;
    }
    return bowling(bowl_average, economy, count(p.wickets));
}

record_board empty_board(std::string caption, std::vector<std::string> headers) {
    record_board board;
    board.caption = std::move(caption);
    // Rows are sized from headers before headers is moved; moving it first would leave a
    // moved-from vector whose size could no longer be trusted.
    board.rows.assign(leaderboard_rows, board_row{false, std::vector<std::string>(headers.size())});
    board.headers = std::move(headers);
    return board;
}

}  // namespace

record_board career_board(const team_stats& stats, career_list list, const std::string& team_key) {
    const list_rule rule = rule_of(list);
    // A one-team list is titled by its team: "<team> - Career Batting Records".
    record_board board = empty_board(rule.one_team ? team_key + rule.caption : rule.caption, headers_of(list));
    const auto players = ordered(gather(stats, rule.one_team ? &team_key : nullptr), rule.key, rule.highest_first);
    // The loop stops at whichever runs out first: with fewer players than rows the rest stay
    // blank; with more, the lowest-ranked players are not shown.
    for (std::size_t i = 0; i < players.size() && i < board.rows.size(); ++i) {
        const player_stats_rec& p = *players[i].player;
        // On highest_averages, a player with no average is keyed 0, sits at the bottom and is
        // flagged false here.
        board.rows[i] = {!rule.hidden(p), cells_of(list, p)};
    }
    return board;
}

record_board century_board(const team_stats& stats) {
    record_board board = empty_board("Top Century Makers", {"Player", "100s", "M", "I", "Runs"});
    // Sorting by hundreds highest first, with ties kept in file order, gives the century makers
    // their ranking.
    const auto list =
        ordered(gather(stats, nullptr), [](const player_stats_rec& p) { return double(p.hundreds); }, true);
    for (std::size_t i = 0; i < list.size() && i < board.rows.size(); ++i) {
        const player_stats_rec& p = *list[i].player;
        // Players with no hundreds still fill rows in file order after the century makers, flagged
        // false.
        board.rows[i] = {p.hundreds != 0, {p.name, count(p.hundreds), count(p.matches), count(p.innings), count(p.runs)}};
    }
    return board;
}

}  // namespace bail::records
