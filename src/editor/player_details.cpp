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

constexpr int name_limit = 20;   // characters a person may type for a name
constexpr int number_limit = 5;  // and for each number

// A number field's text as stored; a character outside the code page
// cannot be part of a number, so it simply fails the number check.
std::string number_field(const QLineEdit& edit) { return ui::to_cp1252(edit.text()).value_or("?"); }

}  // namespace

player_details::player_details(editor_session& state, QWidget* parent)
    : modal_dialog(ui::close_policy::closable, parent), state_(state) {
    setObjectName("player_details");
    setWindowTitle("Player Details");
    ui::set_client_size(*this, 8550, 4110);
    setFont(ui::game_font(8));

    auto label = [this](const char* name, const char* caption, int left, int top, int width) {
        auto* l = ui::plain_label(QString::fromLatin1(caption), this);
        l->setObjectName(QString::fromLatin1(name));
        place(*l, left, top + 45, width, 300);
        return l;
    };
    auto text = [this](const char* name, int left, int top, int width, int max_length) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setMaxLength(max_length);
        place(*t, left, top, width, 360);
        return t;
    };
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
    Label1 = label("Label1", "Player Name", 150, 1050, 1800);
    Text1 = text("Text1", 1950, 1050, 2400, name_limit);
    Label2 = label("Label2", "Batting Average", 150, 1500, 1800);
    Text2 = text("Text2", 1950, 1500, 1050, number_limit);
    Label3 = label("Label3", "Batting Type", 150, 1950, 1800);
    Combo1 = list("Combo1",
                  {"RH Opener", "LH Opener", "RH Middle Order", "LH Middle Order", "RH Lower Order", "LH Lower Order"},
                  1950, 1950, 2400);
    Label4 = label("Label4", "Bowler Type", 150, 2400, 1800);
    Combo2 = list("Combo2", {"Fast Bowler", "Spinner", "Medium Pacer"}, 1950, 2400, 2400);
    Label7 = label("Label7", "Morale", 150, 2850, 1800);
    Combo3 = list("Combo3", {"V.Good", "Bad", "Okay"}, 1950, 2850, 2400);

    // Right column: the bowling figures, the gloves and the number.
    Label5 = label("Label5_0", "Bowler Strike Rate", 4650, 1050, 2100);
    Text3 = text("Text3", 6750, 1050, 1650, number_limit);
    Label6 = label("Label6", "Bowler Runs/Over", 4650, 1500, 2100);
    Text4 = text("Text4", 6750, 1500, 1650, number_limit);
    Label8 = label("Label8", "Wicket Keeper", 4650, 1950, 2100);
    Combo4 = list("Combo4", {"True", "False"}, 6750, 1950, 1650);
    Label9 = label("Label9", "Player No.", 4650, 2400, 2100);
    Text5 = text("Text5", 6750, 2400, 1650, 5);
    Text5->setReadOnly(true);

    guard_code_page(*Text1, "Player Name");
    guard_code_page(*Combo1, "Batting Type");
    guard_code_page(*Combo2, "Bowler Type");
    guard_code_page(*Combo3, "Morale");
    guard_code_page(*Combo4, "Wicket Keeper");

    auto command = [this](const char* name, const char* caption, int left, int width) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        place(*button, left, 3480, width, 450);
        return button;
    };
    Command1 = command("Command1", "Create Player", 150, 1950);
    Command4 = command("Command4", "Save Changes", 150, 1950);
    Command3 = command("Command3", "Delete Player", 2250, 1950);
    Command6 = command("Command6", "<-------", 4350, 1000);
    Command5 = command("Command5", "------>", 5400, 1000);
    Command2 = command("Command2", "Cancel", 6600, 1800);
    Command4->hide();
    Command3->setEnabled(false);
    Command5->setEnabled(false);
    Command6->setEnabled(false);

    connect(Command1, &QPushButton::clicked, this, &player_details::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &player_details::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &player_details::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &player_details::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &player_details::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &player_details::Command6_Click);

    no_default_buttons(*this);
    Form_Load();
}

void player_details::Form_Load() { Image1 = make_picture(*this, 150, 150); }

void player_details::set_player_number(int k) {
    player_number_ = k;
    Text5->setText(QString::number(k));
}

void player_details::prepare_new() { set_player_number(state_.squad_size + 1); }

void player_details::prepare_existing(int k) {
    show_player(k);
    Command5->setEnabled(true);
    Command6->setEnabled(true);
    Command2->setText("OK");
}

void player_details::show_player(int k) {
    const player_form form = to_form(state_.cur_team.players[static_cast<std::size_t>(k - 1)]);
    setWindowTitle("Statistics of " + shown(form.name));
    show_in_field(*Text1, shown(form.name), name_limit);
    show_in_field(*Text2, shown(form.bat_avg), number_limit);
    Combo1->setCurrentText(shown(form.bat_type));
    Combo2->setCurrentText(shown(form.bowl_type));
    show_in_field(*Text4, shown(form.bowl_rpo), number_limit);
    show_in_field(*Text3, shown(form.bowl_sr), number_limit);
    Combo3->setCurrentText(shown(form.morale));
    Combo4->setCurrentText(shown(form.keeper));
    set_player_number(k);
    Command1->hide();
    Command4->show();
    Command3->setEnabled(true);
}

std::optional<db::player_rec> player_details::typed_player() {
    player_form form;
    const auto text = [this](const QString& typed, const QString& field, std::string& into) {
        auto bytes = stored_text(this, typed, field);
        if (bytes) into = std::move(*bytes);
        return bytes.has_value();
    };
    if (!text(Text1->text(), "Player Name", form.name) || !text(Combo1->currentText(), "Batting Type", form.bat_type) ||
        !text(Combo2->currentText(), "Bowler Type", form.bowl_type) ||
        !text(Combo3->currentText(), "Morale", form.morale) || !text(Combo4->currentText(), "Wicket Keeper", form.keeper))
        return std::nullopt;
    form.bat_avg = number_field(*Text2);
    form.bowl_sr = number_field(*Text3);
    form.bowl_rpo = number_field(*Text4);
    auto player = from_form(form);
    if (!player) {
        ui::show_message(this, QString::fromStdString(player.message()), error_title);
        return std::nullopt;
    }
    return std::move(*player);
}

void player_details::Command1_Click() {
    if (squad_full(state_)) {
        ui::show_message(this, squad_full_text, error_title);
        reject();
        return;
    }
    auto player = typed_player();
    if (!player) return;
    if (status s = create_player(state_, std::move(*player)); !s) {
        ui::show_message(this, QString::fromStdString(s.message()), error_title);
        return;
    }
    accept();
}

void player_details::Command4_Click() {
    auto player = typed_player();
    if (!player) return;
    if (status s = save_player(state_, player_number_, std::move(*player)); !s) {
        ui::show_message(this, QString::fromStdString(s.message()), error_title);
        return;
    }
    ui::show_message(this, "Changes saved successfully", "Saving..");
}

void player_details::Command3_Click() {
    delete_player(state_, player_number_);
    accept();
}

void player_details::Command5_Click() {
    if (player_number_ < state_.squad_size) show_player(player_number_ + 1);
}

void player_details::Command6_Click() {
    if (player_number_ > 1) show_player(player_number_ - 1);
}

void player_details::Command2_Click() { reject(); }

}  // namespace bail::editor
