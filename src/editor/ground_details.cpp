/*
 * A modal window for one ground: its name, home team, five ratings from 1 to 4 and start time. The
 * constructor builds every control and hides both the Save Changes and Create Ground buttons,
 * which sit in the same place. The caller must then call prepare_existing or prepare_new. Each
 * fills the home team list, records the ground number and whether the ground is new, and shows the
 * matching button. Save Changes and Create Ground read the fields through typed_ground and pass
 * the record to save_ground or create_ground. Delete passes the ground number to delete_ground.
 * Each of them closes the window with accept only when the session call succeeds.
 */
#include "editor/ground_details.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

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

// Used as the start time field's typing limit and again as the limit when prepare_existing shows a
// stored start time.
constexpr int start_time_limit = 4;  // digits a person may type
// Each rating's caption and the name its controls go by.
const char* const rating_captions[rating_count] = {"Spin", "Medium", "Fast", "Pitch", "Bounce"};
// Index i names row i of ratings_. The same spin, medium, fast, pitch, bounce order is used by the
// value arrays in prepare_existing and typed_ground, so all three must stay in step.
const char* const rating_names[rating_count] = {"spin", "medium", "fast", "pitch", "bounce"};

}  // namespace

ground_details::ground_details(editor_session& session, QWidget* parent)
    : modal_dialog(ui::close_policy::close_box, parent), session_(session) {
    setObjectName("ground_details");
    setWindowTitle("Ground Details");
    ui::set_client_size(*this, 5700, 5430);
    setFont(ui::game_font(8));

    // The caption is placed 45 below the row top, so a 300-high label lines up against the
    // 360-high field that starts at the same top.
    auto label = [this](const QString& name, const char* caption, int top, int width) {
        ui::named_label(*this, name, QString::fromLatin1(caption), 150, top + 45, width, 300);
    };
    auto text = [this](const QString& name, int left, int top, int width) {
        auto* t = new QLineEdit(this);
        t->setObjectName(name);
        place(*t, left, top, width, 360);
        return t;
    };

    label("name_label", "Name", 1050, 1650);
    name_edit_ = text("name_edit", 1800, 1050, 3750);
    guard_code_page(*name_edit_, "Name");

    label("home_team_label", "Home Team", 1500, 1650);
    home_team_list_ = new QComboBox(this);
    home_team_list_->setObjectName("home_team_list");
    // Because the list is not editable, a chosen entry is always one whose data holds a home
    // team's stored bytes.
    home_team_list_->setEditable(false);
    place(*home_team_list_, 1800, 1500, 3750, 360);

    for (int i = 0; i < rating_count; ++i) {
        // Rows are 450 apart: spin at 2010, bounce (i = 4) at 3810. The start time row at 4260
        // follows as the next slot.
        const int top = 2010 + i * 450;
        const QString name = QString::fromLatin1(rating_names[i]);
        label(name + "_label", rating_captions[i], top, 1650);
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(name + "_bar");
        // Setting the range first clamps the bar's default value up to 1. setValue(1) therefore
        // changes nothing and emits no signal, which is why the value field is given "1" directly
        // below.
        bar->setRange(1, 4);
        bar->setPageStep(1);
        bar->setValue(1);
        place(*bar, 1800, top + 30, 3000, 300);
        QLineEdit* value = text(name + "_value", 4950, top, 600);
        value->setText("1");
        value->setReadOnly(true);
        value->setAlignment(Qt::AlignCenter);
        // A rating is one digit, 1 to 4.
        value->setMaxLength(1);
        ratings_[static_cast<std::size_t>(i)] = {bar, value};
        // i is captured by value, so each bar updates only its own value field.
        connect(bar, &QScrollBar::valueChanged, this, [this, i] { on_rating_changed(i); });
    }

    label("start_time_label", "Start Time (in 24 hr. format)", 4260, 3300);
    start_time_edit_ = text("start_time_edit", 3600, 4260, 1050);
    start_time_edit_->setMaxLength(start_time_limit);

    // Every command button sits on the row at 4830. Save Changes and Create Ground share left 150
    // and width 1800, so the prepare methods show only one of them.
    auto command = [this](const char* name, const char* caption, int left, int width,
                          void (ground_details::*handler)()) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        place(*button, left, 4830, width, 450);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    save_changes_button_ = command("save_changes_button", "Save Changes", 150, 1800, &ground_details::on_save_changes);
    create_ground_button_ =
        command("create_ground_button", "Create Ground", 150, 1800, &ground_details::on_create_ground);
    command("delete_button", "Delete", 2040, 1650, &ground_details::on_delete);
    command("cancel_button", "Cancel", 3780, 1770, &ground_details::on_cancel);
    // Until prepare_existing or prepare_new runs, neither of these buttons is visible.
    save_changes_button_->hide();
    create_ground_button_->hide();

    no_default_buttons(*this);
    make_picture(*this, 150, 150);
}

