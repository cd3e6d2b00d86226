#include "editor/ground_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/ground_details.h"
#include "editor/buttons.h"
#include "editor/picture.h"
#include "editor/text_fields.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"

namespace bail::editor {

using ui::place;

ground_list::ground_list(editor_session& state, QWidget* parent)
    : modal_dialog(ui::close_policy::closable, parent), state_(state) {
    setObjectName("ground_list");
    setWindowTitle("Ground Editor ( " + QString::fromStdString(state_.ground_path.string()) + " )");
    ui::set_client_size(*this, 8070, 6300);
    setFont(ui::game_font(8));

    // Three columns of ten ground buttons, numbered down each column.
    for (int j = 2; j <= page_grounds + 1; ++j) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString("Command1_%1").arg(j));
        const int column = (j - 2) / 10, row = (j - 2) % 10;
        place(*button, 150 + column * 2640, 1050 + row * 450, 2550, 390);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, j] { Command1_Click(j); });
        Command1[j - 2] = button;
    }

    auto command = [this](const char* name, const char* caption, int left, int width) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        place(*button, left, 5700, width, 450);
        return button;
    };
    Command5 = command("Command5", "<----", 150, 1200);
    Command3 = command("Command3", "---->", 1440, 1200);
    Command2 = command("Command2", "Add Ground", 4350, 1800);
    Command4 = command("Command4", "OK", 6270, 1650);
    Command3->setEnabled(false);
    Command5->setEnabled(false);

    Text1 = new QLineEdit("0", this);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    Text1->hide();

    Image1 = make_picture(*this, 150, 150);

    connect(Command2, &QPushButton::clicked, this, &ground_list::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &ground_list::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &ground_list::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &ground_list::Command5_Click);
    no_default_buttons(*this);
}

status ground_list::Form_Load() {
    status loaded = load_ground_list(state_, list_);
    show_list();
    return loaded;
}

void ground_list::report(const status& s) {
    if (!s) ui::show_message(this, QString::fromStdString(s.message()), error_title);
}

void ground_list::show_list() {
    for (int j = 2; j <= page_grounds + 1; ++j) {
        QPushButton* button = ground_button(j);
        const auto index = static_cast<std::size_t>(j - 2);
        if (index < list_.names.size()) {
            button->setText(button_caption(list_.names[index]));
            button->show();
        } else {
            button->hide();
        }
    }
    Command3->setEnabled(list_.next_enabled);
    Command5->setEnabled(list_.prev_enabled);
    Text1->setText(QString::number(list_.page));
}

void ground_list::Command1_Click(int j) {
    const int g = ground_on_button(list_, j);
    if (status s = read_ground(state_, g); !s) {
        report(s);
        return;
    }
    ground_details window(state_);
    window.prepare_existing(g);
    ui::run_modal(window, this);
    report(after_ground_closed(state_, list_, g));
    show_list();
}

void ground_list::Command2_Click() {
    auto number = begin_new_ground(state_);
    if (!number) {
        report(number);
        return;
    }
    ground_details window(state_);
    window.prepare_new(*number);
    ui::run_modal(window, this);
    report(after_add_closed(state_, list_));
    show_list();
}

void ground_list::Command3_Click() {
    report(show_second_page(state_, list_));
    show_list();
}

void ground_list::Command5_Click() {
    report(show_first_page(state_, list_));
    show_list();
}

void ground_list::Command4_Click() { accept(); }

}  // namespace bail::editor
