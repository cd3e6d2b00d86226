// Bailgame: the start-up menu on the database named in teams/options.mc
// beside this program.
#include <QApplication>

#include <cstdint>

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

namespace {

// The windows that the menu's items open come from the other parts of the
// game. Each part connects its windows here, one opener per window
// (ui/frontend/opening.h says how); an item without an opener opens nothing.
// `record_mode` is the record screens' list mode, which the menu stores
// before it opens a record window.
void connect_menu_windows(bail::ui::opening& menu, bail::settings::game_settings& game,
                          std::int16_t& record_mode) {
    using bail::ui::menu_window;
    using bail::ui::open_record_window;
    // The record screens read `record_mode` as the menu left it.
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
    // The match state keeps the record screens' list mode: the menu and the
    // team selection store it, the match reset sets it to 0.
    bail::engine::match_state match;
    auto random = bail::engine::random_source::from_os();

    bail::ui::opening menu(game, match.record_mode);
    bail::ui::play_session session{game, match, random};
    menu.set_opener(bail::ui::menu_window::teamfrm,
                    [&](QWidget& owner) { bail::ui::open_new_match(session, &owner); });
    menu.add_exit_closer([] { bail::ui::unload_teamfrm(); });
    connect_menu_windows(menu, game, match.record_mode);
    menu.Form_Load();
    menu.show();
    return app.exec();
}