// Rebuilds the list on each call, so entries left from an earlier preparation are cleared.
void ground_details::fill_home_teams() {
    home_team_list_->clear();
    // Each entry keeps the stored bytes of its name, so that the home team
    // written is exactly the team's key.
    for (const std::string& name : home_team_choices(session_))
        home_team_list_->addItem(shown(name), QByteArray::fromStdString(name));
    // Starts with no team chosen. typed_ground then leaves the home team empty, and
    // on_create_ground refuses to go on.
    home_team_list_->setCurrentIndex(-1);
}

// The list is filled before anything else, so that findData below can find the ground's home team.
// The fields are read from session_.cur_ground, which the caller must already have read.
void ground_details::prepare_existing(int g) {
    fill_home_teams();
    ground_number_ = g;
    new_ground_ = false;
    save_changes_button_->show();

    const ground_form form = to_form(session_.cur_ground);
    name_edit_->setText(as_stored(form.name));
    const int values[rating_count] = {form.spin, form.medium, form.fast, form.pitch, form.bounce};
    for (std::size_t i = 0; i < ratings_.size(); ++i) {
        ratings_[i].bar->setValue(values[i]);
        // The text is set as well as the bar, because setValue emits valueChanged only when the
        // value actually changes. A stored 1 on a bar already at 1 would otherwise leave the field
        // untouched.
        ratings_[i].value->setText(QString::number(values[i]));
    }
    show_in_field(*start_time_edit_, as_stored(form.start_time), start_time_limit);

    // A home team that is no longer listed (renamed, deleted, or beyond the
    // sixteenth team) is offered as it stands, so that saving keeps it.
    const QByteArray home = QByteArray::fromStdString(form.home_team);
    // findData matches the exact stored bytes held as item data, not the shown text.
    int index = home_team_list_->findData(home);
    if (index < 0) {
        home_team_list_->addItem(shown(form.home_team), home);
        // addItem appends, so the new entry is the last one.
        index = home_team_list_->count() - 1;
    }
    home_team_list_->setCurrentIndex(index);
    setWindowTitle(shown(form.name) + " - Ground Details");
}

// Fills no fields, so a new ground starts with the constructor's state: an empty name, every
// rating at 1, an empty start time and no home team chosen.
void ground_details::prepare_new(int number) {
    ground_number_ = number;
    new_ground_ = true;
    fill_home_teams();
    create_ground_button_->show();
}

void ground_details::on_rating_changed(int index) {
    const rating_row& rating = ratings_[static_cast<std::size_t>(index)];
    // The text always follows the bar's current value. For example, moving spin's bar from 1 to 3
    // sets spin_value to "3".
    rating.value->setText(QString::number(rating.bar->value()));
}

// The name is checked first. If stored_text refuses it, nothing else is read and no further
// message follows.
std::optional<db::ground_rec> ground_details::typed_ground() {
    ground_form form;
    auto name = stored_text(this, name_edit_->text(), "Name");
    if (!name) return std::nullopt;
    form.name = std::move(*name);
    // With no entry chosen, form.home_team keeps its default value.
    if (home_team_list_->currentIndex() >= 0)
        form.home_team = home_team_list_->currentData().toByteArray().toStdString();
    int* values[rating_count] = {&form.spin, &form.medium, &form.fast, &form.pitch, &form.bounce};
    for (std::size_t i = 0; i < ratings_.size(); ++i) *values[i] = ratings_[i].bar->value();
    // A start time that cannot be converted to the code page becomes "?", and from_form then
    // decides whether it is acceptable.
    form.start_time = ui::to_cp1252(start_time_edit_->text()).value_or("?");
    auto ground = from_form(form);
    // A failing conversion carries its own message, which is shown here. The caller gets nothing,
    // and the window stays open with the fields as typed.
    if (!ground) {
        ui::show_message(this, QString::fromStdString(ground.message()), error_title);
        return std::nullopt;
    }
    return std::move(*ground);
}

void ground_details::on_save_changes() {
    auto ground = typed_ground();
    if (!ground) return;
    // On failure the window stays open, so the person can correct the fields and try again.
    if (status s = save_ground(session_, ground_number_, *ground); !s) {
        ui::show_message(this, QString::fromStdString(s.message()), error_title);
        return;
    }
    accept();
}

void ground_details::on_create_ground() {
    // Checked before typed_ground, so a missing home team is reported alone, before any message
    // about the other fields.
    if (home_team_list_->currentIndex() < 0) {
        ui::show_message(this, no_home_team_text, error_title, ui::message_icon::none);
        return;
    }
    auto ground = typed_ground();
    if (!ground) return;
    // ground_number_ is the number given to prepare_new.
    if (status s = create_ground(session_, ground_number_, *ground); !s) {
        ui::show_message(this, QString::fromStdString(s.message()), error_title);
        return;
    }
    accept();
}

void ground_details::on_delete() {
    // A ground that has not been created yet is simply dropped.
    if (!new_ground_) {
        if (status s = delete_ground(session_, ground_number_); !s) {
            ui::show_message(this, QString::fromStdString(s.message()), error_title);
            return;
        }
    }
    // The window closes after a successful delete, and also straight away for a ground not yet
    // created.
    accept();
}

// Closes with reject and changes nothing in the session.
void ground_details::on_cancel() { reject(); }

}  // namespace bail::editor
