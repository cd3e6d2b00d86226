// The one way into a match: the set-up window's OK and every tournament
// fixture describe the match they want (match_request.h) and hand it here.
// From here on the person sees the same windows in the same order whoever
// asked: the conditions, the first side's selection, the second side's
// selection, the toss (a window for a person's side, the computer's coin
// otherwise) and the match itself, on the match screen or behind the
// progress window.
#pragma once

#include <filesystem>
#include <vector>

#include "core/database/records.h"
#include "core/engine/match_outcome.h"
#include "core/util/result.h"
#include "ui/play/match_request.h"
#include "ui/play/play_session.h"

class QWidget;

namespace bail::ui {

// How a requested match went (finished, unfinished, refused).
using engine::match_outcome;

// Plays the requested match and returns when it is over, saying how it
// went. The teams are read from the teams file as it is now, and each must
// still stand at the place the request names under the name it gives. A
// request that cannot make a match (no team, a team moved or gone, a team
// without a name, a squad short of eleven, a ground gone, a missing or
// unreadable file; engine::chosen_sides_refusal) is refused with a message
// owned by `owner` and nothing starts; otherwise `owner` is hidden, owns the
// windows of the match, and the request becomes the session's last request.
// A match whose toss cannot settle who bats first (the match files cannot
// be exchanged) or whose elevens cannot be loaded is refused there too,
// after one message: nothing is played or saved. The selection windows
// close only through their OK; should one close otherwise all the same, the
// match stops there, unfinished.
[[nodiscard]] match_outcome play_match(play_session& session, const match_request& request, QWidget* owner);

// The toss, by the two computer flags: the toss window for a person's side
// (after the computer's announced call when the computer is listed first),
// or the computer's coin between two computer sides without a window. It
// leaves the side batting first in team1r.txt and `batting_team_name` and
// returns true; false when the match files could not be exchanged, after a
// message saying why (the files and the names may then disagree, so the
// match must not start).
[[nodiscard]] bool run_toss(play_session& session, QWidget* owner);

// The grounds of the database. A grounds file that does not exist is a
// fault here (the game cannot place a match without one), said as such.
result<std::vector<db::ground_rec>> read_match_grounds(const std::filesystem::path& ground_path);

}  // namespace bail::ui
