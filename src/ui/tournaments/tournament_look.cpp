/*
 * Gives the tournament windows a shared look: bold fonts, sunken separator lines, coloured labels
 * and a painted background, plus the writer of one points-table line and the text refusing a home
 * team without grounds. Every colour is set by copying the widget's palette, changing one role and
 * setting the palette back, so the other roles keep what the widget inherited.
 */
#include "ui/tournaments/tournament_look.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>

#include "core/util/number_text.h"
#include "ui/common/artwork.h"
#include "ui/common/text.h"

namespace bail::ui {

QFont label_font() { return game_font(8.25, true); }
QFont button_font() { return game_font(9, true); }

QFrame* make_line(QWidget& parent, const QString& name) {
    auto* line = new QFrame(&parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

void set_text_colour(QLabel& label, const QColor& colour) {
    QPalette p = label.palette();
    p.setColor(QPalette::WindowText, colour);
    label.setPalette(p);
}

QLabel* make_label(QWidget& parent, const QString& name, const QString& text, const QColor& colour,
                   Qt::Alignment align) {
    auto* label = plain_label(text, &parent);
    label->setObjectName(name);
    label->setAlignment(align);
    set_text_colour(*label, colour);
    return label;
}

// The Button role is set too, so the window's buttons take the same colour. Without
// autoFillBackground, a widget that is not a top-level window does not paint its Window role.
void set_background(QWidget& window, const QColor& colour) {
    QPalette p = window.palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    window.setPalette(p);
    window.setAutoFillBackground(true);
}

// Every label of `line` is written, the team label included, so a heading line without a team
// label cannot be passed here. Counts go through number_text and the net run rate through
// nrr_text.
void show_table_row(const table_line& line, const tournaments::table_row& row) {
    line.team->setText(from_cp1252(row.team));
    line.played->setText(QString::fromStdString(number_text(row.played)));
    line.won->setText(QString::fromStdString(number_text(row.won)));
    line.lost->setText(QString::fromStdString(number_text(row.lost)));
    line.tied->setText(QString::fromStdString(number_text(row.tied)));
    line.points->setText(QString::fromStdString(number_text(row.pts)));
    line.net_run_rate->setText(QString::fromStdString(tournaments::nrr_text(row.nrr)));
}

// The home team's name is put in as given.
std::string no_grounds_message(const std::string& home) {
    return "There are no grounds of " + home + " in the current database.";
}

}  // namespace bail::ui
