// Bailgame: the start-up menu on the database named in teams/options.mc
// beside this program.
#include <QApplication>

#include "core/engine/match_state.h"
#include "core/engine/random_source.h"
#include "core/settings/settings.h"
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
#include "ui/reports/report_saving.h"
#include "ui/tournaments/series_window.h"
#include "ui/tournaments/tri_series_window.h"
#include "ui/tournaments/world_cup_window.h"

namespace {

// The windows that the menu's items open come from the other parts of the
// game. Each part connects its windows here, one opener per window
// (ui/frontend/start_menu.h says how); an item without an opener opens nothing.
void connect_menu_windows(bail::ui::start_menu& menu, bail::ui::play_session& session) {
    // "New Match": the match set-up window, which stays loaded after a match.
    menu.set_opener(bail::ui::menu_window::match_setup_window,
                    [&session](QWidget& owner) { bail::ui::open_new_match(session, &owner); });
    menu.add_exit_closer([] { bail::ui::unload_match_setup_window(); });

    // "New Series", "Tri Series", "World Cup": each plays its matches through
    // the set-up window above; the world cup window stays loaded after a
    // completed world cup.
    static bail::tournaments::tournament_tables tables;
    static bail::ui::tournament_session tournaments{session, tables};
    menu.set_opener(bail::ui::menu_window::series_window, [](QWidget& owner) { bail::ui::open_series(tournaments, &owner); });
    menu.set_opener(bail::ui::menu_window::tri_series_window, [](QWidget& owner) { bail::ui::open_tri_series(tournaments, &owner); });
    menu.set_opener(bail::ui::menu_window::world_cup_window, [](QWidget& owner) { bail::ui::open_world_cup(tournaments, &owner); });
    menu.add_exit_closer([] { bail::ui::unload_world_cup_window(); });

    // The record screens; those with several lists read `record_mode` as the
    // menu has just stored it.
    using bail::ui::menu_window;
    using bail::ui::open_record_window;
    auto& game = session.game;
    auto& record_mode = session.state.record_mode;
    menu.set_opener(menu_window::player_profiles, [&](QWidget& o) { bail::ui::player_profiles w(game); open_record_window(w, &o); });
    menu.set_opener(menu_window::team_records, [&](QWidget& o) { bail::ui::team_records w(game); open_record_window(w, &o); });
    menu.set_opener(menu_window::world_rankings, [&](QWidget& o) { bail::ui::world_rankings w(game); open_record_window(w, &o); });
    menu.set_opener(menu_window::total_records, [&](QWidget& o) { bail::ui::total_records w(game, record_mode); open_record_window(w, &o); });
    menu.set_opener(menu_window::individual_records, [&](QWidget& o) { bail::ui::individual_records w(game, record_mode); open_record_window(w, &o); });
    menu.set_opener(menu_window::career_lists, [&](QWidget& o) { bail::ui::career_lists w(game, record_mode); open_record_window(w, &o); });
    menu.set_opener(menu_window::century_makers, [&](QWidget& o) { bail::ui::century_makers w(game); open_record_window(w, &o); });
    menu.set_opener(menu_window::record_partnerships, [&](QWidget& o) { bail::ui::record_partnerships w(game); open_record_window(w, &o); });
    // The match screen's profile buttons and the batsman and bowler dialogs
    // open the profile pre-selected.
    session.links.open_profile = [&game](QWidget* owner, const std::string& team, const std::string& player) {
        return bail::ui::show_player_profile(game, owner, team, player);
    };
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Bailgame");
    QApplication::setWindowIcon(bail::ui::app_icon());
    QApplication::setFont(bail::ui::game_font(8));

    bail::settings::game_settings game;
    game.teams_folder = bail::settings::teams_folder(QApplication::applicationDirPath().toStdString());
    bail::engine::match_state match;
    auto random = bail::engine::random_source::from_os();
    bail::ui::play_session session{game, match, random};
    bail::ui::set_html_style_source([&game] { return bail::ui::html_style_of(game.values); });

    bail::ui::start_menu menu(game, match.record_mode);
    connect_menu_windows(menu, session);
    menu.Form_Load();
    menu.show();
    return app.exec();
}
