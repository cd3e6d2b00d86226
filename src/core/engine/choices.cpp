/*
 * Settles who bats and bowls at an innings' start or after a wicket. A computer side goes to the
 * captain; a person's side is asked through the host in a loop until the answer passes the same
 * row checks that grey out the dialog. ask_batsman then moves the pick to last_batsman_in + 1 and
 * shifts the aggression levels.
 */
#include "core/engine/choices.h"

#include <algorithm>

#include "core/engine/captain.h"
#include "core/engine/over.h"

namespace bail::engine {

bool batsman_selectable(const match_state& s, int position) {
    return batting_card::in_range(position) && position > s.last_batsman_in;
}

namespace {

// True when some non-keeper is left that the dialog does not already exclude as the last over's
// bowler or, for the second opener, as the first.
bool keeper_rule_leaves_choice(const match_state& s, bowler_dialog dialog) {
    for (int i = 1; i <= players_per_side; ++i) {
        if (s.bowling_side[i].keeper) continue;
        if (i == s.next_bowler) continue;
        if (dialog == bowler_dialog::second_opening && i == s.bowler) continue;
        return true;
    }
    return false;
}

}  // namespace

bool bowler_selectable(const match_state& s, bowler_dialog dialog, int number) {
    if (!bowling_card::in_range(number)) return false;
    if (number == s.next_bowler) return false;  // bowled the over before
    if (dialog == bowler_dialog::second_opening && number == s.bowler) return false;
    // Wicket-keepers are greyed out; an eleven made only of keepers (which
    // the editor allows) would leave nobody, and then they may bowl.
    if (s.bowling_side[number].keeper && keeper_rule_leaves_choice(s, dialog)) return false;
    return true;
}

int ask_bowler(match_context& ctx, bowler_dialog dialog, const std::string& title) {
    for (;;) {
        const int b = ctx.host.choose_bowler(ctx.state, dialog, title);
        if (bowler_selectable(ctx.state, dialog, b)) return b;
    }
}

void ask_batsman(match_context& ctx, const std::string& title) {
    match_state& s = ctx.state;
    // Positions up to the higher of the current pair count as already in, so their rows are
    // refused.
    s.last_batsman_in = std::max(s.striker, s.non_striker);
    batsman_pick pick;
    for (;;) {
        pick = ctx.host.choose_batsman(s, title);
        const bool row_ok = pick.position == 0 || batsman_selectable(s, pick.position);
        if (row_ok && pick.level >= 1 && pick.level <= 5) break;
    }
    const int n = s.last_batsman_in + 1;
    // The rotation moves the pick to position n and shifts those in between down one, keeping
    // their order: with n 4 and pick 7, the old 4, 5 and 6 stand at 5, 6 and 7.
    if (pick.position > n) {
        auto first = s.batting_side.begin() + (n - 1);
        std::rotate(first, s.batting_side.begin() + (pick.position - 1),
                    s.batting_side.begin() + pick.position);
    }
    // Traced for the openers: the first call, with both at 0, ends with both slots at his level;
    // the second, with striker 1 and non_striker 0, leaves slot 0 and sets slot 1.
    if (s.striker <= s.non_striker) s.bat_aggression[0] = s.bat_aggression[1];
    s.bat_aggression[1] = static_cast<std::int16_t>(pick.level);
    if (title == "Select 1st Opener") s.bat_aggression[0] = static_cast<std::int16_t>(pick.level);
}

void choose_opening_bowlers(match_context& ctx) {
    match_state& s = ctx.state;
    if (s.bowling_cpu) {
        cpu_opening_bowlers(s, ctx.random);
        return;
    }
    // The first opening bowler must be stored in bowler before the second dialog, which excludes
    // that number.
    s.bowler = static_cast<std::int16_t>(
        ask_bowler(ctx, bowler_dialog::first_opening, "Select 1st Opening Bowler"));
    s.next_bowler = static_cast<std::int16_t>(
        ask_bowler(ctx, bowler_dialog::second_opening, "Select 2nd Opening Bowler"));
}

void choose_openers(match_context& ctx) {
    match_state& s = ctx.state;
    if (s.batting_cpu) {
        cpu_next_batsman(s);
        // Setting striker between the calls makes the second pick land at position 2, as
        // last_batsman_in then becomes 1.
        s.striker = 1;
        cpu_next_batsman(s);
        s.non_striker = 2;
        cpu_batting_aggression(s);
        return;
    }
    ask_batsman(ctx, "Select 1st Opener");
    s.striker = 1;
    ask_batsman(ctx, "Select 2nd Opener");
    s.non_striker = 2;
}

}  // namespace bail::engine
