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

constexpr int start_time_limit = 4;  // digits a person may type
const char* const rating_captions[rating_count] = {"Spin", "Medium", "Fast", "Pitch", "Bounce"};

}  // namespace

ground_details::ground_details(editor_session& state, QWidget* parent)
    : modal_dialog(ui::close_policy::closable, parent), state_(state) {
    setObjectName("ground_details");
    setWindowTitle("Ground Details");
    ui::set_client_size(*this, 5700, 5430);
    setFont(ui::game_font(8));

    auto label = [this](int index, const char* caption, int top, int width) {
        auto* l = ui::plain_label(QString::fromLatin1(caption), this);
        l->setObjectName(QString("Label1_%1").arg(index));
        place(*l, 150, top + 45, width, 300);
        Label1[index] = l;
    };
    auto text = [this](int index, int left, int top, int width) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString("Text1_%1").arg(index));
        place(*t, left, top, width, 360);
        Text1[index] = t;
        return t;
    };

    label(0, "Name", 1050, 1650);
    text(0, 1800, 1050, 3750);
    guard_code_page(*Text1[0], "Name");

    Label2 = ui::plain_label("Home Team", this);
    Label2->setObjectName("Label2");
    place(*Label2, 150, 1545, 1650, 300);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setEditable(false);
    place(*Combo1, 1800, 1500, 3750, 360);

    for (int i = 0; i < rating_count; ++i) {
        const int top = 2010 + i * 450;
        label(i + 1, rating_captions[i], top, 1650);
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(QString("HScroll%1").arg(i + 1));
        bar->setRange(1, 4);
        bar->setPageStep(1);
        bar->setValue(1);
        place(*bar, 1800, top + 30, 3000, 300);
        HScroll[i] = bar;
        QLineEdit* shown_value = text(i + 1, 4950, top, 600);
        shown_value->setText("1");
        shown_value->setReadOnly(true);
        shown_value->setAlignment(Qt::AlignCenter);
        shown_value->setMaxLength(1);
        connect(bar, &QScrollBar::valueChanged, this, [this, i] { HScroll_Change(i); });
    }

    label(6, "Start Time (in 24 hr. format)", 4260, 3300);
    text(6, 3600, 4260, 1050)->setMaxLength(start_time_limit);

    Text2 = new QLineEdit(this);
    Text2->setObjectName("Text2");
    Text2->hide();

    auto command = [this](const char* name, const char* caption, int left, int width) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        place(*button, left, 4830, width, 450);
        return button;
    };
    Command1 = command("Command1", "Save Changes", 150, 1800);
    Command3 = command("Command3", "Create Ground", 150, 1800);
    Command4 = command("Command4", "Delete", 2040, 1650);
    Command2 = command("Command2", "Cancel", 3780, 1770);
    Command1->hide();
    Command3->hide();

    connect(Command1, &QPushButton::clicked, this, &ground_details::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ground_details::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &ground_details::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &ground_details::Command4_Click);

    no_default_buttons(*this);
    Form_Load();
}

void ground_details::Form_Load() { Image1 = make_picture(*this, 150, 150); }

void ground_details::fill_home_teams() {
    Combo1->clear();
    // Each entry keeps the stored bytes of its name, so that the home team
    // written is exactly the team's key.
    for (const std::string& name : home_team_choices(state_))
        Combo1->addItem(shown(name), QByteArray::fromStdString(name));
    Combo1->setCurrentIndex(-1);
}

void ground_details::set_ground_number(int g) {
    ground_number_ = g;
    Text2->setText(QString::number(g));
}

void ground_details::prepare_existing(int g) {
    fill_home_teams();
    set_ground_number(g);
    new_ground_ = false;
    Command1->show();

    const ground_form form = to_form(state_.cur_ground);
    Text1[0]->setText(shown(form.name));
    const int ratings[rating_count] = {form.spin, form.medium, form.fast, form.pitch, form.bounce};
    for (int i = 0; i < rating_count; ++i) {
        HScroll[i]->setValue(ratings[i]);
        Text1[i + 1]->setText(QString::number(ratings[i]));
    }
    show_in_field(*Text1[6], shown(form.start_time), start_time_limit);

    // A home team that is no longer listed (renamed, deleted, or beyond the
    // sixteenth team) is offered as it stands, so that saving keeps it.
    const QByteArray home = QByteArray::fromStdString(form.home_team);
    int index = Combo1->findData(home);
    if (index < 0) {
        Combo1->addItem(shown(form.home_team), home);
        index = Combo1->count() - 1;
    }
    Combo1->setCurrentIndex(index);
    setWindowTitle(shown(form.name) + " - Ground Details");
}

void ground_details::prepare_new(int number) {
    set_ground_number(number);
    new_ground_ = true;
    fill_home_teams();
    Command3->show();
}

void ground_details::HScroll_Change(int index) { Text1[index + 1]->setText(QString::number(HScroll[index]->value())); }

std::optional<db::ground_rec> ground_details::typed_ground() {
    ground_form form;
    auto name = stored_text(this, Text1[0]->text(), "Name");
    if (!name) return std::nullopt;
    form.name = std::move(*name);
    if (Combo1->currentIndex() >= 0) form.home_team = Combo1->currentData().toByteArray().toStdString();
    int* ratings[rating_count] = {&form.spin, &form.medium, &form.fast, &form.pitch, &form.bounce};
    for (int i = 0; i < rating_count; ++i) *ratings[i] = Text1[i + 1]->text().toInt();
    form.start_time = ui::to_cp1252(Text1[6]->text()).value_or("?");
    auto ground = from_form(form);
    if (!ground) {
        ui::show_message(this, QString::fromStdString(ground.message()), error_title);
        return std::nullopt;
    }
    return std::move(*ground);
}

void ground_details::Command1_Click() {
    auto ground = typed_ground();
    if (!ground) return;
    if (status s = save_ground(state_, ground_number_, *ground); !s) {
        ui::show_message(this, QString::fromStdString(s.message()), error_title);
        return;
    }
    accept();
}

void ground_details::Command3_Click() {
    if (Combo1->currentIndex() < 0) {
        ui::show_message(this, no_home_team_text, error_title, ui::message_icon::none);
        return;
    }
    auto ground = typed_ground();
    if (!ground) return;
    if (status s = create_ground(state_, ground_number_, *ground); !s) {
        ui::show_message(this, QString::fromStdString(s.message()), error_title);
        return;
    }
    accept();
}

void ground_details::Command4_Click() {
    // A ground that has not been created yet is simply dropped.
    if (!new_ground_) {
        if (status s = delete_ground(state_, ground_number_); !s) {
            ui::show_message(this, QString::fromStdString(s.message()), error_title);
            return;
        }
    }
    accept();
}

void ground_details::Command2_Click() { reject(); }

}  // namespace bail::editor
