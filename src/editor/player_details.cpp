/*
 * A modal window for one player of session_.cur_team. The constructor builds the text fields, the
 * editable lists and the buttons, with Save Changes hidden and Delete and both arrows disabled.
 * prepare_new sets up a new player; prepare_existing shows a player through show_player and turns
 * on the arrows. show_player refills every field from the squad and switches the buttons to
 * editing mode. typed_player gathers the fields into a player_form and converts it with from_form.
 * Create then hands the record to create_player and closes, while Save Changes hands it to
 * save_player and stays open. Delete calls delete_player and closes.
 */
#include "editor/player_details.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/buttons.h"
#include "editor/picture.h"
#include "editor/text_fields.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"

namespace bail::editor {

using ui::place;

namespace {

// Each limit is used both as the field's typing limit and in show_in_field when a stored value is
// shown.
constexpr int name_limit = 20;   // characters a person may type for a name
constexpr int number_limit = 5;  // and for each number

// A number field's text as stored; a character outside the code page
// cannot be part of a number, so it simply fails the number check.
std::string number_field(const QLineEdit& edit) { return ui::to_cp1252(edit.text()).value_or("?"); }

}  // namespace

player_details::player_details(editor_session& session, QWidget* parent)
    : modal_dialog(ui::close_policy::close_box, parent), session_(session) {
    setObjectName("player_details");
    setWindowTitle("Player Details");
    ui::set_client_size(*this, 8550, 4110);
    setFont(ui::game_font(8));

    auto label = [this](const char* name, const char* caption, int left, int top, int width) {
        // Like the ground window, the caption sits 45 below the row top so it lines up with the
        // 360-high field.
        return ui::named_label(*this, QString::fromLatin1(name), QString::fromLatin1(caption), left, top + 45, width,
                               300);
    };
    auto text = [this](const char* name, int left, int top, int width, int max_length) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setMaxLength(max_length);
        place(*t, left, top, width, 360);
        return t;
    };
    // The lists are editable, so a value that is not offered can still be typed. NoInsert keeps
    // typed values out of the list. Index 0 starts a new player on the first entry.
    auto list = [this](const char* name, QStringList entries, int left, int top, int width) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);  // a typed text is stored exactly as typed
        c->addItems(entries);
        c->setCurrentIndex(0);
        place(*c, left, top, width, 360);
        return c;
    };

    // Left column: who he is and how he plays.
    label("name_label", "Player Name", 150, 1050, 1800);
    name_edit_ = text("name_edit", 1950, 1050, 2400, name_limit);
    label("bat_avg_label", "Batting Average", 150, 1500, 1800);
    bat_avg_edit_ = text("bat_avg_edit", 1950, 1500, 1050, number_limit);
    label("bat_type_label", "Batting Type", 150, 1950, 1800);
    bat_type_list_ = list(
        "bat_type_list",
        {"RH Opener", "LH Opener", "RH Middle Order", "LH Middle Order", "RH Lower Order", "LH Lower Order"}, 1950,
        1950, 2400);
    label("bowl_type_label", "Bowler Type", 150, 2400, 1800);
    bowl_type_list_ = list("bowl_type_list", {"Fast Bowler", "Spinner", "Medium Pacer"}, 1950, 2400, 2400);
    label("morale_label", "Morale", 150, 2850, 1800);
    morale_list_ = list("morale_list", {"V.Good", "Bad", "Okay"}, 1950, 2850, 2400);

    // Right column: the bowling figures, the gloves and the number.
    label("bowl_sr_label", "Bowler Strike Rate", 4650, 1050, 2100);
    bowl_sr_edit_ = text("bowl_sr_edit", 6750, 1050, 1650, number_limit);
    label("bowl_rpo_label", "Bowler Runs/Over", 4650, 1500, 2100);
    bowl_rpo_edit_ = text("bowl_rpo_edit", 6750, 1500, 1650, number_limit);
    label("keeper_label", "Wicket Keeper", 4650, 1950, 2100);
    keeper_list_ = list("keeper_list", {"True", "False"}, 6750, 1950, 1650);
    label("player_number_label", "Player No.", 4650, 2400, 2100);
    // The field is read-only; only set_player_number writes to it.
    player_number_edit_ = text("player_number_edit", 6750, 2400, 1650, 5);
    player_number_edit_->setReadOnly(true);

    guard_code_page(*name_edit_, "Player Name");
    guard_code_page(*bat_type_list_, "Batting Type");
    guard_code_page(*bowl_type_list_, "Bowler Type");
    guard_code_page(*morale_list_, "Morale");
    guard_code_page(*keeper_list_, "Wicket Keeper");

    auto command = [this](const char* name, const char* caption, int left, int width,
                          void (player_details::*handler)()) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        place(*button, left, 3480, width, 450);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    // Create Player and Save Changes share left 150 and width 1950; show_player hides the first
    // and shows the second.
    create_player_button_ =
        command("create_player_button", "Create Player", 150, 1950, &player_details::on_create_player);
    save_changes_button_ = command("save_changes_button", "Save Changes", 150, 1950, &player_details::on_save_changes);
    delete_player_button_ =
        command("delete_player_button", "Delete Player", 2250, 1950, &player_details::on_delete_player);
    previous_player_button_ =
        command("previous_player_button", "<-------", 4350, 1000, &player_details::on_previous_player);
    next_player_button_ = command("next_player_button", "------>", 5400, 1000, &player_details::on_next_player);
    close_button_ = command("close_button", "Cancel", 6600, 1800, &player_details::on_close);
    save_changes_button_->hide();
    // A new player cannot be deleted or stepped from until show_player runs.
    delete_player_button_->setEnabled(false);
    next_player_button_->setEnabled(false);
    previous_player_button_->setEnabled(false);

    no_default_buttons(*this);
    make_picture(*this, 150, 150);
}

