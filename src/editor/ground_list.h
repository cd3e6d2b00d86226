// The ground list window `ground_list`: the grounds of the open database on
// two pages of 30 buttons, "---->" and "<----" between the pages, "Add
// Ground" and "OK". A ground button opens the ground window on that ground;
// the ground window writes the grounds file itself.
#pragma once

#include <array>

#include "editor/editor_session.h"
#include "ui/common/modal_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace bail::editor {

class ground_list : public ui::modal_dialog {
    Q_OBJECT
public:
    explicit ground_list(editor_session& state, QWidget* parent = nullptr);

    // Reads the grounds file (creating it for a new database) and shows the
    // first page. A file that cannot be read is reported by the caller and
    // the window is not shown.
    status Form_Load();

    // Controls. Command1[j - 2] is the ground button `Command1(j)`, j = 2 to 31.
    std::array<QPushButton*, page_grounds> Command1{};
    QPushButton* Command2;  // "Add Ground"
    QPushButton* Command3;  // "---->"
    QPushButton* Command4;  // "OK"
    QPushButton* Command5;  // "<----"
    QLineEdit* Text1;       // hidden: the page shown, "0" or "1"
    QLabel* Image1;

    QPushButton* ground_button(int j) const { return Command1[j - 2]; }
    const ground_list_page& list() const { return list_; }

    void Command1_Click(int j);
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

private:
    void show_list();
    void report(const status& s);

    editor_session& state_;
    ground_list_page list_;
};

}  // namespace bail::editor
