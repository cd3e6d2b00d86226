// The match host: everything a match needs from a person or a display. The
// engine never opens a window; where the game shows a message, a dialog, a
// scorecard or a refreshed panel, the engine calls the host. The match
// screen implements it; tests implement it with a script and record what
// was asked; `computer_host` (over.h) serves matches between two computer
// sides without a screen.
//
// Every call is synchronous: the engine waits until it returns, as it
// waits for a modal window to close. The state passed in is the match in
// play, to be read, not changed (choices travel back as return values).
#pragma once

#include <string>

#include "core/engine/match_state.h"

namespace bail::engine {

// What the bowler dialog is asked for; it decides which rows may be chosen.
enum class bowler_dialog {
    change,          // a change of bowler during the innings (also the ten-over check)
    first_opening,   // "Select 1st Opening Bowler"
    second_opening,  // "Select 2nd Opening Bowler"; the first choice is disabled
};

// The batsman dialog's answer: the row chosen (a batting position, or 0 for
// OK with no row selected: the next batsman in the order comes in) and the
// new batsman's aggression level (1 to 5; the dialog starts at 3).
struct batsman_pick {
    int position = 0;
    int level = 3;
};

// When the panels should be redrawn from the state.
enum class refresh_point {
    match_loaded,     // openers and opening bowlers in, before the first ball
    delivery,         // after every delivery (score, batsmen, bowlers, figures, strip)
    wicket_fallen,    // a wicket ball recorded and counted (its ball box, overs, the
                      // bowler's figures, commentary, last wicket; the striker is out),
                      // before the fall-of-wicket window and the next batsman
    over_end,         // an over completed: strip, summary, clock, bowlers at their new
                      // ends, projections; before the computer's change of bowler
    bowling_levels,   // after the over's end: the bowlers' levels changed ends, and the
                      // computer may have changed the bowler at the other end
    chase_screen,     // the screen cleared and relabelled for the chase, before its
                      // opening bowlers and openers are chosen
    second_innings,   // the screen switched to the chase, new openers and bowlers in
    bowler_changed,   // a bowler dialog changed `bowler` during an innings
};

// Why the scorecard is shown.
enum class scorecard_moment { first_innings_end, match_end };

class match_host {
public:
    virtual ~match_host() = default;

    // A message box with the information icon, an OK button, this text and
    // this title. The engine decides when one is due (milestones, the end
    // of an innings, the result, the opening bowlers, a bowling change, a
    // bowler's full quota).
    virtual void announce(const std::string& text, const std::string& title) = 0;

    // The scorecard window, modal with no owner, at the end of the first
    // innings and at the end of the match (before the match is saved).
    virtual void show_scorecard(const match_state& state, scorecard_moment moment) = 0;

    // The batsman dialog of the side batting (a person's side), titled
    // "Select 1st Opener", "Select 2nd Opener" or "Select Next Batsman".
    // Rows up to `state.last_batsman_in` are disabled (batsman_selectable).
    // An answer out of range or on a disabled row is refused and the dialog
    // asked again.
    virtual batsman_pick choose_batsman(const match_state& state, const std::string& title) = 0;

    // The bowler dialog of the side bowling. Disabled rows: see
    // bowler_selectable. Returns the bowling-side number chosen; an answer
    // out of range or on a disabled row is refused and asked again.
    virtual int choose_bowler(const match_state& state, bowler_dialog dialog,
                              const std::string& title) = 0;

    // The batsman details window titled "Fall Of Wicket" with the figures of
    // the batsman just out (his batting position); only when a person
    // captains a side.
    virtual void show_fall_of_wicket(const match_state& state, int position) = 0;

    // The panels should show the state as it now is.
    virtual void refresh(const match_state& state, refresh_point point) {
        (void)state;
        (void)point;
    }

    // The computer-only simulation is about to play its call `call` (1 to
    // 100): "Simming Match... (" & call & "% finished )".
    virtual void progress(int call) { (void)call; }

    // The match screen closes (end of a match that a person played).
    virtual void close_match_screen() {}

    // Saving the finished match failed; the match has been reset anyway.
    virtual void save_failed(const std::string& message) { (void)message; }

    // The match was saved with something left out that the person should
    // know about (players whose careers have no room left).
    virtual void save_notice(const std::string& message) { (void)message; }
};

}  // namespace bail::engine
