// Bailgame: the start-up menu on the database named in teams/options.mc
// beside this program.
#include <QApplication>

#include "core/engine/match_state.h"
#include "core/engine/random_source.h"
#include "core/settings/settings.h"
#include "ui/common/artwork.h"
#include "ui/frontend/opening.h"
#include "ui/play/main.h"
#include "ui/play/teamfrm.h"
#include "ui/records/Sqdet.h"
#include "ui/records/allrecs.h"
#include "ui/records/centurytop.h"
#include "ui/records/highinduv.h"
#include "ui/records/partnrec.h"
#include "ui/records/teamdet.h"
#include "ui/records/totrecords.h"
#include "ui/records/wldrank.h"
#include "ui/reports/report_saving.h"
#include "ui/tournaments/series1.h"
#include "ui/tournaments/series2.h"
#include "ui/tournaments/wctable.h"

namespace {

// The windows that the menu's items open come from the other parts of the
// game. Each part connects its windows here, one opener per window
// (ui/frontend/opening.h says how); an item without an opener opens nothing.
void connect_menu_windows(bail::ui::opening& menu, bail::ui::play_session& session) {
    // "New Match": the match set-up window, which stays loaded after a match.
    menu.set_opener(bail::ui::menu_window::teamfrm,
                    [&session](QWidget& owner) { bail::ui::open_new_match(session, &owner); });
    menu.add_exit_closer([] { bail::ui::unload_teamfrm(); });

    // "New Series", "Tri Series", "World Cup": each plays its matches through
    // the set-up window above; the world cup window stays loaded after a
    // completed world cup.
    static bail::tournaments::tournament_tables tables;
    static bail::ui::tournament_session tournaments{session, tables};
    menu.set_opener(bail::ui::menu_window::series1, [](QWidget& owner) { bail::ui::open_series(tournaments, &owner); });
    menu.set_opener(bail::ui::menu_window::series2, [](QWidget& owner) { bail::ui::open_tri_series(tournaments, &owner); });
    menu.set_opener(bail::ui::menu_window::wctable, [](QWidget& owner) { bail::ui::open_world_cup(tournaments, &owner); });
    menu.add_exit_closer([] { bail::ui::unload_wctable(); });

    // The record screens; those with several lists read `record_mode` as the
    // menu has just stored it.
    using bail::ui::menu_window;
    using bail::ui::open_record_window;
    auto& game = session.game;
    auto& record_mode = session.state.record_mode;
    menu.set_opener(menu_window::Sqdet, [&](QWidget& o) { bail::ui::Sqdet w(game); open_record_window(w, &o); });
    menu.set_opener(menu_window::teamdet, [&](QWidget& o) { bail::ui::teamdet w(game); open_record_window(w, &o); });
    menu.set_opener(menu_window::wldrank, [&](QWidget& o) { bail::ui::wldrank w(game); open_record_window(w, &o); });
    menu.set_opener(menu_window::totrecords, [&](QWidget& o) { bail::ui::totrecords w(game, record_mode); open_record_window(w, &o); });
    menu.set_opener(menu_window::highinduv, [&](QWidget& o) { bail::ui::highinduv w(game, record_mode); open_record_window(w, &o); });
    menu.set_opener(menu_window::allrecs, [&](QWidget& o) { bail::ui::allrecs w(game, record_mode); open_record_window(w, &o); });
    menu.set_opener(menu_window::centurytop, [&](QWidget& o) { bail::ui::centurytop w(game); open_record_window(w, &o); });
    menu.set_opener(menu_window::partnrec, [&](QWidget& o) { bail::ui::partnrec w(game); open_record_window(w, &o); });
    // The match screen's profile buttons and the batsman and bowler dialogs
    // open the profile pre-selected.
    bail::ui::set_profile_opener([&game](QWidget* owner, const std::string& team, const std::string& player) {
        return bail::ui::show_player_profile(game, owner, team, player);
    });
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

    bail::ui::opening menu(game, match.record_mode);
    connect_menu_windows(menu, session);
    menu.Form_Load();
    menu.show();
    return app.exec();
}
