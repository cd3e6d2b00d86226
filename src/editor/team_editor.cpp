#include "editor/team_editor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/buttons.h"
#include "editor/picture.h"
#include "editor/player_details.h"
#include "editor/text_fields.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"

namespace bail::editor {

using ui::place;

team_editor::team_editor(editor_session& state, QWidget* parent)
    : modal_dialog(ui::close_policy::closable, parent), state_(state) {
    setObjectName("team_editor");
    setWindowTitle("Player Editor");
    ui::set_client_size(*this, 9060, 4110);
    setFont(ui::game_font(8));

    Label2 = ui::plain_label("Enter Team Name:", this);
    Label2->setObjectName("Label2");
    place(*Label2, 4050, 330, 1500, 300);
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    place(*Text1, 5550, 300, 3360, 360);
    guard_code_page(*Text1, "Team Name");

    // Four columns of five player buttons, numbered down each column.
    for (int k = 1; k <= squad_slots; ++k) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString("Command1_%1").arg(k));
        const int column = (k - 1) / 5, row = (k - 1) % 5;
        place(*button, 150 + column * 2190, 1050 + row * 450, 2100, 390);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, k] { Command1_Click(k); });
        Command1[k - 1] = button;
    }

    auto command = [this](const char* name, const char* caption, int left) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        place(*button, left, 3480, 2100, 450);
        return button;
    };
    Command2 = command("Command2", "New Player", 150);
    Command4 = command("Command4", "Create Team", 2340);
    Command5 = command("Command5", "Save Changes", 2340);
    Command6 = command("Command6", "Delete Team", 4530);
    Command3 = command("Command3", "Cancel", 6720);
    Command5->hide();
    Command6->setEnabled(false);

    Label1 = ui::plain_label(this);
    Label1->setObjectName("Label1");
    Label1->hide();

    connect(Command2, &QPushButton::clicked, this, &team_editor::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &team_editor::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &team_editor::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &team_editor::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &team_editor::Command6_Click);

    no_default_buttons(*this);
    Form_Load();
}

void team_editor::Form_Load() {
    Image1 = make_picture(*this, 150, 150);
    load_squad(state_);
    show_player_buttons();
    Text1->setText(shown(state_.cur_team.name));
}

void team_editor::set_team_number(int number) {
    team_number_ = number;
    Label1->setText(QString::number(number));
}

void team_editor::prepare_existing(int k) {
    set_team_number(k);
    Command4->hide();
    Command5->show();
    Command6->setEnabled(true);
}

void team_editor::prepare_new(int number) { set_team_number(number); }

void team_editor::show_player_buttons() {
    // A player without a name counts in the squad but gets no button.
    for (int k = 1; k <= squad_slots; ++k) {
        const std::string& name = state_.cur_team.players[k - 1].name;
        set_fitted_caption(*Command1[k - 1], button_caption(name));
        Command1[k - 1]->setVisible(k <= state_.squad_size && !name.empty());
    }
}

std::optional<std::string> team_editor::team_name() { return stored_text(this, Text1->text(), "Team Name"); }

void team_editor::Command1_Click(int k) {
    player_details window(state_);
    window.prepare_existing(k);
    ui::run_modal(window, this);
    show_player_buttons();
}

void team_editor::Command2_Click() {
    player_details window(state_);
    window.prepare_new();
    ui::run_modal(window, this);
    show_player_buttons();
}

void team_editor::Command4_Click() {
    auto name = team_name();
    if (!name) return;
    if (status s = create_team(state_, std::move(*name)); !s) {
        ui::show_message(this, QString::fromStdString(s.message()), error_title);
        return;
    }
    ui::show_message(this, "Team created successfully.", "Creating..");
    accept();
}

void team_editor::Command5_Click() {
    auto name = team_name();
    if (!name) return;
    if (status s = save_team(state_, team_number_, std::move(*name)); !s) {
        ui::show_message(this, QString::fromStdString(s.message()), error_title);
        return;
    }
    ui::show_message(this, "Changes saved successfully.", "Saving..");
    accept();
}

void team_editor::Command6_Click() {
    if (status s = delete_team(state_, team_number_); !s) {
        ui::show_message(this, QString::fromStdString(s.message()), error_title);
        return;
    }
    accept();
}

void team_editor::Command3_Click() {
    state_.cur_team = {};
    reject();
}

}  // namespace bail::editor
