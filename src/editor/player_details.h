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
class QLineEdit;
class QPushButton;

namespace bail::editor {

class player_details : public ui::modal_dialog {
    Q_OBJECT
public:
    explicit player_details(editor_session& session, QWidget* parent = nullptr);

    // A new player, number squad_size + 1.
    void prepare_new();
    // Player k of the squad, with the arrows to step through it.
    void prepare_existing(int k);
    int player_number() const { return player_number_; }

private:
    void on_create_player();
    void on_close();  // "Cancel", or "OK" on an existing player
    void on_delete_player();
    void on_save_changes();
    void on_next_player();
    void on_previous_player();

    void show_player(int k);
    void set_player_number(int k);
    // The player the fields describe, or nothing after the message that refuses them.
    std::optional<db::player_rec> typed_player();

    QLineEdit* name_edit_;
    QLineEdit* bat_avg_edit_;
    QLineEdit* bowl_sr_edit_;        // strike rate
    QLineEdit* bowl_rpo_edit_;       // runs per over
    QLineEdit* player_number_edit_;  // read-only
    QComboBox* bat_type_list_;
    QComboBox* bowl_type_list_;
    QComboBox* morale_list_;
    QComboBox* keeper_list_;
    QPushButton* create_player_button_;
    QPushButton* close_button_;
    QPushButton* delete_player_button_;
    QPushButton* save_changes_button_;
    QPushButton* next_player_button_;      // "------>"
    QPushButton* previous_player_button_;  // "<-------"

    editor_session& session_;
    int player_number_ = 0;
};

}  // namespace bail::editor