// Keeps player_number_ and the shown number in step.
void player_details::set_player_number(int k) {
    player_number_ = k;
    player_number_edit_->setText(QString::number(k));
}

// One past the squad's size; for example, a squad of 11 gives player 12.
void player_details::prepare_new() { set_player_number(session_.squad_size + 1); }

// The arrows stay enabled from now on. Close is relabelled "OK" but still calls on_close.
void player_details::prepare_existing(int k) {
    show_player(k);
    next_player_button_->setEnabled(true);
    previous_player_button_->setEnabled(true);
    close_button_->setText("OK");
}

void player_details::show_player(int k) {
    // k is 1-based and must lie within the team's players.
    const player_form form = to_form(session_.cur_team.players[static_cast<std::size_t>(k - 1)]);
    setWindowTitle("Statistics of " + shown(form.name));
    show_in_field(*name_edit_, as_stored(form.name), name_limit);
    show_in_field(*bat_avg_edit_, as_stored(form.bat_avg), number_limit);
    // On an editable list, setCurrentText sets the edit text, so a stored value missing from the
    // list is still shown.
    bat_type_list_->setCurrentText(as_stored(form.bat_type));
    bowl_type_list_->setCurrentText(as_stored(form.bowl_type));
    show_in_field(*bowl_rpo_edit_, as_stored(form.bowl_rpo), number_limit);
    show_in_field(*bowl_sr_edit_, as_stored(form.bowl_sr), number_limit);
    morale_list_->setCurrentText(as_stored(form.morale));
    keeper_list_->setCurrentText(as_stored(form.keeper));
    set_player_number(k);
    create_player_button_->hide();
    save_changes_button_->show();
    delete_player_button_->setEnabled(true);
}

std::optional<db::player_rec> player_details::typed_player() {
    player_form form;
    // Stores the converted bytes only on success, and returns whether the conversion worked.
    const auto text = [this](const QString& typed, const QString& field, std::string& into) {
        auto bytes = stored_text(this, typed, field);
        if (bytes) into = std::move(*bytes);
        return bytes.has_value();
    };
    // The || stops at the first refused field, so at most one message is shown, in field order.
    if (!text(name_edit_->text(), "Player Name", form.name) ||
        !text(bat_type_list_->currentText(), "Batting Type", form.bat_type) ||
        !text(bowl_type_list_->currentText(), "Bowler Type", form.bowl_type) ||
        !text(morale_list_->currentText(), "Morale", form.morale) ||
        !text(keeper_list_->currentText(), "Wicket Keeper", form.keeper))
        return std::nullopt;
    // These are never refused here; from_form checks them.
    form.bat_avg = number_field(*bat_avg_edit_);
    form.bowl_sr = number_field(*bowl_sr_edit_);
    form.bowl_rpo = number_field(*bowl_rpo_edit_);
    auto player = from_form(form);
    if (!player) {
        ui::show_message(this, QString::fromStdString(player.message()), error_title);
        return std::nullopt;
    }
    return std::move(*player);
}

void player_details::on_create_player() {
    // Checked before the fields are read. A full squad shows the message and closes the window
    // with reject, dropping what was typed.
    if (squad_full(session_)) {
        ui::show_message(this, squad_full_text, error_title);
        reject();
        return;
    }
    auto player = typed_player();
    if (!player) return;
    if (status s = create_player(session_, std::move(*player)); !s) {
        ui::show_message(this, QString::fromStdString(s.message()), error_title);
        return;
    }
    accept();
}

void player_details::on_save_changes() {
    auto player = typed_player();
    if (!player) return;
    if (status s = save_player(session_, player_number_, std::move(*player)); !s) {
        ui::show_message(this, QString::fromStdString(s.message()), error_title);
        return;
    }
    // On success the window stays open, so the arrows can still step to other players.
    ui::show_message(this, "Changes saved successfully", "Saving..");
}

void player_details::on_delete_player() {
    // The result of delete_player is not checked, and the window closes either way.
    delete_player(session_, player_number_);
    accept();
}

void player_details::on_next_player() {
    // At the last player (player_number_ equal to squad_size) nothing happens; the same holds at
    // player 1 for the previous arrow.
    if (player_number_ < session_.squad_size) show_player(player_number_ + 1);
}

void player_details::on_previous_player() {
    if (player_number_ > 1) show_player(player_number_ - 1);
}

// Closes with reject for both "Cancel" and "OK".
void player_details::on_close() { reject(); }

}  // namespace bail::editor
