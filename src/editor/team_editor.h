// The team window `team_editor` ("Player Editor"): one team's name and its
// squad of up to 20 players. Every change is made to the team in memory
// (`cur_team`); only "Create Team" and "Save Changes" write it to the teams
// file, and "Delete Team" removes it there. The player window opens from
// its player buttons and from "New Player".
//
// The main window makes it, prepares it for an existing team or a new one,
// and opens it modally; closing it in any way leaves `cur_team` empty.
#pragma once

#include <array>

#include "editor/editor_session.h"
#include "ui/common/modal_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace bail::editor {

class team_editor : public ui::modal_dialog {
    Q_OBJECT
public:
    explicit team_editor(editor_session& state, QWidget* parent = nullptr);

    // Team k of the file, already read into cur_team.
    void prepare_existing(int k);
    // A new team, which will become team `number` (the team count + 1).
    void prepare_new(int number);
    int team_number() const { return team_number_; }

    // Controls. Command1[k - 1] is the player button `Command1(k)`.
    QLabel* Label2;
    QLineEdit* Text1;  // the team name
    std::array<QPushButton*, squad_slots> Command1{};
    QPushButton* Command2;  // "New Player"
    QPushButton* Command3;  // "Cancel"
    QPushButton* Command4;  // "Create Team"
    QPushButton* Command5;  // "Save Changes"
    QPushButton* Command6;  // "Delete Team"
    QLabel* Label1;         // hidden: the team number
    QLabel* Image1;

    void Command1_Click(int k);
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();

private:
    void Form_Load();
    void show_player_buttons();
    void set_team_number(int number);
    // The team name as stored, or nothing after saying why it cannot be.
    std::optional<std::string> team_name();

    editor_session& state_;
    int team_number_ = 0;
};

}  // namespace bail::editor
