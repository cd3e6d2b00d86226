/*
 * Plays a tri-series on a three-row table that stays in set-up order. Each league match is
 * recorded by record_result. Then load_tri_table sorts a copy and writes the current top two into
 * the notes of rows 0 and 1, and those notes pick the final's sides. The match state's last-result
 * fields carry each result into the table.
 */
#include "core/tournaments/tri_series.h"

#include <algorithm>

namespace bail::tournaments {

std::string sponsor_of(const std::string& home_team) {
    static const std::pair<const char*, const char*> sponsors[] = {
        {"Australia", "Orange"},
        {"England", "NatWest"},
        {"South Africa", "Standard Bank"},
        {"India", "Coco Cola"},
        {"West Indies", "Cable and Wireless"},
        {"Sri Lanka", "Singer"},
        {"Pakistan", "Pepsi"},
        {"New Zealand", "National Bank"},
    };
    for (const auto& [home, sponsor] : sponsors)
        if (home_team == home) return sponsor;
    return "Pepsi";
}

std::optional<tournament_end> run_tri_match(tournament_context& ctx, tri_table_rows& table,
                                           const std::vector<std::string>& venues, const std::string& tri_team1,
                                           const std::string& tri_team2, captaincy side1, captaincy side2) {
    const std::string venue = pick_venue(venues, ctx.random);
    // A match that did not finish leaves the table untouched, and its end is passed up.
    if (auto end = play_fixture(ctx, {tri_team1, tri_team2, venue, side1, side2})) return end;
    record_result(table, tri_team1, tri_team2, ctx.state);
    return std::nullopt;
}

tri_view load_tri_table(tri_table_rows& table) {
    tri_view v;
    v.rows = table;
    sort_table(v.rows);
    // Row 0 of the unsorted table is the home team, whoever leads the sorted copy.
    const std::string sponsor = sponsor_of(table[0].team);
    v.caption = sponsor + " Tri Series";
    v.title = sponsor + " Tri Series - Table";
    // Only the notes go back into the table, so row r still matches setup.teams[r] and
    // setup.sides[r].
    table[0].note = v.rows[0].team;
    table[1].note = v.rows[1].team;
    v.final_line = "Final (from above table) - " + table[0].note + " vs " + table[1].note;
    v.final_result = table[2].note;
    return v;
}

tournament_end run_tri_series(tournament_context& ctx, tri_table_rows& table, const tri_setup& setup,
                              const std::function<void()>& show_table) {
    ctx.random.reseed();
    for (std::size_t r = 0; r < 3; ++r) table[r].team = setup.teams[r];

    // Resetting the run-rate entries after record_result has read them keeps one match's rates out
    // of the next match's record.
    auto closing_steps = [&] {
        clear_last_result(ctx.state, true);
        // The table window names the finalists; they are named here as well,
        // so that the final follows the table even where no window shows it.
        load_tri_table(table);
        if (show_table) show_table();
    };
    auto finish = [&](tournament_end end) {
        // Runs on every way out, so the table is empty after show_table's last call or after an
        // early end.
        table = {};
        return end;
    };

    // For example, 0 gives one stage and 7 gives five: fifteen league matches before the final.
    const int stages = std::clamp(setup.stages, 1, max_tri_stages);
    static constexpr std::pair<std::size_t, std::size_t> pairs[] = {{0, 1}, {0, 2}, {1, 2}};
    for (int s = 1; s <= stages; ++s) {
        for (const auto& [a, b] : pairs) {
            if (auto end = run_tri_match(ctx, table, setup.venues, table[a].team, table[b].team, setup.sides[a],
                                         setup.sides[b]))
                return finish(*end);
            closing_steps();
        }
    }

    // The final: the two finalists the last table named, each captained as
    // the first set-up list that holds its name says.
    const std::string f1 = table[0].note, f2 = table[1].note;
    auto side_of = [&](const std::string& name) {
        for (std::size_t r = 0; r < 3; ++r)
            if (setup.teams[r] == name) return setup.sides[r];
        // A finalist named in no set-up slot is captained by the computer.
        return captaincy::computer();
    };
    const std::string venue = pick_venue(setup.venues, ctx.random);
    if (auto end = play_fixture(ctx, {f1, f2, venue, side_of(f1), side_of(f2)})) return finish(*end);
    // Written before the closing steps so that their table load shows the final's result.
    table[2].note = ctx.state.last_winner + " " + ctx.state.last_result;
    closing_steps();
    return finish(tournament_end::completed);
}

}  // namespace bail::tournaments
