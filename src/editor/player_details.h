// The player window `player_details` ("Player Details"): shows and edits one player
// of the team being edited, adds a new player to its squad or removes one.
// Every change is made to `cur_team` in memory; the team window writes the
// file. Opened modally by the team window on an existing player (its player
// buttons) or for a new one ("New Player").
#pragma once

#include <optional>

#include "editor/editor_session.h"
#include "ui/common/modal_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace bail::editor {

class player_details : public ui::modal_dialog {
    Q_OBJECT
public:
    explicit player_details(editor_session& state, QWidget* parent = nullptr);

    // A new player, number squad_size + 1.
    void prepare_new();
    // Player k of the squad, with the arrows to step through it.
    void prepare_existing(int k);
    int player_number() const { return player_number_; }

    // Controls.
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    QLineEdit* Text1;  // name
    QLineEdit* Text2;  // batting average
    QLineEdit* Text3;  // strike rate
    QLineEdit* Text4;  // runs per over
    QLineEdit* Text5;  // player number, read-only
    QComboBox* Combo1;  // batting type
    QComboBox* Combo2;  // bowler type
    QComboBox* Combo3;  // morale
    QComboBox* Combo4;  // wicket-keeper
    QPushButton* Command1;  // "Create Player"
    QPushButton* Command2;  // "Cancel" / "OK"
    QPushButton* Command3;  // "Delete Player"
    QPushButton* Command4;  // "Save Changes"
    QPushButton* Command5;  // "------>"
    QPushButton* Command6;  // "<-------"
    QLabel* Image1;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();

private:
    void Form_Load();
    void show_player(int k);
    void set_player_number(int k);
    // The player the fields describe, or nothing after the message that refuses them.
    std::optional<db::player_rec> typed_player();

    editor_session& state_;
    int player_number_ = 0;
};

}  // namespace bail::editor
