// What the tournament window tests share: the play fixture of the match
// windows (a temporary teams folder, a seeded random source, the answers
// that play a computer match through its real windows), the tournaments'
// tables, and pictures of the windows for a person to look at.
#pragma once

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QTest>

#include "../play/play_fixture.h"
#include "core/tournaments/tournament_tables.h"
#include "ui/play/match_setup_window.h"
#include "ui/tournaments/tournament_session.h"
#include "ui/tournaments/world_cup_window.h"

namespace bail::test {

// The windows a test left loaded (the World Cup's, New Match's kept for the
// next request) go with the fixture, before the folder they read.
struct tournament_fixture : play_fixture {
    tournaments::tournament_tables tables;
    ui::tournament_session tournaments{session, tables};

    tournament_fixture() = default;
    tournament_fixture(const tournament_fixture&) = delete;
    tournament_fixture& operator=(const tournament_fixture&) = delete;
    ~tournament_fixture() {
        ui::unload_world_cup_window(tournaments);
        ui::unload_match_setup_window(session);
    }
};

// With BAIL_WINDOW_PICTURES set to a folder, saves a picture of the window
// there (name_N.png, N counting the pictures of that name).
inline void picture(QWidget& window, const QString& name) {
    const QByteArray folder = qgetenv("BAIL_WINDOW_PICTURES");
    if (folder.isEmpty()) return;
    static QHash<QString, int> taken;
    const int n = ++taken[name];
    QDir().mkpath(QString::fromLocal8Bit(folder));
    window.grab().save(QString("%1/%2_%3.png").arg(QString::fromLocal8Bit(folder), name).arg(n));
}

// The text of a named label of a window.
inline QString text_of(QObject& window, const QString& name) {
    auto* label = window.findChild<QLabel*>(name);
    if (!label) {
        QTest::qFail(qPrintable("no label " + name), __FILE__, __LINE__);
        return {};
    }
    return label->text();
}

}  // namespace bail::test
