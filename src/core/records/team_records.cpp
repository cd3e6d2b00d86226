/*
 * Builds the texts of one team's records window from its book values, the world ranking list and,
 * when given, the career statistics. `results_of` supplies the home and away counts, which
 * `result_row` turns into rows of figures. `total_line` joins each record total's runs, side and
 * venue values. The best-player lines come from the last career entry with the team's name: `pick`
 * is called once for each line, each time with its own comparison. These lines stay empty when
 * `career` is null, when no entry has the name, or when the entry's player count clamps to zero.
 */
#include "core/records/team_records.h"

#include <algorithm>
#include <variant>

#include "core/util/number_text.h"

namespace bail::records {
namespace {

using tv = team_result_values;

// Shown in the rate column in place of a percentage whenever `win_percentage` gives no value.
const std::string not_played = "  -  ";

// A runs value as its digits: a text as stored, a number in its shortest
// form, nothing for an empty value.
std::string runs_text(const db::tagged_value& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    // Widened to long long so that the integer form of `number_text` formats it, with no decimals.
    if (const auto* i = std::get_if<std::int16_t>(&v)) return number_text(static_cast<long long>(*i));
    if (const auto* d = std::get_if<double>(&v)) return number_text(*d);
    return {};
}

// A side or venue value as text: a stored text is returned as it stands, and any other kind goes
// through `runs_text`.
std::string text_of(const db::tagged_value& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    return runs_text(v);
}

// Played is the sum of the three counts, and the columns are played, won, lost, tied, so lost
// comes before tied in the row. For example, won 3, tied 0, lost 1 gives "4", "3", "1", "0" and
// then the rate text with "%" appended.
std::array<std::string, 5> result_row(double won, double tied, double lost) {
    const double played = won + tied + lost;
    const auto rate = win_percentage(won, played);
    return {number_text(played), number_text(won), number_text(lost), number_text(tied),
            rate ? rate_text(*rate) + "%" : not_played};
}

// `joint` is " vs " for a total the team made and " by " for a total made against it, giving for
// example "287" + " vs " + "Kenya" + " at " + "Nairobi".
std::string total_line(const team_result_values& team, tv::value runs, tv::value side, tv::value venue,
                       const char* joint) {
    return runs_text(team[runs]) + joint + text_of(team[side]) + " at " + text_of(team[venue]);
}

// Widens the 32-bit figure so that the integer form of `number_text` is used.
std::string count(std::int32_t n) { return number_text(static_cast<long long>(n)); }

// The first player of the entry that no later one beats.
template <class Better>
const player_stats_rec& pick(const team_stats_rec& team, int players, Better better) {
    // Starts from slot 0 and moves only on a strict win, so on equal figures the earlier player
    // stays. The caller must pass `players` of at least 1, because slot 0 is read in every case.
    const player_stats_rec* best = &team.players[0];
    for (int j = 1; j < players; ++j)
        if (better(team.players[static_cast<std::size_t>(j)], *best)) best = &team.players[static_cast<std::size_t>(j)];
    return *best;
}

}  // namespace

team_record_texts team_record(const team_result_values& team, const std::vector<ranking_entry>& ranking,
                              const team_stats* career) {
    team_record_texts out;
    // The name serves three places: the title, the ranking lookup and the match against career
    // entries.
    const std::string name = team.name();
    out.title = "Team Records - " + name;

    const team_results r = results_of(team);
    out.results[0] = result_row(r.home_won, r.home_tied, r.home_lost);
    out.results[1] = result_row(r.away_won, r.away_tied, r.away_lost);
    // Row 2 covers all matches, using the totals that `results_of` computes for home and away
    // together.
    out.results[2] = result_row(r.won(), r.tied(), r.lost());

    out.high_for = total_line(team, tv::high_for_runs, tv::high_for_opponent, tv::high_for_venue, " vs ");
    out.high_against = total_line(team, tv::high_against_runs, tv::high_against_by, tv::high_against_venue, " by ");
    // A low total equal to `no_lowest_total` means no such total has been recorded yet. The high
    // totals have no such check and are always written out.
    out.low_for = value_number(team[tv::low_for_runs]) == no_lowest_total
                      ? "Not available"
                      : total_line(team, tv::low_for_runs, tv::low_for_opponent, tv::low_for_venue, " vs ");
    out.low_against = value_number(team[tv::low_against_runs]) == no_lowest_total
                          ? "Not available"
                          : total_line(team, tv::low_against_runs, tv::low_against_by, tv::low_against_venue, " by ");

    out.world_ranking = "World Ranking : " + number_text(ranking_position(ranking, name));

    if (!career) return out;
    const team_stats_rec* entry = nullptr;
    // The loop does not stop at the first match, so the last entry with the name is the one used.
    for (const team_stats_rec& t : career->teams)
        if (t.name == name) entry = &t;
    if (!entry) return out;
    // Clamping keeps `pick` within `career_player_slots` slots, and a negative stored count
    // becomes zero.
    const int players = std::clamp<int>(entry->player_count, 0, career_player_slots);
    // Without this return, `pick` would still name the player in slot 0 of an entry that holds no
    // players.
    if (players == 0) return out;

    const player_stats_rec& hs =
        pick(*entry, players, [](const auto& a, const auto& b) { return a.high_score > b.high_score; });
    const player_stats_rec& runs = pick(*entry, players, [](const auto& a, const auto& b) { return a.runs > b.runs; });
    // More wickets wins; on equal wickets, fewer runs wins. So 4/30 beats both 4/35 and 3/10, and
    // an exact tie keeps the earlier player.
    const player_stats_rec& bb = pick(*entry, players, [](const auto& a, const auto& b) {
        return a.best_wkts > b.best_wkts || (a.best_wkts == b.best_wkts && a.best_runs < b.best_runs);
    });
    const player_stats_rec& wkts =
        pick(*entry, players, [](const auto& a, const auto& b) { return a.wickets > b.wickets; });

    // The "*" follows the score only when `hs_not_out` is set, as in "134*".
    out.highest_score = hs.name + "  " + count(hs.high_score) + (hs.hs_not_out ? "*" : "") + " vs " + hs.hs_opponent;
    out.most_runs = runs.name + "  " + count(runs.runs) + " runs from " + count(runs.matches) + " matches";
    out.best_bowling = bb.name + "  " + count(bb.best_wkts) + "/" + count(bb.best_runs) + " vs " + bb.bb_opponent;
    out.most_wickets = wkts.name + "  " + count(wkts.wickets) + " wickets from " + count(wkts.matches) + " matches";
    return out;
}

}  // namespace bail::records
