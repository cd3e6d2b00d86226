/*
 * Runs a world cup over one world_cup value. draw_groups fills the two groups and fixtures 1 to
 * 20, which are shuffled and numbered. The driver plays each fixture and records it in the
 * head-to-head rows of its group. finish_group_stage then orders the groups and carries the
 * qualifiers' results into ss_table, and draw_super_six fills fixtures 21 to 29 from those names.
 * finish_super_six orders ss_table and sets up the semi-finals. The match state's last-result
 * fields are read after each match and emptied before the next, and the view builders read the
 * same data.
 */
#include "core/tournaments/world_cup.h"

#include <algorithm>
#include <utility>

#include "core/util/number_text.h"

namespace bail::tournaments {

using engine::one_based;

// --- The draw ---------------------------------------------------------------

void draw_groups(world_cup& wc, const wc_setup& setup, const std::vector<std::string>& venues,
                 engine::random_source& random) {
    // Position i is set-up entry i - 1, and the driver relies on this to pick each side's human
    // tick.
    for (int i = 1; i <= group_size; ++i) {
        wc.group_a[i].team = setup.group_a[static_cast<std::size_t>(i - 1)];
        wc.group_b[i].team = setup.group_b[static_cast<std::size_t>(i - 1)];
    }
    // Each head-to-head row is named after its opponent; the row at a team's own position stays
    // unnamed, which keeps it out of the Super Six carry-forward.
    for (int i = 1; i <= group_size; ++i)
        for (int j = 1; j <= group_size; ++j)
            if (j != i) {
                wc.group_a[i].vs[j].team = wc.group_a[j].team;
                wc.group_b[i].vs[j].team = wc.group_b[j].team;
            }
    int k = 1;
    for (int i = 1; i <= group_size; ++i)
        for (int j = 1; j <= group_size; ++j)
            if (i > j) {
                for (auto [group, name] : {std::pair{&wc.group_a, "A"}, std::pair{&wc.group_b, "B"}}) {
                    wc_fixture& f = wc.wc_fixtures[k++];
                    f.index_a = static_cast<std::int16_t>(i);
                    f.index_b = static_cast<std::int16_t>(j);
                    f.team_a = (*group)[i].team;
                    f.team_b = (*group)[j].team;
                    f.group = name;
                    f.venue = pick_venue(venues, random);
                }
            }
}

void shuffle_fixtures(world_cup& wc, int f, int n, int s, engine::random_source& random) {
    for (int swap = 0; swap < s; ++swap) {
        random.reseed();
        const int a = random.whole(n, f);
        const int b = random.whole(n, f);
        std::swap(wc.wc_fixtures[a], wc.wc_fixtures[b]);
    }
}

void number_group_fixtures(world_cup& wc) {
    std::int16_t next_a = 1, next_b = 1;
    for (int k = 1; k <= group_fixtures; ++k) {
        wc_fixture& f = wc.wc_fixtures[k];
        f.match_no = f.group == "A" ? next_a++ : next_b++;
    }
}

// --- Matches ------------------------------------------------------------------

std::string fixture_result_text(const engine::match_state& state) {
    if (state.last_winner.empty()) return "Match Tied";
    return state.last_winner + " " + state.last_result;
}

namespace {

// The position of a name in a group; the last one counts when a name stands
// twice. 0 when it is not there.
int position_of(const one_based<group_team, group_size>& group, const std::string& name) {
    int found = 0;
    for (int p = 1; p <= group_size; ++p)
        if (group[p].team == name) found = p;
    return found;
}

}  // namespace

void record_group_result(one_based<group_team, group_size>& group, const std::string& team1,
                         const std::string& team2, const engine::match_state& state) {
    const int p1 = position_of(group, team1);
    const int p2 = position_of(group, team2);
    if (p1 == 0 || p2 == 0) return;
    table_row& x = group[p1].vs[p2];  // team 1 against team 2
    table_row& y = group[p2].vs[p1];  // team 2 against team 1
    ++x.played;
    ++y.played;
    // The winner is found by comparing names; a last winner naming neither side counts as a tie,
    // one point each.
    if (group[p1].team == state.last_winner) {
        ++x.won;
        x.pts = static_cast<std::int16_t>(x.pts + 2);
        ++y.lost;
    } else if (group[p2].team == state.last_winner) {
        ++y.won;
        y.pts = static_cast<std::int16_t>(y.pts + 2);
        ++x.lost;
    } else {
        ++x.tied;
        ++x.pts;
        ++y.tied;
        ++y.pts;
    }
    // Run rates are matched by name: team 1 takes nrr_first when that entry names it, otherwise
    // nrr_second, and team 2 takes the other.
    if (group[p1].team == state.nrr_first.team) {
        x.nrr = add_tagged(x.nrr, state.nrr_first.nrr);
        y.nrr = add_tagged(y.nrr, state.nrr_second.nrr);
    } else {
        x.nrr = add_tagged(x.nrr, state.nrr_second.nrr);
        y.nrr = add_tagged(y.nrr, state.nrr_first.nrr);
    }
}

std::array<table_row, group_size> group_sums(const one_based<group_team, group_size>& group) {
    std::array<table_row, group_size> rows{};
    for (int i = 1; i <= group_size; ++i) {
        table_row& r = rows[static_cast<std::size_t>(i - 1)];
        r.team = group[i].team;
        for (const table_row& h : group[i].vs) add_row(r, h);
    }
    return rows;
}

void finish_group_stage(world_cup& wc, const wc_setup& setup) {
    // Each group's sums in table order; the group's teams follow their table.
    auto sorted = [](one_based<group_team, group_size>& group) {
        auto rows = group_sums(group);
        // Swapping whole group_team entries moves each team's vs rows with it. After the sort,
        // group[i] is the i-th placed team while vs[k] still names the opponent at draw position
        // k, which is why the carry-forward below matches opponents by name.
        sort_table(rows, [&](std::size_t j) {
            std::swap(group.items[j], group.items[j + 1]);
        });
        return rows;
    };
    const auto a = sorted(wc.group_a);
    const auto b = sorted(wc.group_b);
    // The top three of each group qualify for the Super Six.
    for (int i = 1; i <= 3; ++i) {
        wc.ss_table[i].team = a[static_cast<std::size_t>(i - 1)].team;
        wc.ss_table[3 + i].team = b[static_cast<std::size_t>(i - 1)].team;
    }
    // The qualifiers carry their results against the other qualifiers of their group.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            for (int k = 1; k <= group_size; ++k) {
                // Example: if group A's top three are P, Q and R, P's Super Six row starts as P vs
                // Q plus P vs R, with nothing from the teams that went out.
                if (wc.group_a[i].vs[k].team == wc.ss_table[j].team) add_row(wc.ss_table[i], wc.group_a[i].vs[k]);
                if (wc.group_b[i].vs[k].team == wc.ss_table[3 + j].team)
                    add_row(wc.ss_table[3 + i], wc.group_b[i].vs[k]);
            }
    // Who captains each qualifier, from the set-up's lists and ticks.
    for (int i = 1; i <= 6; ++i)
        for (std::size_t j = 0; j < group_size; ++j) {
            // An entry whose name is in neither list keeps the flag it already had.
            if (setup.group_a[j] == wc.ss_table[i].team) wc.ss_human[i] = setup.human_a[j];
            if (setup.group_b[j] == wc.ss_table[i].team) wc.ss_human[i] = setup.human_b[j];
        }
}

