// What the windows of a match share for a run of the game: the settings with
// the database paths and the teams folder, the one match state, the one
// random source, (for tests) a match-end saving of their own, the links of
// the match screen to the rest of the game, and the last match asked for.
// The program makes one (ui/game/game_session.h) and hands it to the menu; a
// test makes its own over a temporary folder.
#pragma once

#include <QPointer>

#include <optional>

#include "core/engine/match_saver.h"
#include "core/engine/match_state.h"
#include "core/engine/random_source.h"
#include "core/settings/settings.h"
#include "ui/play/match_request.h"
#include "ui/play/match_screen_links.h"

namespace bail::ui {

class match_setup_window;

// The match set-up window, which stays loaded between matches; the session
// that loaded it takes it down with itself. The pointer clears itself when
// the window goes first (with the window it was shown over).
struct kept_setup_window {
    kept_setup_window() = default;
    kept_setup_window(const kept_setup_window&) = delete;
    kept_setup_window& operator=(const kept_setup_window&) = delete;
    ~kept_setup_window();

    QPointer<match_setup_window> window;
};

struct play_session {
    settings::game_settings& game;
    engine::match_state& state;
    engine::random_source& random;
    // The match-end saving; none: the career statistics and records book of
    // the current database (the paths of `game` when the match ends).
    engine::match_saver* saver = nullptr;
    // The player profile and the program's end, as the match screen and
    // its dialogs reach them.
    match_screen_links links{};
    // The set-up window once loaded (match_setup_window.h).
    kept_setup_window setup_window{};
    // The last match that play_match started, until New Match has shown it
    // in the set-up window.
    std::optional<match_request> last_request{};
};

}  // namespace bail::ui
