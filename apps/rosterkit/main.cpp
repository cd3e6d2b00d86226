// Rosterkit, the team and ground editor. Its file dialog starts in the
// `teams` folder beside the program, where the game looks for databases.
#include <QApplication>
#include <QDir>

#include "core/util/atomic_file.h"
#include "editor/editor_main_window.h"
#include "ui/common/artwork.h"

int main(int argc, char** argv) {
    bail::ignore_file_size_signal();
    QApplication app(argc, argv);
    app.setWindowIcon(bail::ui::app_icon());
    const QDir teams(QCoreApplication::applicationDirPath() + "/teams");
    bail::editor::editor_main_window window(teams.exists() ? teams.absolutePath() : QString());
    window.show();
    return app.exec();
}
