#include "ui/play/aggression_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "core/engine/dialog_texts.h"
#include "core/util/number_text.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/play/match_screen.h"
#include "ui/common/text.h"

namespace bail::ui {
namespace {

QLabel* make_label(QWidget& parent, int index, const QString& text, int left, int top, int width, int height) {
    auto* l = plain_label(text, &parent);
    l->setObjectName(QString("Label1_%1").arg(index));
    place(*l, left, top, width, height);
    return l;
}

}  // namespace

aggression_dialog::aggression_dialog(const engine::match_state& state, const QString& abbreviation, QWidget* parent)
    : modal_dialog(close_policy::closable, parent) {
    setObjectName("aggression_dialog");
    setWindowTitle("Aggression");
    set_client_size(*this, 4335, 3600);
    setFont(game_font(8.25));

    Label1[0] = make_label(*this, 0, "", 120, 120, 3135, 300);
    Label1[0]->setFont(game_font(9, true));
    Label1[0]->setAlignment(Qt::AlignCenter);
    Label1[0]->setStyleSheet("background: rgb(0, 80, 40); color: white;");

    const int caption_left = 240, value_left = 1440, step = 300, top = 600;
    Label1[1] = make_label(*this, 1, "Runs", caption_left, top, 1095, 255);
    Label1[2] = make_label(*this, 2, "Balls", caption_left, top + step, 1095, 255);
    Label1[5] = make_label(*this, 5, "SR", caption_left, top + 2 * step, 1095, 255);
    Label1[3] = make_label(*this, 3, "Settled  :", caption_left, top + 3 * step, 1095, 255);
    for (int i : {1, 2, 5, 3}) Label1[i]->setFont(game_font(8.25, true));
    Label1[6] = make_label(*this, 6, "", value_left, top, 1095, 255);
    Label1[7] = make_label(*this, 7, "", value_left, top + step, 1095, 255);
    Label1[8] = make_label(*this, 8, "", value_left, top + 2 * step, 1095, 255);
    Label1[9] = make_label(*this, 9, "", value_left, top + 3 * step, 1095, 255);
    Label1[9]->hide();
    for (int i : {6, 7, 8, 9}) Label1[i]->setStyleSheet("color: rgb(0, 0, 160);");

    // The settled bar lies on a track as wide as a fully set batsman's bar.
    auto* track = new QFrame(this);
    track->setObjectName("settled_track");
    track->setStyleSheet("background: rgb(225, 225, 225);");
    place(*track, value_left, top + 3 * step + 60, 915, 135);
    Picture1_0 = new QFrame(this);
    Picture1_0->setObjectName("Picture1_0");
    Picture1_0->setStyleSheet("background: rgb(0, 150, 60);");
    place(*Picture1_0, value_left, top + 3 * step + 60, 0, 135);
    Picture1_0->hide();

    Label1[4] = make_label(*this, 4, "", 120, 1920, 3135, 495);
    Label1[4]->setWordWrap(true);
    Label1[4]->setStyleSheet("color: rgb(128, 0, 0);");

    Label1[10] = make_label(*this, 10, "Def.", 3480, 180, 735, 255);
    Label1[11] = make_label(*this, 11, "Agg.", 3480, 2220, 735, 255);
    for (int i : {10, 11}) Label1[i]->setAlignment(Qt::AlignHCenter);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setRange(1, 5);
    VScroll1->setPageStep(1);
    VScroll1->setValue(1);
    place(*VScroll1, 3720, 450, 255, 1740);

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->hide();

    make_banner(*this, 120, 2550);
    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton("OK", this);
    Command2->setObjectName("Command2");
    for (auto* b : {Command1, Command2}) place(*b, 3000, 2910, 1095, 375);
    Command2->hide();
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &aggression_dialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &aggression_dialog::Command2_Click);

    Label1[4]->setText(label_text(engine::aggression_innings_line(state, abbreviation.toStdString())));
}

void aggression_dialog::prepare_batsman(const engine::match_state& state, int slot, int level) {
    const int lo = std::min(state.striker, state.non_striker);
    const int hi = std::max(state.striker, state.non_striker);
    const int position = slot == 0 ? lo : hi;
    if (!engine::batting_card::in_range(position)) return;
    const engine::batting_entry& e = state.bat_card[position];
    Label1[0]->setText(label_text(" " + e.name + " "));
    Label1[6]->setText(number_label(e.runs));
    Label1[7]->setText(number_label(e.balls));
    Label1[8]->setText(QString::fromStdString(engine::aggression_strike_rate_text(e)));
    const float settled = state.settled_value[slot == 0 ? 0 : 1];
    Picture1_0->resize(px(static_cast<int>(std::lround(settled))), Picture1_0->height());
    Picture1_0->setVisible(true);
    VScroll1->setValue(level);
    Text1->setText(number_label(slot));
    for_bowler_ = false;
}

void aggression_dialog::prepare_bowler(const engine::match_state& state, int slot, int level) {
    const int number = slot == 0 ? state.bowler : state.next_bowler;
    if (!engine::bowling_card::in_range(number)) return;
    const engine::bowling_entry& e = state.bowl_card[number];
    Label1[0]->setText(label_text(" " + e.name + " "));
    Label1[6]->setText(QString::fromStdString(overs_text(e.balls)));
    Label1[7]->setText(number_label(e.maidens));
    Label1[8]->setText(number_label(e.runs));
    Label1[9]->setText(number_label(e.wickets));
    VScroll1->setValue(level);
    Label1[1]->setText("Overs");
    Label1[2]->setText("Mdns");
    Label1[5]->setText("Runs");
    Label1[3]->setText("Wkts");
    Picture1_0->hide();
    findChild<QFrame*>("settled_track")->hide();
    Label1[9]->show();
    Command2->show();
    Command2->setDefault(true);
    Command1->hide();
    Text1->setText(number_label(slot));
    for_bowler_ = true;
}

int aggression_dialog::level() const { return VScroll1->value(); }

int aggression_dialog::slot() const { return Text1->text().toInt(); }

void aggression_dialog::Command1_Click() { accept(); }

void aggression_dialog::Command2_Click() { accept(); }

}  // namespace bail::ui
