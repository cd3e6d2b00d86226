/*
 * Builds the texts of the "Player Profiles" window. The team and player pick lists are sorted by
 * name through one case-blind stable sort, so each entry keeps the number it has in the file while
 * its place in the list changes. Each career figure becomes its label text, with a fixed
 * placeholder for any rate that has no value. The photograph search is handed on to the engine's
 * shared player-photo lookup.
 */
#include "core/records/profiles.h"

#include <algorithm>

#include "core/engine/player_photo.h"
#include "core/records/career_figures.h"
#include "core/util/code_page.h"
#include "core/util/number_text.h"

namespace bail::records {
namespace {

// Compares byte by byte after lowering each byte as Windows-1252, so case never decides the order;
// a name that is a prefix of a longer one sorts first.
bool before_ignoring_case(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return cp1252_lower(static_cast<unsigned char>(x)) < cp1252_lower(static_cast<unsigned char>(y));
    });
}

void sort_by_name(std::vector<pick_entry>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const pick_entry& a, const pick_entry& b) { return before_ignoring_case(a.name, b.name); });
}

// Widened to long long only to fit number_text; every count goes through here so all figures are
// formatted the same way.
std::string count(std::int32_t n) { return number_text(static_cast<long long>(n)); }

const std::string undefined = " -  ";
const std::string versus = "  vs  ";

}  // namespace

std::vector<pick_entry> team_pick_list(const team_stats& stats) {
    std::vector<pick_entry> list;
    for (std::size_t t = 0; t < stats.teams.size(); ++t)
        list.push_back({stats.teams[t].name, static_cast<int>(t) + 1});
    sort_by_name(list);
    return list;
}

std::vector<pick_entry> player_pick_list(const team_stats_rec& team) {
    std::vector<pick_entry> list;
    // The stored count is clamped to 0..career_player_slots, so a negative or oversized count can
    // never index past the players array; slot numbers still start at 1.
    const int count = std::clamp<int>(team.player_count, 0, career_player_slots);
    for (int p = 1; p <= count; ++p) list.push_back({team.players[static_cast<std::size_t>(p - 1)].name, p});
    sort_by_name(list);
    return list;
}

profile_texts profile_of(const player_stats_rec& p) {
    profile_texts t;
    t.matches = count(p.matches);
    t.innings = count(p.innings);
    t.not_outs = count(p.not_outs);
    t.runs = count(p.runs);
    t.average = rate_or(batting_average(p), undefined);
    t.strike_rate = rate_or(batting_strike_rate(p), " 0 ");
    t.highest_score = count(p.high_score) + (p.hs_not_out ? "*" : "") + versus + p.hs_opponent;
    t.fifties = count(p.fifties);
    t.hundreds = count(p.hundreds);
    t.fours = count(p.fours);
    t.sixes = count(p.sixes);
    const auto fifty_plus = fifty_plus_rate(p);
    // A defined rate gets a "%" appended; the empty fallback given to rate_or is never used,
    // because the rate is known to exist on that branch.
    t.fifty_plus = fifty_plus ? rate_or(fifty_plus, "") + "%" : undefined;

    t.overs = overs_bowled_text(p);
    t.maidens = count(p.maidens);
    t.runs_given = count(p.runs_given);
    t.wickets = count(p.wickets);
    t.best_bowling = best_figures_text(p) + versus + p.bb_opponent;
    t.bowling_average = rate_or(bowling_average(p), undefined);
    t.bowling_strike_rate = rate_or(bowling_strike_rate(p), undefined);
    t.economy = rate_or(economy_rate(p), undefined);
    t.five_wkts = count(p.five_wkts);

    t.catches = count(p.catches);
    t.stumpings = count(p.stumpings);

    t.balls = count(p.balls);
    t.balls_bowled = count(p.balls_bowled);
    t.name = p.name;
    return t;
}

std::optional<std::filesystem::path> profile_photo(const std::filesystem::path& folder, const std::string& name) {
    return engine::find_player_photo(folder, name, engine::profile_initial_chars);
}

}  // namespace bail::records
