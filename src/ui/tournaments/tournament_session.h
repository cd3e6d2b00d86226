// What the tournament windows share for a run of the game: the play session
// (settings and database paths, the one match state with its last result,
// the one random source) through which every fixture is played, and the
// tournaments' tables.
//
// Every fixture goes through `play_fixture_window`: it becomes a match
// request (fixture_request) and is played through `play_match`, the set-up
// window's own way into a match, which returns when the match is over and
// says how it went; New Match then opens on it, as after any match.
#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/match_outcome.h"
#include "core/engine/selection.h"
#include "core/tournaments/tournament_tables.h"
#include "ui/play/match_request.h"
#include "ui/play/play_session.h"

class QDialog;
class QWidget;

namespace bail::ui {

class world_cup_window;

// Closes and deletes the world cup window (world_cup_window.h).
struct world_cup_window_closer {
    void operator()(world_cup_window* window) const;
};

struct tournament_session {
    play_session& play;
    tournaments::tournament_tables& tables;
    // The world cup window while it is loaded: it stays loaded, hidden,
    // after a completed world cup (load_world_cup_window()).
    std::unique_ptr<world_cup_window, world_cup_window_closer> world_cup{};
};

// The match a fixture asks for, from the teams of the database as read now
// (the first team of each name); none when a team is not among them.
std::optional<match_request> fixture_request(const std::vector<db::team_rec>& teams, const tournaments::fixture& f);

// Plays one fixture and says how the match went. The tournament's own window
// is hidden first and stays hidden until the tournament ends; it owns the
// match's windows. A fixture whose teams or venue cannot be read, or can
// no longer play (fixture_refusal), is refused with a message.
[[nodiscard]] engine::match_outcome play_fixture_window(tournament_session& session, const tournaments::fixture& f,
                                                        QDialog& tournament_window);

// The driver's context for a tournament window.
tournaments::tournament_context tournament_context_for(tournament_session& session, QDialog& tournament_window);

// Tells the person that the tournament (its name in the message, e.g.
// "series") ended early, when it did (early_end_message), under the
// tournament window's title; nothing otherwise.
void tell_early_end(tournaments::tournament_end end, const std::string& tournament, QDialog& tournament_window);

// --- Helpers of the set-up windows ------------------------------------------

// Each set-up window reads and lists the teams with the set-up windows' one
// way of doing so (ui/play/team_lists.h) and keeps its own lists of them.
// Shows why the sides chosen in the window's places (engine::chosen_side,
// in the window's order, counted in groups of `group_size`) cannot play a
// tournament (tournaments::chosen_sides_refusal) and returns true; false
// when they can. `teams` is the teams file as read at OK.
bool refuse_sides(const std::vector<db::team_rec>& teams, const std::vector<engine::chosen_side>& chosen,
                  QWidget* owner, int group_size = 0);
// The grounds of the current database (an empty list, after a message,
// when the file is missing or cannot be read).
std::vector<db::ground_rec> read_grounds(const tournament_session& session, QWidget* owner);
// A tournament's venues at its set-up window's OK: the grounds of `hosts`
// (a series' home team, a world cup's host nations) as the grounds file
// holds them now, where its fixtures are played. Nothing, after a message
// owned by `owner`, when the file is missing or cannot be read, or holds no
// ground of theirs (`no_grounds` is then said): the tournament cannot start.
std::optional<std::vector<std::string>> venues_at_ok(const tournament_session& session,
                                                     const std::vector<std::string>& hosts,
                                                     const std::string& no_grounds, QWidget* owner);

}  // namespace bail::ui
