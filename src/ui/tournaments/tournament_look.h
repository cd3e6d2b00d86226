// What the tournament windows share of their looks: the colours, the bold
// Arial-sized fonts of the world cup windows, separator lines and labels.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <string>

class QFrame;
class QLabel;
class QWidget;

namespace bail::ui {

inline const QColor light_blue{192, 192, 255};  // the world cup windows' background
inline const QColor dark_red{192, 0, 0};
inline const QColor blue{0, 0, 255};
inline const QColor dark_blue{0, 0, 192};  // the next fixture

// Bold 8.25 pt for labels, lists and check boxes; bold 9 pt for buttons.
QFont label_font();
QFont button_font();

// A horizontal separator line.
QFrame* make_line(QWidget& parent, const QString& name);
// A label with a name, a text colour and an alignment.
QLabel* make_label(QWidget& parent, const QString& name, const QString& text, const QColor& colour,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
void set_text_colour(QLabel& label, const QColor& colour);
// Paints a window (and its buttons) in a background colour.
void set_background(QWidget& window, const QColor& colour);

// The refusal of a tournament whose home team or hosts have no ground.
std::string no_grounds_message(const std::string& home);

}  // namespace bail::ui
