// Bailgame: the start-up menu on the database named in teams/options.mc
// beside this program.
#include <QApplication>

#include "core/engine/match_state.h"
#include "core/engine/random_source.h"
#include "core/settings/settings.h"
#include "ui/common/artwork.h"
#include "ui/frontend/opening.h"
#include "ui/play/teamfrm.h"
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
