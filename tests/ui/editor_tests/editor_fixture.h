// What the editor's window tests share: a temporary folder, teams and
// grounds files written through the core, the raw bytes of files and
// records, the windows a modal answer receives, and their controls found
// by object name.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QFontMetrics>
#include <QFile>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <filesystem>
#include <string>
#include <vector>

#include "core/database/field_codec.h"
#include "core/database/records.h"
#include "core/database/teams_file.h"
#include "core/util/atomic_file.h"
#include "support/modal_script.h"
#include "support/shown_text.h"

namespace bail::test {

// A write fault for set_write_fault_hook: every step of a save fails as on a
// full disk.
inline status full_disk(save_step, const std::filesystem::path&) { return error{"No space left on device"}; }

inline std::filesystem::path fs_path(const QString& path) { return std::filesystem::path(path.toStdString()); }

inline QByteArray file_bytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Record n (from 1) of a database file: its 1500 bytes.
inline QByteArray record_bytes(const QString& path, int n) {
    return file_bytes(path).mid((n - 1) * db::database_record_length, db::database_record_length);
}

// A record's bytes as the editor writes them: the fields, then zeros.
template <class T>
QByteArray padded(const T& value) {
    const db::bytes encoded = db::encode(value);
    QByteArray out(reinterpret_cast<const char*>(encoded.data()), static_cast<qsizetype>(encoded.size()));
    out.append(QByteArray(db::database_record_length - out.size(), '\0'));
    return out;
}

inline db::player_rec make_player(std::string name, std::int16_t bat_avg = 30, float bowl_sr = 40, float bowl_rpo = 4.5f,
                                  bool keeper = false, std::string bat_type = "RH Middle Order",
                                  std::string bowl_type = "Medium Pacer", std::string morale = "Okay") {
    db::player_rec p;
    p.name = std::move(name);
    p.bat_avg = bat_avg;
    p.bowl_sr = bowl_sr;
    p.bowl_rpo = bowl_rpo;
    p.keeper = keeper;
    p.bat_type = std::move(bat_type);
    p.bowl_type = std::move(bowl_type);
    p.morale = std::move(morale);
    return p;
}

// A team with `players` players named "<prefix> 1", "<prefix> 2", ...
inline db::team_rec make_team(const std::string& name, int players) {
    db::team_rec t;
    t.name = name;
    t.player_count = static_cast<std::int16_t>(players);
    for (int k = 1; k <= players; ++k)
        t.players[static_cast<std::size_t>(k - 1)] = make_player(name + " " + std::to_string(k), std::int16_t(10 + k));
    return t;
}

inline db::ground_rec make_ground(std::string name, std::string home = "Neutral", std::int32_t start = 1030) {
    db::ground_rec g;
    g.name = std::move(name);
    g.home_team = std::move(home);
    g.spin = 2;
    g.medium = 3;
    g.fast = 1;
    g.pitch = 4;
    g.bounce = 2;
    g.start_time = start;
    return g;
}

inline void write_teams(const QString& path, const std::vector<db::team_rec>& teams) {
    int count = 0;
    for (const auto& t : teams) {
        auto made = db::create_team(fs_path(path), count, t);
        QVERIFY2(made.ok(), made.ok() ? "" : made.message().c_str());
        count = *made;
    }
}

// Teams "Team 1" to "Team n", each with `players` players.
inline void write_numbered_teams(const QString& path, int n, int players = 2) {
    std::vector<db::team_rec> teams;
    for (int k = 1; k <= n; ++k) teams.push_back(make_team("Team " + std::to_string(k), players));
    write_teams(path, teams);
}

// Grounds "Ground 1" to "Ground n".
inline void write_grounds(const QString& path, int n) {
    for (int g = 1; g <= n; ++g) {
        auto made = db::create_ground(fs_path(path), g - 1, make_ground("Ground " + std::to_string(g)));
        QVERIFY(made.ok());
    }
}

inline db::team_rec team_on_file(const QString& path, int k) {
    auto team = db::read_team(fs_path(path), k);
    return team.ok() ? *team : db::team_rec{};
}

inline db::ground_rec ground_on_file(const QString& path, int g) {
    auto ground = db::read_ground(fs_path(path), g);
    return ground.ok() ? *ground : db::ground_rec{};
}

// Enter (the main key and the keypad's) in a text field, as a person types it.
inline void press_enter(QWidget* field) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
}

// No button of the window answers Enter: none is the default button or
// becomes it when it takes the focus.
inline void verify_no_default_buttons(QWidget& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        QVERIFY2(!button->autoDefault(), qPrintable(button->objectName()));
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
    }
}

// The window a modal answer receives, as its own class.
template <class W>
W& as(QDialog& window) {
    W* w = qobject_cast<W*>(&window);
    if (!w) QTest::qFail("the window is not the one expected", __FILE__, __LINE__);
    return *w;
}

// A control of a window by its object name; fails the test when there is none.
template <class T = QPushButton>
T* control(QObject& window, const QString& name) {
    return child<T>(window, qPrintable(name));
}

// The numbered buttons "<prefix>_1" to "<prefix>_<count>" of a window, first to last.
inline std::vector<QPushButton*> numbered_buttons(QObject& window, const QString& prefix, int count) {
    std::vector<QPushButton*> buttons;
    for (int k = 1; k <= count; ++k) buttons.push_back(control(window, prefix + "_" + QString::number(k)));
    return buttons;
}

// The captions of the buttons shown, first to last.
inline QStringList visible_captions(const std::vector<QPushButton*>& buttons) {
    QStringList names;
    for (QPushButton* b : buttons)
        if (b->isVisible()) names << b->text();
    return names;
}

// The width the button's style leaves for its caption.
inline int caption_width(QPushButton& b) {
    QStyleOptionButton option;
    option.initFrom(&b);
    option.text = b.text();
    if (b.autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    return b.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &b).width();
}

// The button shows `name` whole: its caption as drawn is the name, and its
// width in the button's font lies within the room the style leaves for it.
// Nothing is cut, so no tool tip repeats it.
inline void verify_caption_fits(QPushButton& b, const QString& name) {
    QCOMPARE(shown_caption(b), name);
    QVERIFY2(QFontMetrics(b.font()).horizontalAdvance(name) <= caption_width(b), qPrintable(name));
    QCOMPARE(b.toolTip(), QString());
}

// A tool tip as the person reads it (without the invisible places where a
// long run of characters may break).
inline QString shown_tool_tip(const QWidget& w) {
    QTextDocument document;
    document.setHtml(w.toolTip());
    return document.toPlainText().remove(QChar(0x200B));
}

// The button shows the beginning of `name`, cut and marked with an ellipsis,
// within its room and in the smallest size; its tool tip is the whole name.
inline void verify_caption_shortened(QPushButton& b, const QString& name) {
    const QString shown = shown_caption(b);
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QVERIFY2(shown.size() > 1 && name.startsWith(shown.chopped(1)), qPrintable(shown));
    QVERIFY2(QFontMetrics(b.font()).horizontalAdvance(shown) <= caption_width(b), qPrintable(shown));
    QCOMPARE(b.font().pointSizeF(), 5.0);
    QCOMPARE(shown_tool_tip(b), name);
}

// Esc in a Rosterkit window presses nothing: the window stays open.
inline void verify_escape_presses_nothing(QDialog& window) {
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY2(window.isVisible(), qPrintable(window.objectName()));
}

}  // namespace bail::test