void draw_super_six(world_cup& wc, const std::vector<std::string>& venues, engine::random_source& random) {
    int k = super_six_first;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            // Every group-A qualifier (ss_table 1 to 3) is drawn against every group-B qualifier
            // (ss_table 4 to 6), giving entries 21 to 29.
            wc_fixture& f = wc.wc_fixtures[k++];
            f.index_a = static_cast<std::int16_t>(i);
            f.index_b = static_cast<std::int16_t>(j);
            f.group = "SS";
            f.team_a = wc.ss_table[i].team;
            f.team_b = wc.ss_table[3 + j].team;
            f.venue = pick_venue(venues, random);
        }
    // Numbering after the ten swaps makes match_no rise in the order the driver plays entries 21
    // to 29, with entry 21 as match 1.
    shuffle_fixtures(wc, super_six_first, super_six_fixtures, 10, random);
    for (k = super_six_first; k < super_six_first + super_six_fixtures; ++k)
        wc.wc_fixtures[k].match_no = static_cast<std::int16_t>(k - 20);
}

void finish_super_six(world_cup& wc) {
    // The human flags make every exchange the table makes, so ss_human[i] stays the flag of
    // ss_table[i].
    sort_table(wc.ss_table.items, [&](std::size_t j) { std::swap(wc.ss_human.items[j], wc.ss_human.items[j + 1]); });
    auto set_up = [&](wc_tie& semi, int a, int b) {
        semi.team_a = wc.ss_table[a].team;
        semi.team_b = wc.ss_table[b].team;
        semi.human_a = wc.ss_human[a];
        semi.human_b = wc.ss_human[b];
    };
    set_up(wc.wc_semis[1], 1, 4);
    set_up(wc.wc_semis[2], 2, 3);
}

