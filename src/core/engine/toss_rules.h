// The toss: who wins it, who chooses, what the toss window says, and which
// listed side bats first. The toss is decided by side (the first- or the
// second-listed side of the set-up), never by comparing names, so a team may
// play itself and the right eleven still bats first.
#pragma once

#include <cmath>
#include <filesystem>
#include <string>

#include "core/engine/match_state.h"
#include "core/util/result.h"

namespace bail::engine {

enum class listed_side { first, second };

// Int(2 u + 1): 1 or 2, one half each.
inline int coin_from_draw(double u) { return static_cast<int>(std::floor(2 * u + 1)) >= 2 ? 2 : 1; }

// What the toss window shows once the coin has fallen, and what its two
// buttons state: `chooser` is the side for which Bat means "bats first".
struct toss_view {
    std::string message;  // the window's message line
    listed_side chooser = listed_side::first;
    bool bat_enabled = true;
    bool bowl_enabled = true;
};

// The window's first line: "<first side> to call...".
std::string toss_call_prompt(const std::string& first_name);

// The toss called by a person (Heads or Tails pressed; which one does not
// matter). `won` is the coin (1: the first-listed side wins); when the
// second-listed side wins and the computer captains it, `computer_choice` is
// the computer's draw (2: it bats, 1: it fields) and the person is left only
// the button that agrees.
toss_view person_toss(const std::string& first_name, const std::string& second_name, bool second_cpu, int won,
                       int computer_choice);

// The computer's call announced before that toss: "<first> have taken Heads"
// (1) or "... Tails" (2).
std::string computer_call_text(const std::string& first_name, int call);

// True when, after the chooser pressed Bat (`bat` true) or Bowl, the
// second-listed side bats first and the sides must be exchanged.
bool second_bats_first(listed_side chooser, bool bat);

// After the toss: when the second-listed side bats first, the two match
// files exchange their elevens (db::exchange_match_files) and the two names
// and computer flags are exchanged, so that the side batting first is always
// `batting_team_name`, `batting_cpu` and team1r.txt. When the files cannot
// be exchanged the names and flags stay as they were and the error says
// why; the match must not start then, since the files and the names may no
// longer agree.
status apply_toss(match_state& state, const std::filesystem::path& teams_folder, bool second_bats_first);

// The person's toss in its draw order: reseed, the coin, then (only when the
// computer has won it for the second-listed side) its choice.
template <class Random>
toss_view draw_person_toss(Random& rng, const std::string& first_name, const std::string& second_name,
                            bool second_cpu) {
    rng.reseed();
    const int won = coin_from_draw(rng.uniform());
    const int choice = (won == 2 && second_cpu) ? coin_from_draw(rng.uniform()) : 0;
    return person_toss(first_name, second_name, second_cpu, won, choice);
}

}  // namespace bail::engine
