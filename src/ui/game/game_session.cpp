#include "ui/game/game_session.h"

#include "ui/frontend/start_menu.h"
#include "ui/play/match_setup_window.h"
#include "ui/records/career_lists.h"
#include "ui/records/century_makers.h"
#include "ui/records/individual_records.h"
#include "ui/records/player_profiles.h"
#include "ui/records/record_partnerships.h"
#include "ui/records/record_window.h"
#include "ui/records/team_records.h"
#include "ui/records/total_records.h"
#include "ui/records/world_rankings.h"
#include "ui/tournaments/series_window.h"
#include "ui/tournaments/tri_series_window.h"
#include "ui/tournaments/world_cup_window.h"

namespace bail::ui {
namespace {

// The opener of a record window made from the settings (and, for a window
// of several lists, the list the item chose).
template <class Window, class... List>
auto record_opener(const settings::game_settings& game) {
    return [&game](QWidget& owner, List... list) {
        Window window(game, list...);
        return open_record_window(window, &owner);
    };
}

}  // namespace

void connect_menu_windows(start_menu& menu, tournament_session& session) {
    // "New Match": the match set-up window, which stays loaded after a match.
    play_session& play = session.play;
    menu.set_opener(menu_window::match_setup_window, [&play](QWidget& owner) {
        open_new_match(play, &owner);
        return true;
    });
    menu.add_exit_closer([&play] { unload_match_setup_window(play); });

    // "New Series", "Tri Series", "World Cup": each plays its matches
    // through play_match; the world cup window stays loaded after a
    // completed world cup.
    menu.set_opener(menu_window::series_window, [&session](QWidget& owner) {
        open_series(session, &owner);
        return true;
    });
    menu.set_opener(menu_window::tri_series_window, [&session](QWidget& owner) {
        open_tri_series(session, &owner);
        return true;
    });
    menu.set_opener(menu_window::world_cup_window, [&session](QWidget& owner) {
        open_world_cup(session, &owner);
        return true;
    });
    menu.add_exit_closer([&session] { unload_world_cup_window(session); });

    // The record screens; those with several lists get the list the item chose.
    const settings::game_settings& game = play.game;
    menu.set_opener(menu_window::player_profiles, record_opener<player_profiles>(game));
    menu.set_opener(menu_window::team_records, record_opener<team_records>(game));
    menu.set_opener(menu_window::world_rankings, record_opener<world_rankings>(game));
    menu.set_totals_opener(record_opener<total_records, records::totals_list>(game));
    menu.set_individual_opener(record_opener<individual_records, records::individual_list>(game));
    menu.set_career_opener(record_opener<career_lists, records::career_list>(game));
    menu.set_opener(menu_window::century_makers, record_opener<century_makers>(game));
    menu.set_opener(menu_window::record_partnerships, record_opener<record_partnerships>(game));
    // The match screen's profile buttons and the batsman and bowler dialogs
    // open the profile pre-selected.
    play.links.open_profile = [&game](QWidget* owner, const std::string& team, const std::string& player) {
        return show_player_profile(game, owner, team, player);
    };
}

}  // namespace bail::ui