const std::string& semi_final_qualifier(const wc_tie& semi) {
    return semi.winner.empty() ? semi.team_a : semi.winner;
}

bool semi_final_qualifier_human(const wc_tie& semi) {
    return semi.team_a == semi_final_qualifier(semi) ? semi.human_a : semi.human_b;
}

// --- The driver -------------------------------------------------------------

namespace {

captaincy side(bool human) { return human ? captaincy::person() : captaincy::computer(); }

}  // namespace

tournament_end run_world_cup(tournament_context& ctx, world_cup& wc, const wc_setup& setup,
                             const std::vector<std::string>& venues, const world_cup_host& host) {
    engine::match_state& state = ctx.state;
    // A fresh start, even after an earlier world cup in the same run.
    ctx.random.reseed();
    // Empties every fixture, group, table and tie, so the fixtures window's count and next match
    // start from nothing.
    wc = world_cup{};
    // The groups and their fixtures, shuffled and numbered.
    draw_groups(wc, setup, venues, ctx.random);
    shuffle_fixtures(wc, 1, group_fixtures, 30, ctx.random);
    // Numbering after the shuffle makes each group's match numbers rise in the order the loop
    // below plays entries 1 to 20.
    number_group_fixtures(wc);

    // A host without a fixtures window never gives the world cup up.
    auto quit = [&] { return host.show_fixtures && host.show_fixtures(); };
    auto tables = [&] {
        if (host.show_tables) host.show_tables();
    };
    // After every group and Super Six match: its result, the last result
    // emptied, the tables and the fixtures.
    auto after_match = [&](int k) {
        // The result text is taken before the last result is emptied, and the run-rate entries are
        // reset so that they are not added again with the next match.
        wc.wc_fixtures[k].result = fixture_result_text(state);
        clear_last_result(state, true);
        tables();
        return !quit();
    };

    // The group stage.
    if (quit()) return tournament_end::given_up;
    for (int k = 1; k <= group_fixtures; ++k) {
        const wc_fixture f = wc.wc_fixtures[k];
        const bool in_a = f.group == "A";
        auto& group = in_a ? wc.group_a : wc.group_b;
        const auto& ticks = in_a ? setup.human_a : setup.human_b;
        // The groups are not reordered until finish_group_stage, so index_a and index_b are still
        // draw positions and index - 1 picks the matching set-up tick.
        const std::string team1 = group[f.index_a].team, team2 = group[f.index_b].team;
        if (auto end = play_fixture(ctx, {team1, team2, f.venue, side(ticks[static_cast<std::size_t>(f.index_a - 1)]),
                                          side(ticks[static_cast<std::size_t>(f.index_b - 1)])}))
            return *end;
        record_group_result(group, team1, team2, state);
        if (!after_match(k)) return tournament_end::given_up;
    }

    // The qualifiers, and the Super Six draw.
    finish_group_stage(wc, setup);
    tables();
    draw_super_six(wc, venues, ctx.random);
    // By now the fixtures window lists the nine Super Six entries as well, 29 in all.
    if (quit()) return tournament_end::given_up;

    // The Super Six.
    for (int k = super_six_first; k < super_six_first + super_six_fixtures; ++k) {
        const wc_fixture f = wc.wc_fixtures[k];
        // index_b counts within group B's qualifiers, so adding 3 reaches ss_table entries 4 to 6.
        const int a = f.index_a, b = 3 + f.index_b;
        const std::string team1 = wc.ss_table[a].team, team2 = wc.ss_table[b].team;
        if (auto end = play_fixture(ctx, {team1, team2, f.venue, side(wc.ss_human[a]), side(wc.ss_human[b])}))
            return *end;
        // Adds to the results carried from the group stage; every ss_table row named after either
        // side is updated.
        record_result(wc.ss_table.items, team1, team2, state);
        if (!after_match(k)) return tournament_end::given_up;
    }

    // The semi-finals and the final, each at a ground drawn when it is played.
    finish_super_six(wc);
    auto knock_out = [&](wc_tie& tie) -> std::optional<tournament_end> {
        // Clearing first leaves no earlier winner or margin behind. The run-rate entries are left
        // alone here, since knock-out matches record no table rows.
        clear_last_result(state, false);
        const std::string venue = pick_venue(venues, ctx.random);
        if (auto end = play_fixture(ctx, {tie.team_a, tie.team_b, venue, side(tie.human_a), side(tie.human_b)}))
            return end;
        tie.winner = state.last_winner;
        tie.result = state.last_result;
        clear_last_result(state, false);
        // Knock-out matches show only the tables window, so the world cup cannot be given up from
        // here.
        tables();
        return std::nullopt;
    };
    for (int i = 1; i <= 2; ++i)
        if (auto end = knock_out(wc.wc_semis[i])) return *end;
    // A tied semi-final sends its team_a, which is the side placed higher in the Super Six.
    wc.wc_final.team_a = semi_final_qualifier(wc.wc_semis[1]);
    wc.wc_final.human_a = semi_final_qualifier_human(wc.wc_semis[1]);
    wc.wc_final.team_b = semi_final_qualifier(wc.wc_semis[2]);
    wc.wc_final.human_b = semi_final_qualifier_human(wc.wc_semis[2]);
    if (auto end = knock_out(wc.wc_final)) return *end;
    // The data is not emptied, so the windows keep showing the finished world cup.
    return tournament_end::completed;
}

