/*
 * A window that lists the grounds one page at a time. The constructor builds page_grounds hidden
 * ground buttons, the two page arrows (both disabled) and Add Ground and OK. load fills list_
 * through load_ground_list. From then on, each handler calls a session function that updates
 * list_, reports any failing status, and calls show_list. show_list brings the buttons' captions,
 * visibility and arrow states into line with list_. A ground button reads the ground into the
 * session before opening ground_details on it. Add Ground opens ground_details for the number
 * begin_new_ground gives.
 */
#include "editor/ground_list.h"

#include <QPushButton>

#include "editor/ground_details.h"
#include "editor/buttons.h"
#include "editor/picture.h"
#include "editor/text_fields.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"

namespace bail::editor {

using ui::place;

ground_list::ground_list(editor_session& session, QWidget* parent)
    : modal_dialog(ui::close_policy::close_box, parent), session_(session) {
    setObjectName("ground_list");
    setWindowTitle("Ground Editor ( " + QString::fromStdString(session_.ground_path.string()) + " )");
    ui::set_client_size(*this, 8070, 6300);
    setFont(ui::game_font(8));

    // Three columns of ten ground buttons, numbered down each column.
    for (int slot = 1; slot <= page_grounds; ++slot) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString("ground_button_%1").arg(slot));
        // Slots run down each column. Slot 11 is column 1, row 0, at left 2790 and top 1050. Slot
        // 30 is column 2, row 9, at left 5430 and top 5100.
        const int column = (slot - 1) / 10, row = (slot - 1) % 10;
        place(*button, 150 + column * 2640, 1050 + row * 450, 2550, 390);
        // Stays hidden until show_list gives the slot a name.
        button->hide();
        // slot is captured by value and is 1-based, the form that ground_on_button takes.
        connect(button, &QPushButton::clicked, this, [this, slot] { on_ground(slot); });
        ground_buttons_[static_cast<std::size_t>(slot - 1)] = button;
    }

    auto command = [this](const char* name, const char* caption, int left, int width, void (ground_list::*handler)()) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        place(*button, left, 5700, width, 450);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    previous_page_button_ = command("previous_page_button", "<----", 150, 1200, &ground_list::on_previous_page);
    next_page_button_ = command("next_page_button", "---->", 1440, 1200, &ground_list::on_next_page);
    command("add_ground_button", "Add Ground", 4350, 1800, &ground_list::on_add_ground);
    command("ok_button", "OK", 6270, 1650, &ground_list::on_ok);
    // Both arrows stay disabled until show_list applies the flags from list_.
    next_page_button_->setEnabled(false);
    previous_page_button_->setEnabled(false);

    make_picture(*this, 150, 150);
    no_default_buttons(*this);
}

status ground_list::load() {
    status loaded = load_ground_list(session_, list_);
    // show_list runs even when loading fails, so the buttons match whatever list_ holds. The
    // status is returned unreported.
    show_list();
    return loaded;
}

void ground_list::report(const status& s) {
    // A successful status shows nothing.
    if (!s) ui::show_message(this, QString::fromStdString(s.message()), error_title);
}

void ground_list::show_list() {
    for (std::size_t i = 0; i < ground_buttons_.size(); ++i) {
        QPushButton* button = ground_buttons_[i];
        // Button i shows names[i]. Slots beyond the page's names are hidden, and names beyond the
        // last button are never shown.
        if (i < list_.names.size()) {
            set_fitted_caption(*button, ui::button_caption(list_.names[i]));
            button->show();
        } else {
            button->hide();
        }
    }
    next_page_button_->setEnabled(list_.next_enabled);
    previous_page_button_->setEnabled(list_.prev_enabled);
}

void ground_list::on_ground(int slot) {
    // Looks up, through list_, the ground number behind this slot of the shown page.
    const int g = ground_on_button(list_, slot);
    // The ground must be read into the session before the window opens, because prepare_existing
    // takes its fields from cur_ground. If the read fails, no window opens.
    if (status s = read_ground(session_, g); !s) {
        report(s);
        return;
    }
    // The window lives on the stack, and run_modal returns only once it has closed.
    ground_details window(session_);
    window.prepare_existing(g);
    ui::run_modal(window, this);
    // Runs however the window was closed, and hands over list_ and g so the page can be brought up
    // to date before it is redrawn.
    report(after_ground_closed(session_, list_, g));
    show_list();
}

void ground_list::on_add_ground() {
    auto number = begin_new_ground(session_);
    // When there is no number, the failing result is reported and no window opens.
    if (!number) {
        report(number);
        return;
    }
    ground_details window(session_);
    window.prepare_new(*number);
    ui::run_modal(window, this);
    report(after_add_closed(session_, list_));
    show_list();
}

void ground_list::on_next_page() {
    // The result is reported before show_list, which redraws whatever page list_ now holds.
    report(show_second_page(session_, list_));
    show_list();
}

void ground_list::on_previous_page() {
    report(show_first_page(session_, list_));
    show_list();
}

// Closes the window; the ground windows have already written their changes.
void ground_list::on_ok() { accept(); }

}  // namespace bail::editor
