// The match-end saving: how a finished match reaches the career statistics
// and the records book. `finish_match` calls it once per completed match,
// with the finished state, after the second innings' unbroken stand has been
// written and before anything of the match is cleared. A match abandoned
// through the match screen's Exit never gets here.
#pragma once

#include <string>
#include <utility>

#include "core/engine/match_state.h"
#include "core/util/result.h"

namespace bail::engine {

// What became of a match's saving: a failure, whose message the host shows
// as an error, and apart from it a notice for the person about a match that
// was saved with something left out (empty when there is nothing to say).
struct save_outcome {
    save_outcome() = default;
    save_outcome(status s) : saved(std::move(s)) {}
    save_outcome(error e) : saved(std::move(e)) {}
    save_outcome(status s, std::string n) : saved(std::move(s)), notice(std::move(n)) {}

    status saved;
    std::string notice;
};

class match_saver {
public:
    virtual ~match_saver() = default;

    // Adds the match to the career statistics (both sides) and then to the
    // records book. What the state holds at the call:
    //   * `batting_team_name` batted second: its card is `bat_card`, its
    //     bowling `bowl_card_1st`; `bowling_team_name` batted first:
    //     `bat_card_1st`, its bowling in `bowl_card`.
    //   * second-innings score: `live_runs`, `live_wickets`, `inns.balls`
    //     (`inns.runs` and `inns.wickets` stay 0); first innings: `first_inns`.
    //   * `fow` and `fow_1st` with both unbroken stands; `match_ground`;
    //     the whole last-result group.
    //   * first-innings not-out batsmen have `how_out` "not out"; second-
    //     innings not-out batsmen an empty `how_out`.
    // A failure and a notice are returned, and the engine passes them to the
    // host; the match state is reset either way.
    virtual save_outcome save_match(const match_state& finished) = 0;
};

}  // namespace bail::engine
