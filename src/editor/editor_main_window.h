// Rosterkit's main window: the program's start-up window and its only
// modeless one. It opens a teams file or starts a new one through the file
// dialog, lists the file's first 16 teams as buttons, and opens the team
// window on a listed team or a new one, and the ground list window on the
// grounds file beside the teams file. Closing it ends the program.
//
// The window owns the editor's shared state (`editor_session`) and hands it to the
// windows it opens.
#pragma once

#include <QString>
#include <QWidget>

#include <array>

#include "editor/editor_session.h"

class QFrame;
class QLabel;
class QPushButton;

namespace bail::editor {

inline const QString no_file_caption = QStringLiteral("Team Editor (No File Open)");

class editor_main_window : public QWidget {
    Q_OBJECT
public:
    // `start_folder`: where the file dialog starts while no file is open
    // (empty: the current folder).
    explicit editor_main_window(QString start_folder = {}, QWidget* parent = nullptr);

    editor_session& state() { return state_; }

    // Controls. Command1[i - 2] is the team button `Command1(i)`, i = 2 to 17.
    std::array<QPushButton*, listed_teams> Command1{};
    QPushButton* Command2;  // "New Team"
    QPushButton* Command3;  // "Exit"
    QPushButton* Command4;  // "Open"
    QPushButton* Command5;  // "New File"
    QPushButton* Command6;  // "Grounds"
    QLabel* Image1;
    QFrame* Line1;

    QPushButton* team_button(int i) const { return Command1[i - 2]; }

    void Command1_Click(int i);  // team i - 1
    void Command2_Click();       // New Team
    void Command3_Click();       // Exit
    void Command4_Click();       // Open
    void Command5_Click();       // New File
    void Command6_Click();       // Grounds

private:
    void choose_teams_file(bool save);
    // Reads the team list again and shows it; a failure is reported.
    void relist_teams();
    // One button per listed team, the rest hidden.
    void show_team_buttons();
    void hide_team_buttons();
    void report(const status& s);

    editor_session state_;
    QString start_folder_;
    QString open_path_;  // the open teams file as chosen
};

}  // namespace bail::editor
