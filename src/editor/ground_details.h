// The ground window `ground_details` ("Ground Details"): one ground's name, home
// team, five ratings (1 to 4, set with scroll bars) and start time. Unlike
// the team editor it writes the grounds file at once: "Create Ground",
// "Save Changes" and "Delete" each change the file and close the window.
#pragma once

#include <array>
#include <optional>

#include "editor/editor_session.h"
#include "ui/common/modal_dialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace bail::editor {

inline constexpr int rating_count = 5;  // spin, medium, fast, pitch, bounce

class ground_details : public ui::modal_dialog {
    Q_OBJECT
public:
    explicit ground_details(editor_session& session, QWidget* parent = nullptr);

    // Ground g of the file, already read into cur_ground.
    void prepare_existing(int g);
    // A new ground, which will become ground `number` (the ground count + 1).
    void prepare_new(int number);
    int ground_number() const { return ground_number_; }
    bool is_new() const { return new_ground_; }

private:
    void on_save_changes();
    void on_cancel();
    void on_create_ground();
    void on_delete();
    // Shows the value of rating `index`'s scroll bar beside it.
    void on_rating_changed(int index);

    void fill_home_teams();
    // The ground the fields describe, or nothing after the message that refuses them.
    std::optional<db::ground_rec> typed_ground();

    // One rating: its scroll bar (1 to 4) and the read-only field showing its value.
    struct rating_row {
        QScrollBar* bar = nullptr;
        QLineEdit* value = nullptr;
    };

    QLineEdit* name_edit_;
    QComboBox* home_team_list_;
    std::array<rating_row, rating_count> ratings_{};  // spin, medium, fast, pitch, bounce
    QLineEdit* start_time_edit_;
    QPushButton* save_changes_button_;
    QPushButton* create_ground_button_;

    editor_session& session_;
    int ground_number_ = 0;
    bool new_ground_ = false;
};

}  // namespace bail::editor
