/*
 * Builds what the toss window shows and decides, by listed side rather than by name, which side
 * bats first. When the second side bats first, it exchanges the match files, the names and the
 * computer flags.
 */
#include "core/engine/toss_rules.h"

#include <utility>

#include "core/database/match_files.h"

namespace bail::engine {

std::string toss_call_prompt(const std::string& first_name) { return first_name + " to call..."; }

// When the first-listed side wins, it chooses with both buttons enabled.
toss_view person_toss(const std::string& first_name, const std::string& second_name, bool second_cpu, int won,
                       int computer_choice) {
    toss_view t;
    if (won == 1) {
        t.message = first_name + " have won the toss.";
        t.chooser = listed_side::first;
        return t;
    }
    t.message = second_name + " have won the toss.";
    t.chooser = listed_side::second;
    // When the computer wins for the second side, the person's side gets the only button left. If
    // the computer's choice is 2, the computer bats, Bat is disabled, and the person's Bowl makes
    // the second side bat first.
    if (second_cpu) {
        // The computer has chosen; the person's side presses the one button
        // that agrees with it.
        t.chooser = listed_side::first;
        if (computer_choice == 2) {
            t.message = second_name + " have won the toss and have elected to bat first.";
            t.bat_enabled = false;
        } else {
            t.message = second_name + " have won the toss and have elected to field first.";
            t.bowl_enabled = false;
        }
    }
    return t;
}

std::string computer_call_text(const std::string& first_name, int call) {
    return first_name + (call == 1 ? " have taken Heads" : " have taken Tails");
}

// Chooser second pressing Bat gives true. Chooser first pressing Bowl also gives true, since the
// second side then bats.
bool second_bats_first(listed_side chooser, bool bat) {
    // Bat: the chooser bats first. Bowl: the other side does.
    return (chooser == listed_side::second) == bat;
}

status apply_toss(match_state& state, const std::filesystem::path& teams_folder, bool second_bats_first) {
    if (!second_bats_first) return {};
    // The files are exchanged first, so a failure returns before any name or flag is swapped.
    if (status s = db::exchange_match_files(teams_folder); !s) return s;
    std::swap(state.batting_team_name, state.bowling_team_name);
    std::swap(state.batting_cpu, state.bowling_cpu);
    return {};
}

}  // namespace bail::engine
