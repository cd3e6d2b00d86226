#include "ui/tournaments/tournament_look.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>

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

void set_background(QWidget& window, const QColor& colour) {
    QPalette p = window.palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    window.setPalette(p);
    window.setAutoFillBackground(true);
}

std::string no_grounds_message(const std::string& home) {
    return "There are no grounds of " + home + " in the current database.";
}

}  // namespace bail::ui
