#include "ui/play/batsman_details.h"

#include <QLabel>
#include <QPushButton>

#include <array>
#include <utility>

#include "core/engine/dialog_texts.h"
#include "core/util/number_text.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/text.h"
#include "ui/play/match_screen.h"

namespace bail::ui {
namespace {

QLabel* caption(QWidget& parent, const char* name, const QString& text, int left, int top) {
    auto* l = plain_label(text, &parent);
    l->setObjectName(name);
    l->setFont(game_font(8.25, true));
    place(*l, left, top, 1215, 255);
    return l;
}

QLabel* value(QWidget& parent, const char* name, int left, int top) {
    auto* l = plain_label(&parent);
    l->setObjectName(name);
    l->setFont(game_font(8.25));
    l->setStyleSheet("color: rgb(0, 0, 160);");
    place(*l, left, top, 855, 255);
    return l;
}

}  // namespace

batsman_details::batsman_details(QWidget* parent) : modal_dialog(close_policy::closable, parent) {
    setObjectName("batsman_details");
    setWindowTitle("Batsman Details");
    set_client_size(*this, 4680, 3585);
    setFont(game_font(8.25));

    Label1 = plain_label(this);
    Label1->setObjectName("Label1");
    Label1->setFont(game_font(9, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setStyleSheet("color: rgb(128, 0, 0);");
    place(*Label1, 120, 90, 4440, 495);

    // Left column: the kinds of ball; right column: runs, balls, rate.
    const int top = 720, step = 300;
    caption(*this, "Label2", "Dots", 240, top);
    caption(*this, "Label3", "Singles", 240, top + step);
    caption(*this, "Label4", "Twos", 240, top + 2 * step);
    caption(*this, "Label5", "Threes", 240, top + 3 * step);
    caption(*this, "Label6", "Fours", 240, top + 4 * step);
    caption(*this, "Label7", "Sixes", 240, top + 5 * step);
    Label10 = value(*this, "Label10", 1440, top);
    Label11 = value(*this, "Label11", 1440, top + step);
    Label12 = value(*this, "Label12", 1440, top + 2 * step);
    Label13 = value(*this, "Label13", 1440, top + 3 * step);
    Label16 = value(*this, "Label16", 1440, top + 4 * step);
    Label17 = value(*this, "Label17", 1440, top + 5 * step);

    caption(*this, "Label15", "Runs", 2520, top);
    caption(*this, "Label14", "Balls Faced", 2520, top + step);
    caption(*this, "Label20", "Strike Rate ", 2520, top + 2 * step);
    Label8 = value(*this, "Label8", 3720, top);
    Label9 = value(*this, "Label9", 3720, top + step);
    Label21 = value(*this, "Label21", 3720, top + 2 * step);

    make_banner(*this, 120, 2640);
    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    place(*Command1, 3360, 2880, 1095, 375);
    connect(Command1, &QPushButton::clicked, this, &batsman_details::Command1_Click);
}

void batsman_details::fill(const engine::batting_entry& e, const QString& line) {
    Label1->setText(line);
    Label10->setText(number_label(e.dots));
    Label11->setText(number_label(e.singles));
    Label12->setText(number_label(e.twos));
    Label13->setText(number_label(e.threes));
    Label16->setText(number_label(e.fours));
    Label17->setText(number_label(e.sixes));
    Label8->setText(number_label(e.runs));
    Label9->setText(number_label(e.balls));
    Label21->setText(e.balls > 0 ? QString::fromStdString(engine::strike_rate_text(e.runs, e.balls)) : QString());
}

void batsman_details::fill(const engine::batsman_details_texts& t) {
    Label1->setText(label_text(t.line));
    const std::array<std::pair<QLabel*, const std::string*>, 9> values{{{Label10, &t.dots},
                                                                         {Label11, &t.singles},
                                                                         {Label12, &t.twos},
                                                                         {Label13, &t.threes},
                                                                         {Label16, &t.fours},
                                                                         {Label17, &t.sixes},
                                                                         {Label8, &t.runs},
                                                                         {Label9, &t.balls},
                                                                         {Label21, &t.strike_rate}}};
    for (const auto& [label, text] : values) label->setText(label_text(*text));
}

void batsman_details::Command1_Click() { accept(); }

}  // namespace bail::ui
