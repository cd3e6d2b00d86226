// Bailgame: the start-up menu on the database named in teams/options.mc
// beside this program.
#include <QApplication>

#include "core/engine/match_state.h"
#include "core/engine/random_source.h"
#include "core/settings/settings.h"
#include "core/util/atomic_file.h"
#include "ui/common/artwork.h"
#include "ui/frontend/start_menu.h"
#include "ui/play/match_screen.h"
#include "ui/play/match_setup_window.h"
#include "ui/records/player_profiles.h"
#include "ui/records/career_lists.h"
#include "ui/records/century_makers.h"
#include "ui/records/individual_records.h"
#include "ui/records/record_partnerships.h"
#include "ui/records/team_records.h"
#include "ui/records/total_records.h"
#include "ui/records/world_rankings.h"
#include "ui/tournaments/series_window.h"
#include "ui/tournaments/tri_series_window.h"
#include "ui/tournaments/world_cup_window.h"

namespace {

// Everything the game shares for the whole run: the settings, the match, the
// random numbers and the tournament tables, with the sessions that hand them
// to the windows.
struct game_session {
    bail::settings::game_settings game;
    bail::engine::match_state match;
    bail::engine::random_source random = bail::engine::random_source::from_os();
    bail::ui::play_session play{game, match, random};
    bail::tournaments::tournament_tables tables;
    bail::ui::tournament_session tournaments{play, tables};
};

// The windows that the menu's items open come from the other parts of the
// game. Each part connects its windows here, one opener per window
// (ui/frontend/start_menu.h says how); an item without an opener opens nothing.
void connect_menu_windows(bail::ui::start_menu& menu, game_session& session) {
    using bail::ui::menu_window;
    using bail::ui::open_record_window;
    namespace records = bail::records;

    // "New Match": the match set-up window, which stays loaded after a match.
    auto& play = session.play;
    menu.set_opener(menu_window::match_setup_window, [&play](QWidget& owner) { bail::ui::open_new_match(play, &owner); });
    menu.add_exit_closer([&play] { bail::ui::unload_match_setup_window(play); });

    // "New Series", "Tri Series", "World Cup": each plays its matches through
    // the set-up window above; the world cup window stays loaded after a
    // completed world cup.
    auto& tournaments = session.tournaments;
    menu.set_opener(menu_window::series_window, [&tournaments](QWidget& owner) { bail::ui::open_series(tournaments, &owner); });
    menu.set_opener(menu_window::tri_series_window, [&tournaments](QWidget& owner) { bail::ui::open_tri_series(tournaments, &owner); });
    menu.set_opener(menu_window::world_cup_window, [&tournaments](QWidget& owner) { bail::ui::open_world_cup(tournaments, &owner); });
    menu.add_exit_closer([&tournaments] { bail::ui::unload_world_cup_window(tournaments); });

    // The record screens; those with several lists get the list the item chose.
    auto& game = session.game;
    menu.set_opener(menu_window::player_profiles, [&](QWidget& o) { bail::ui::player_profiles w(game); open_record_window(w, &o); });
    menu.set_opener(menu_window::team_records, [&](QWidget& o) { bail::ui::team_records w(game); open_record_window(w, &o); });
    menu.set_opener(menu_window::world_rankings, [&](QWidget& o) { bail::ui::world_rankings w(game); open_record_window(w, &o); });
    menu.set_totals_opener([&](QWidget& o, records::totals_list list) { bail::ui::total_records w(game, list); open_record_window(w, &o); });
    menu.set_individual_opener([&](QWidget& o, records::individual_list list) { bail::ui::individual_records w(game, list); open_record_window(w, &o); });
    menu.set_career_opener([&](QWidget& o, records::career_list list) { bail::ui::career_lists w(game, list); open_record_window(w, &o); });
    menu.set_opener(menu_window::century_makers, [&](QWidget& o) { bail::ui::century_makers w(game); open_record_window(w, &o); });
    menu.set_opener(menu_window::record_partnerships, [&](QWidget& o) { bail::ui::record_partnerships w(game); open_record_window(w, &o); });
    // The match screen's profile buttons and the batsman and bowler dialogs
    // open the profile pre-selected.
    session.play.links.open_profile = [&game](QWidget* owner, const std::string& team, const std::string& player) {
        return bail::ui::show_player_profile(game, owner, team, player);
    };
}

}  // namespace

int main(int argc, char** argv) {
    bail::ignore_file_size_signal();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Bailgame");
    QApplication::setWindowIcon(bail::ui::app_icon());
    QApplication::setFont(bail::ui::game_font(8));

    game_session session;
    session.game.teams_folder = bail::settings::teams_folder(QApplication::applicationDirPath().toStdString());

    bail::ui::start_menu menu(session.game);
    connect_menu_windows(menu, session);
    menu.load_settings();
    menu.show();
    return app.exec();
}
