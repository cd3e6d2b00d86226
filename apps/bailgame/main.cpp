// Bailgame: the start-up menu on the database named in teams/options.mc
// beside this program.
#include <QApplication>

#include <cstdint>

#include "core/engine/match_state.h"
#include "core/engine/random_source.h"
#include "core/settings/settings.h"
#include "ui/common/artwork.h"
#include "ui/frontend/opening.h"
#include "ui/play/teamfrm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Bailgame");
    QApplication::setWindowIcon(bail::ui::app_icon());
    QApplication::setFont(bail::ui::game_font(8));

    bail::settings::game_settings game;
    game.teams_folder = bail::settings::teams_folder(QApplication::applicationDirPath().toStdString());
    std::int16_t record_mode = 0;

    bail::ui::opening menu(game, record_mode);
    bail::engine::match_state match;
    auto random = bail::engine::random_source::from_os();
    bail::ui::play_session session{game, match, random};
    menu.set_opener(bail::ui::menu_window::teamfrm,
                    [&](QWidget& owner) { bail::ui::open_new_match(session, &owner); });
    menu.add_exit_closer([] { bail::ui::unload_teamfrm(); });
    menu.Form_Load();
    menu.show();
    return app.exec();
}
