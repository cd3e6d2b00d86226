/*
 * A modal window for one team: its name and up to squad_slots player buttons. The constructor
 * builds the controls, calls load_squad and then shows the player buttons and the team name from
 * session_.cur_team. prepare_existing or prepare_new records the team number, and prepare_existing
 * switches Create Team for Save Changes and enables Delete Team. A player button or New Player
 * opens player_details on the same session, which changes cur_team. The buttons are redrawn when
 * that window closes. Create, save and delete pass the checked team name and number to the
 * session, and close the window only on success.
 */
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

team_editor::team_editor(editor_session& session, QWidget* parent)
    : modal_dialog(ui::close_policy::close_box, parent), session_(session) {
    setObjectName("team_editor");
    setWindowTitle("Player Editor");
    ui::set_client_size(*this, 9060, 4110);
    setFont(ui::game_font(8));

    auto* team_name_label = ui::plain_label("Enter Team Name:", this);
    team_name_label->setObjectName("team_name_label");
    place(*team_name_label, 4050, 330, 1500, 300);
    team_name_edit_ = new QLineEdit(this);
    team_name_edit_->setObjectName("team_name_edit");
    place(*team_name_edit_, 5550, 300, 3360, 360);
    guard_code_page(*team_name_edit_, "Team Name");

    // Four columns of five player buttons, numbered down each column.
    for (int k = 1; k <= squad_slots; ++k) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString("player_button_%1").arg(k));
        // Buttons run down each column. For example, k = 7 is column 1, row 1, at left 2340 and
        // top 1500.
        const int column = (k - 1) / 5, row = (k - 1) % 5;
        place(*button, 150 + column * 2190, 1050 + row * 450, 2100, 390);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, k] { on_player(k); });
        player_buttons_[static_cast<std::size_t>(k - 1)] = button;
    }

    // Every command button is 2100 wide on the row at 3480. Create Team and Save Changes both sit
    // at 2340, so only one is shown at a time.
    auto command = [this](const char* name, const char* caption, int left, void (team_editor::*handler)()) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        place(*button, left, 3480, 2100, 450);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    command("new_player_button", "New Player", 150, &team_editor::on_new_player);
    create_team_button_ = command("create_team_button", "Create Team", 2340, &team_editor::on_create_team);
    save_changes_button_ = command("save_changes_button", "Save Changes", 2340, &team_editor::on_save_changes);
    delete_team_button_ = command("delete_team_button", "Delete Team", 4530, &team_editor::on_delete_team);
    command("cancel_button", "Cancel", 6720, &team_editor::on_cancel);
    save_changes_button_->hide();
    delete_team_button_->setEnabled(false);

    no_default_buttons(*this);
    make_picture(*this, 150, 150);
    // The squad must be loaded before the buttons and the name are shown, since both read
    // session_.cur_team and squad_size.
    load_squad(session_);
    show_player_buttons();
    team_name_edit_->setText(as_stored(session_.cur_team.name));
}

void team_editor::prepare_existing(int k) {
    team_number_ = k;
    create_team_button_->hide();
    save_changes_button_->show();
    delete_team_button_->setEnabled(true);
}

// A new team keeps Create Team showing and Delete Team disabled.
void team_editor::prepare_new(int number) { team_number_ = number; }

void team_editor::show_player_buttons() {
    // A player without a name counts in the squad but gets no button.
    for (int k = 1; k <= squad_slots; ++k) {
        const std::string& name = session_.cur_team.players[k - 1].name;
        QPushButton* button = player_buttons_[static_cast<std::size_t>(k - 1)];
        // Every slot gets a caption, including hidden ones beyond squad_size.
        set_fitted_caption(*button, ui::button_caption(name));
        button->setVisible(k <= session_.squad_size && !name.empty());
    }
}

// Gives nothing after stored_text refuses the name, and each caller then stops without a further
// message.
std::optional<std::string> team_editor::team_name() { return stored_text(this, team_name_edit_->text(), "Team Name"); }

void team_editor::on_player(int k) {
    player_details window(session_);
    window.prepare_existing(k);
    // The player window may add, change or delete players in cur_team, so the buttons are redrawn
    // once it closes.
    ui::run_modal(window, this);
    show_player_buttons();
}

void team_editor::on_new_player() {
    player_details window(session_);
    window.prepare_new();
    ui::run_modal(window, this);
    show_player_buttons();
}

void team_editor::on_create_team() {
    auto name = team_name();
    if (!name) return;
    if (status s = create_team(session_, std::move(*name)); !s) {
        ui::show_message(this, QString::fromStdString(s.message()), error_title);
        return;
    }
    ui::show_message(this, "Team created successfully.", "Creating..");
    accept();
}

void team_editor::on_save_changes() {
    auto name = team_name();
    if (!name) return;
    if (status s = save_team(session_, team_number_, std::move(*name)); !s) {
        ui::show_message(this, QString::fromStdString(s.message()), error_title);
        return;
    }
    ui::show_message(this, "Changes saved successfully.", "Saving..");
    accept();
}

void team_editor::on_delete_team() {
    if (status s = delete_team(session_, team_number_); !s) {
        ui::show_message(this, QString::fromStdString(s.message()), error_title);
        return;
    }
    accept();
}

void team_editor::on_cancel() {
    // Resets cur_team to a default team, so player changes made through player windows are dropped
    // from memory before the window closes.
    session_.cur_team = {};
    reject();
}

}  // namespace bail::editor
