// The one way into a match: the set-up window's OK and every tournament
// fixture describe the match they want and hand it here. From here on the
// person sees the same windows in the same order whoever asked: the
// conditions, the first side's selection, the second side's selection, the
// toss (a window for a person's side, the computer's coin otherwise) and the
// match itself, on the match screen or behind the progress window.
#pragma once

#include <string>

#include "ui/play/play_session.h"

class QWidget;

namespace bail::ui {

// One side of a match: which team of the current database (its position in
// the teams file, from 0; -1 when there is none) and who captains it.
struct match_side {
    int team = -1;
    bool computer = false;
};

// The match to be played: the side listed first (it calls at the toss), the
// side listed second, and the ground's name as stored.
struct match_request {
    match_side first;
    match_side second;
    std::string ground;
};

// Plays the requested match and returns when it is over. A request that
// cannot make a match (no team, a squad short of eleven, an unknown ground,
// an unreadable file) is refused with a message owned by `owner` and nothing
// starts; otherwise `owner` is hidden and owns the windows of the match.
void play_match(play_session& session, const match_request& request, QWidget* owner);

// The toss, by the two computer flags: the toss window for a person's side
// (after the computer's announced call when the computer is listed first),
// or the computer's coin between two computer sides without a window. It
// leaves the side batting first in team1r.txt and `batting_team_name`.
void run_toss(play_session& session, QWidget* owner);

}  // namespace bail::ui