// --- What the two windows show ------------------------------------------------

wc_tables_view build_wc_tables(const world_cup& wc) {
    wc_tables_view v;
    // Sorts copies, so the order held in wc is not changed by building the view.
    v.group_a = group_sums(wc.group_a);
    sort_table(v.group_a);
    v.group_b = group_sums(wc.group_b);
    sort_table(v.group_b);
    std::array<table_row, 6> ss = wc.ss_table.items;
    sort_table(ss);
    // Before finish_group_stage every Super Six name is empty, so no Super Six is shown.
    if (!ss[0].team.empty()) v.super_six = ss;
    auto line = [](const wc_tie& t) {
        // A tie not yet set up gives an empty line; one that is set up but not yet played shows
        // its sides with nothing after the dash.
        return t.team_a.empty() ? std::string{} : t.team_a + " vs " + t.team_b + " - " + t.winner + " " + t.result;
    };
    v.semi_lines = {line(wc.wc_semis[1]), line(wc.wc_semis[2])};
    v.final_line = line(wc.wc_final);
    v.winners = "World Cup winners : " + wc.wc_final.winner;
    return v;
}

wc_fixtures_view view_wc_fixtures(const world_cup& wc) {
    wc_fixtures_view v;
    const int size = decltype(wc.wc_fixtures)::size();
    while (v.count < size && !wc.wc_fixtures[v.count + 1].team_a.empty()) ++v.count;
    v.next_match = v.count + 1;
    // The first entry without a result; when every entry has one, next_match stays count + 1.
    for (int j = 1; j <= v.count; ++j)
        if (wc.wc_fixtures[j].result.empty()) {
            v.next_match = j;
            break;
        }
    v.scroll_min = 1;
    // Ten rows show at a time, so with 29 fixtures the top row ranges from 1 to 20.
    v.scroll_max = std::max(1, v.count - 9);
    v.scroll_value = 1;
    // The next fixture in the bottom row; but not once a stage is all played
    // (21 after the group stage, 30 after the Super Six), where that would
    // lie past the end of the list.
    if (v.next_match > 10 && v.next_match != 21 && v.next_match != 30)
        v.scroll_value = std::min(v.next_match - 9, v.scroll_max);
    return v;
}

std::array<std::string, 7> fixture_row_texts(const wc_fixture& f) {
    if (f.team_a.empty()) return {};
    // The first text reads like "Gr A Mt 3", or "Gr SS Mt 4" in the Super Six.
    return {"Gr " + f.group + " Mt " + number_text(f.match_no), f.team_a, "vs", f.team_b, "@", f.venue, f.result};
}

}  // namespace bail::tournaments
