/*
 * Keeps a tournament's points table and the fixture helpers around it. record_result updates the
 * rows from the match state's last winner and its two net-run-rate entries, and sort_table orders
 * the rows by points, then by rate. The venue pickers draw a ground name from a list. play_fixture
 * turns the engine's outcome into an early end or nothing, and clear_last_result empties the
 * last-result fields once they have been recorded.
 */
#include "core/tournaments/table.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "core/util/number_text.h"
#include "core/util/rounding.h"

namespace bail::tournaments {

// Two empty values give the number 0; otherwise the two are added as numbers, with an empty side
// counting through db::tagged_number.
db::tagged_value add_tagged(const db::tagged_value& a, const db::tagged_value& b) {
    const bool a_empty = std::holds_alternative<std::monostate>(a);
    const bool b_empty = std::holds_alternative<std::monostate>(b);
    if (a_empty && b_empty) return std::int16_t{0};
    return db::tagged_number(a) + db::tagged_number(b);
}

std::string nrr_text(const db::tagged_value& nrr) {
    const double v = db::tagged_number(nrr);
    // A value that rounds to nothing shows plain 0, never "-0".
    if (round2(v) == 0) return "0";
    return rate_text(v);
}

void add_row(table_row& into, const table_row& from) {
    // Each count is summed in int and stored back as int16.
    into.played = static_cast<std::int16_t>(into.played + from.played);
    into.won = static_cast<std::int16_t>(into.won + from.won);
    into.lost = static_cast<std::int16_t>(into.lost + from.lost);
    into.tied = static_cast<std::int16_t>(into.tied + from.tied);
    into.pts = static_cast<std::int16_t>(into.pts + from.pts);
    into.nrr = add_tagged(into.nrr, from.nrr);
}

void record_result(std::span<table_row> rows, const std::string& team1, const std::string& team2,
                   const engine::match_state& state) {
    // Played, and which rows are side A and side B (the last of equal
    // names counts, as every name look-up of the tables does).
    table_row* a = nullptr;
    table_row* b = nullptr;
    // A name equal to both team1 and team2 gets its played count raised twice; a name in no row
    // leaves that pointer null, and the other row is still scored.
    for (table_row& r : rows) {
        if (r.team == team1) {
            ++r.played;
            a = &r;
        }
        if (r.team == team2) {
            ++r.played;
            b = &r;
        }
    }
    // The outcome: points, won, lost or tied.
    const std::string& winner = state.last_winner;
    // A win is 2 points. A winner that names neither row, including the empty winner after a tie,
    // makes both rows a tie worth 1 point each.
    const bool a_won = a && a->team == winner;
    const bool b_won = b && b->team == winner;
    auto win = [](table_row* w, table_row* l) {
        if (w) {
            ++w->won;
            w->pts = static_cast<std::int16_t>(w->pts + 2);
        }
        if (l) ++l->lost;
    };
    if (!a_won && !b_won) {
        for (table_row* r : {a, b})
            if (r) {
                ++r->tied;
                ++r->pts;
            }
    } else if (a_won) {
        win(a, b);
    } else {
        win(b, a);
    }
    // Net run rates, by the names the match engine wrote.
    for (table_row& r : rows) {
        // Rates are matched by the names in the match state, not by team1 and team2.
        if (r.team == state.nrr_first.team) r.nrr = add_tagged(r.nrr, state.nrr_first.nrr);
        if (r.team == state.nrr_second.team) r.nrr = add_tagged(r.nrr, state.nrr_second.nrr);
    }
}

void sort_table(std::span<table_row> rows, const std::function<void(std::size_t)>& on_swap) {
    const std::size_t n = rows.size();
    // on_swap gets the index j of each swap, so the caller can mirror the swaps on data kept
    // alongside the rows.
    auto swap_at = [&](std::size_t j) {
        std::swap(rows[j], rows[j + 1]);
        if (on_swap) on_swap(j);
    };
    // Bubble passes: with n of 0 or 1, i starts at 0 and no pass runs. Equal points and equal
    // rates never swap, so ties keep their order; points [2, 4] swap at 0.
    for (std::size_t i = n > 0 ? n - 1 : 0; i >= 1; --i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (rows[j + 1].pts > rows[j].pts) swap_at(j);
            if (rows[j + 1].pts == rows[j].pts &&
                db::tagged_number(rows[j + 1].nrr) > db::tagged_number(rows[j].nrr))
                swap_at(j);
        }
    }
}

int pick_venue_index(std::size_t count, engine::random_source& random) {
    if (count == 0) return -1;
    const float r = static_cast<float>(random.uniform());
    const int n = static_cast<int>(count);
    // n = 3 and r = 0.5 give floor(2.5) = 2, so index 1.
    const int k = static_cast<int>(std::floor(static_cast<float>(n) * r + 1.0f));
    // A draw just below 1 can round up to 1 in single precision; it stays
    // on the last entry.
    return std::clamp(k - 1, 0, n - 1);
}

std::string pick_venue(const std::vector<std::string>& venues, engine::random_source& random) {
    const int k = pick_venue_index(venues.size(), random);
    // An empty list gives index -1 and so an empty venue name.
    return k < 0 ? std::string{} : venues[static_cast<std::size_t>(k)];
}

std::vector<std::string> home_venues(const std::vector<db::ground_rec>& grounds, const std::string& home) {
    std::vector<std::string> out;
    for (const db::ground_rec& g : grounds)
        if (g.home_team == home) out.push_back(g.name);
    return out;
}

std::vector<std::string> host_venues(const std::vector<db::ground_rec>& grounds,
                                     const std::vector<std::string>& hosts) {
    std::vector<std::string> out;
    for (const db::ground_rec& g : grounds)
        if (std::find(hosts.begin(), hosts.end(), g.home_team) != hosts.end()) out.push_back(g.name);
    return out;
}

std::optional<tournament_end> play_fixture(tournament_context& ctx, const fixture& f) {
    // Without a play callback the fixture counts as refused.
    const engine::match_outcome outcome = ctx.play ? ctx.play(f) : engine::match_outcome::refused;
    switch (outcome) {
    case engine::match_outcome::finished: return std::nullopt;
    case engine::match_outcome::unfinished: return tournament_end::unfinished;
    case engine::match_outcome::refused: break;
    }
    return tournament_end::refused;
}

std::optional<std::string> early_end_message(tournament_end end, const std::string& tournament) {
    if (end == tournament_end::unfinished) return "The match was not completed, so the " + tournament + " ends here.";
    if (end == tournament_end::refused) return "The match could not be played, so the " + tournament + " ends here.";
    return std::nullopt;
}

void clear_last_result(engine::match_state& state, bool and_rates) {
    state.last_winner.clear();
    state.last_result.clear();
    state.last_venue.clear();
    // False keeps the net run rates for record_result to add to the table.
    if (and_rates) {
        state.nrr_second = {};
        state.nrr_first = {};
    }
}

}  // namespace bail::tournaments
