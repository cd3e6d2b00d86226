// Rosterkit's main window: the program's start-up window and its only
// modeless one. It opens a teams file or starts a new one through the file
// dialog, lists the file's first 16 teams as buttons, and opens the team
// window on a listed team or a new one, and the ground list window on the
// grounds file beside the teams file. Closing it ends the program.
//
// The window owns the editing session (`editor_session`) and hands it to the
// windows it opens.
#pragma once

#include <QString>
#include <QWidget>

#include <array>

#include "editor/editor_session.h"

class QPushButton;

namespace bail::editor {

inline const QString no_file_caption = QStringLiteral("Team Editor (No File Open)");

class editor_main_window : public QWidget {
    Q_OBJECT
public:
    // `start_folder`: where the file dialog starts while no file is open
    // (empty: the current folder).
    explicit editor_main_window(QString start_folder = {}, QWidget* parent = nullptr);

    // The editing session this window owns and hands to the windows it opens.
    editor_session& session() { return session_; }

private:
    void on_team(int k);  // the button of team k
    void on_new_team();
    void on_exit();
    void on_open();
    void on_new_file();
    void on_grounds();

    void choose_teams_file(bool save);
    // Reads the team list again and shows it; a failure is reported.
    void relist_teams();
    // One button per listed team, the rest hidden.
    void show_team_buttons();
    void hide_team_buttons();
    void report(const status& s);

    // team_buttons_[k - 1] opens team k ("team_button_k").
    std::array<QPushButton*, listed_teams> team_buttons_{};
    QPushButton* new_team_button_;

    editor_session session_;
    QString start_folder_;
    QString open_path_;  // the open teams file as chosen
};

}  // namespace bail::editor
