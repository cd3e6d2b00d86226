// The ground list window `ground_list`: the grounds of the open database on
// two pages of 30 buttons, "---->" and "<----" between the pages, "Add
// Ground" and "OK". A ground button opens the ground window on that ground;
// the ground window writes the grounds file itself.
#pragma once

#include <array>

#include "editor/editor_session.h"
#include "ui/common/modal_dialog.h"

class QPushButton;

namespace bail::editor {

class ground_list : public ui::modal_dialog {
    Q_OBJECT
public:
    explicit ground_list(editor_session& session, QWidget* parent = nullptr);

    // Reads the grounds file and shows the first page. A file that cannot
    // be read is reported by the caller and the window is not shown.
    status load();

    // The page shown and the names on it.
    const ground_list_page& list() const { return list_; }

private:
    void on_ground(int slot);  // the page's ground button `slot`
    void on_add_ground();
    void on_next_page();
    void on_ok();
    void on_previous_page();

    void show_list();
    void report(const status& s);

    // ground_buttons_[slot - 1] is the page's ground button `slot`
    // ("ground_button_slot"), slot = 1 to 30.
    std::array<QPushButton*, page_grounds> ground_buttons_{};
    QPushButton* next_page_button_;  // "---->"
    QPushButton* previous_page_button_;  // "<----"

    editor_session& session_;
    ground_list_page list_;
};

}  // namespace bail::editor
