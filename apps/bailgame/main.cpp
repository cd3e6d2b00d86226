// Bailgame: the start-up menu on the database named in teams/options.mc
// beside this program.
#include <QApplication>

#include "core/util/atomic_file.h"
#include "ui/common/artwork.h"
#include "ui/frontend/start_menu.h"
#include "ui/game/game_session.h"

int main(int argc, char** argv) {
    bail::ignore_file_size_signal();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Bailgame");
    QApplication::setWindowIcon(bail::ui::app_icon());
    QApplication::setFont(bail::ui::game_font(8));

    // The session is declared before the menu, so the language destroys it after the menu that
    // holds its game.
    bail::ui::game_session session;
    // The teams folder comes from the program's own directory, not the working directory, so it is
    // the same wherever the game is started from.
    session.game.teams_folder = bail::settings::teams_folder(QApplication::applicationDirPath().toStdString());

    bail::ui::start_menu menu(session.game);
    bail::ui::connect_menu_windows(menu, session.tournaments);
    menu.load_settings();
    menu.show();
    return app.exec();
}
