/*
 * Builds the controls of a set-up window's side and count choices and reads them back. A side is a
 * team list with a frame beneath it holding "CPU" and "Human" radio buttons, with "CPU" ticked. A
 * count is a read-only box beside a vertical scroll bar whose value is minus the count, and the
 * bar rewrites the box on every change. captain() and count() answer from the buttons and the bar,
 * never from the box's text.
 */
#include "ui/tournaments/side_choice.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "ui/common/geometry.h"
#include "ui/common/text.h"

namespace bail::ui {

// The pair is {CPU ticked, Human ticked}; both buttons share the frame as parent, so Qt's
// auto-exclusive radio buttons keep one of them ticked.
tournaments::captaincy side_choice::captain() const { return {cpu_button->isChecked(), human_button->isChecked()}; }

side_choice make_side_choice(QWidget& window, const QString& name, const QString& frame_caption, int top) {
    side_choice side;
    side.team_list = new QComboBox(&window);
    side.team_list->setObjectName(name + "_team_list");
    place(*side.team_list, 120, top, 3375, 315);
    side.frame = new QGroupBox(frame_caption, &window);
    side.frame->setObjectName(name + "_side_frame");
    place(*side.frame, 120, top + 360, 3375, 615);
    side.cpu_button = new QRadioButton("CPU", side.frame);
    side.cpu_button->setObjectName(name + "_cpu_button");
    place(*side.cpu_button, 240, 270, 1095, 255);
    side.human_button = new QRadioButton("Human", side.frame);
    side.human_button->setObjectName(name + "_human_button");
    place(*side.human_button, 2040, 270, 1095, 255);
    side.cpu_button->setChecked(true);
    return side;
}

// The bar spans -max to -1, so a value of -3 reads as a count of 3, and the count always stays
// within 1 to max.
int count_choice::count() const { return -arrow->value(); }

count_choice make_count_choice(QWidget& window, const QString& name, const QString& caption, int top, int max) {
    QLabel* label = plain_label(caption, &window);
    label->setObjectName(name + "_caption");
    place(*label, 120, top + 60, 2280, 255);
    count_choice choice;
    choice.box = new QLineEdit("1", &window);
    choice.box->setObjectName(name + "_box");
    choice.box->setReadOnly(true);
    choice.box->setFocusPolicy(Qt::NoFocus);
    choice.box->setAlignment(Qt::AlignCenter);
    place(*choice.box, 2460, top, 600, 375);
    choice.arrow = new QScrollBar(Qt::Vertical, &window);
    choice.arrow->setObjectName(name + "_scroll");
    // A vertical bar's upper arrow lowers its value; with max 10 the bar spans -10 to -1, and
    // pressing up from -1 gives -2, a count of 2.
    choice.arrow->setRange(-max, -1);
    choice.arrow->setSingleStep(1);
    choice.arrow->setPageStep(1);
    choice.arrow->setValue(-1);
    place(*choice.arrow, 3060, top, 255, 375);
    // The box only displays the count: a value of -4 shows "4". The box is the connection's
    // context, so the connection ends when the box does.
    QObject::connect(choice.arrow, &QScrollBar::valueChanged, choice.box,
                     [box = choice.box](int value) { box->setText(QString::number(-value)); });
    return choice;
}

}  // namespace bail::ui
