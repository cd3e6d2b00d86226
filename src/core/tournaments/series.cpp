/*
 * Runs a bilateral series and builds the text of its result window. run_series plays each match
 * through play_fixture, copies the match state's last winner, margin and venue into that match's
 * slot, clears those three fields and calls the window. view_series reads the slots to build its
 * rows and the summary. series_result_ok and the end of run_series both empty the slots through
 * clear_series, so no series data carry over to the next.
 */
#include "core/tournaments/series.h"

#include <algorithm>

#include "core/util/number_text.h"

namespace bail::tournaments {

namespace {

void clear_series(series_data& data) {
    for (int i = 1; i <= max_series_matches; ++i) {
        data.series_venue[i].clear();
        data.series_winner[i].clear();
        data.series_result[i].clear();
    }
    data.end_of_series = false;
}

}  // namespace

tournament_end run_series(tournament_context& ctx, series_data& data, const series_setup& setup,
                          const std::function<void()>& show_result) {
    // Reseeding comes before the first venue draw.
    ctx.random.reseed();
    // An out-of-range count is clamped, so 0 plays one match and 12 plays ten.
    const int n = std::clamp(setup.matches, 1, max_series_matches);
    tournament_end end = tournament_end::completed;
    for (int i = 1; i <= n; ++i) {
        const std::string venue = pick_venue(setup.venues, ctx.random);
        // An early end leaves this match's slot empty and skips the window.
        if (auto early = play_fixture(ctx, {setup.home, setup.away, venue, setup.home_side, setup.away_side})) {
            end = *early;
            break;
        }
        data.series_winner[i] = ctx.state.last_winner;
        data.series_result[i] = ctx.state.last_result;
        data.series_venue[i] = ctx.state.last_venue;
        // False keeps the net run rates, which a series does not use.
        clear_last_result(ctx.state, false);
        data.team1 = setup.home;
        data.team2 = setup.away;
        // Set before the window is shown, so the last match's window says "wins" rather than
        // "leads".
        if (i == n) data.end_of_series = true;
        if (show_result) show_result();
    }
    // Nothing of the series outlives it, however its last window closed.
    clear_series(data);
    return end;
}

void series_result_ok(series_data& data, engine::match_state& state) {
    if (!data.end_of_series) return;
    clear_series(data);
    clear_last_result(state, false);
}

std::string match_suffix(int i) {
    switch (i) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

series_view view_series(const series_data& data) {
    series_view v;
    v.title = data.team1 + " vs " + data.team2 + " Series Result:";
    int a = 0, b = 0;
    // Rows stop at the first empty margin; a tie's "Match tied." is not empty and so is listed,
    // though it adds to neither team's count.
    for (int i = 1; i <= 11 && !data.series_result[i].empty(); ++i) {
        // Entry 11 is never written, so at most ten rows.
        v.rows.push_back({number_text(i) + match_suffix(i) + " ODI - " + data.series_venue[i],
                          data.series_winner[i] + data.series_result[i]});
        if (data.series_winner[i] == data.team1) ++a;
        if (data.series_winner[i] == data.team2) ++b;
    }
    const char* leads = data.end_of_series ? " wins the series " : " leads the series ";
    // For example, with the home team 2 wins against 1 after three matches of five, the summary is
    // "<team1> leads the series 2 - 1".
    if (a > b)
        v.summary = data.team1 + leads + number_text(a) + " - " + number_text(b);
    else if (b > a)
        v.summary = data.team2 + leads + number_text(b) + " - " + number_text(a);
    else
        v.summary = "The series is tied " + number_text(a) + " - " + number_text(b);
    return v;
}

}  // namespace bail::tournaments
