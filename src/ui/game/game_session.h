// The game's wiring: everything the game shares for a whole run (the
// settings, the match, the random numbers and the tournament tables) and the
// menu's openers that hand them to the windows. The program builds one
// session and connects its menu here; the window tests do the same over a
// temporary folder, so that they run the game's own wiring.
#pragma once

#include "core/engine/match_state.h"
#include "core/engine/random_source.h"
#include "core/settings/settings.h"
#include "core/tournaments/tournament_tables.h"
#include "ui/play/play_session.h"
#include "ui/tournaments/tournament_session.h"

namespace bail::ui {

class start_menu;

struct game_session {
    settings::game_settings game;
    engine::match_state match;
    engine::random_source random = engine::random_source::from_os();
    play_session play{game, match, random};
    tournaments::tournament_tables tables;
    tournament_session tournaments{play, tables};
};

// Gives the menu an opener for every window its items open and a closer for
// every window that stays loaded, all over `session` (its play session with
// the settings, match and random numbers, and its tournament tables); sets
// the player-profile link of the match windows.
void connect_menu_windows(start_menu& menu, tournament_session& session);

}  // namespace bail::ui
