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
#include <optional>
#include <string>

#include "editor/editor_session.h"
#include "ui/common/modal_dialog.h"

class QLineEdit;
class QPushButton;

namespace bail::editor {

class team_editor : public ui::modal_dialog {
    Q_OBJECT
public:
    explicit team_editor(editor_session& session, QWidget* parent = nullptr);

    // Team k of the file, already read into cur_team.
    void prepare_existing(int k);
    // A new team, which will become team `number` (the team count + 1).
    void prepare_new(int number);
    int team_number() const { return team_number_; }

private:
    void on_player(int k);  // the button of player k
    void on_new_player();
    void on_cancel();
    void on_create_team();
    void on_save_changes();
    void on_delete_team();

    void show_player_buttons();
    // The team name as stored, or nothing after saying why it cannot be.
    std::optional<std::string> team_name();

    QLineEdit* team_name_edit_;
    // player_buttons_[k - 1] opens player k ("player_button_k").
    std::array<QPushButton*, squad_slots> player_buttons_{};
    QPushButton* create_team_button_;
    QPushButton* save_changes_button_;
    QPushButton* delete_team_button_;

    editor_session& session_;
    int team_number_ = 0;
};

}  // namespace bail::editor
