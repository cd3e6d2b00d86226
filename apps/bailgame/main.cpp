// Bailgame: the start-up menu on the database named in teams/options.mc
// beside this program.
#include <QApplication>

#include <cstdint>

#include "core/settings/settings.h"
#include "ui/common/artwork.h"
#include "ui/frontend/opening.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Bailgame");
    QApplication::setWindowIcon(bail::ui::app_icon());
    QApplication::setFont(bail::ui::game_font(8));

    bail::settings::game_settings game;
    game.teams_folder = bail::settings::teams_folder(QApplication::applicationDirPath().toStdString());
    std::int16_t record_mode = 0;

    bail::ui::opening menu(game, record_mode);
    menu.Form_Load();
    menu.show();
    return app.exec();
}
