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
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace bail::editor {

inline constexpr int rating_count = 5;  // spin, medium, fast, pitch, bounce

class ground_details : public ui::modal_dialog {
    Q_OBJECT
public:
    explicit ground_details(editor_session& state, QWidget* parent = nullptr);

    // Ground g of the file, already read into cur_ground.
    void prepare_existing(int g);
    // A new ground, which will become ground `number` (the ground count + 1).
    void prepare_new(int number);
    int ground_number() const { return ground_number_; }
    bool is_new() const { return new_ground_; }

    // Controls. Text1[0] the name, Text1[1..5] the ratings (read-only),
    // Text1[6] the start time; HScroll[i] is `HScroll(i + 1)`.
    std::array<QLabel*, 7> Label1{};
    std::array<QLineEdit*, 7> Text1{};
    std::array<QScrollBar*, rating_count> HScroll{};
    QLabel* Label2;
    QComboBox* Combo1;      // home team
    QLineEdit* Text2;       // hidden: the ground number
    QPushButton* Command1;  // "Save Changes"
    QPushButton* Command2;  // "Cancel"
    QPushButton* Command3;  // "Create Ground"
    QPushButton* Command4;  // "Delete"
    QLabel* Image1;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void HScroll_Change(int index);

private:
    void Form_Load();
    void fill_home_teams();
    void set_ground_number(int g);
    // The ground the fields describe, or nothing after the message that refuses them.
    std::optional<db::ground_rec> typed_ground();

    editor_session& state_;
    int ground_number_ = 0;
    bool new_ground_ = false;
};

}  // namespace bail::editor
