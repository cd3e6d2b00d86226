// What the tournament windows share of their looks: the colours, the bold
// Arial-sized fonts of the world cup windows, separator lines and labels.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <string>

#include "core/tournaments/table.h"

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

// The labels of one line of a points table: its headings, or a team's
// figures (a heading line may have no team label).
struct table_line {
    QLabel* team = nullptr;
    QLabel* played = nullptr;
    QLabel* won = nullptr;
    QLabel* lost = nullptr;
    QLabel* tied = nullptr;
    QLabel* points = nullptr;
    QLabel* net_run_rate = nullptr;
};
// Its labels in the table's column order, the team first.
inline constexpr QLabel* table_line::*table_columns[] = {
    &table_line::team, &table_line::played, &table_line::won,          &table_line::lost,
    &table_line::tied, &table_line::points, &table_line::net_run_rate,
};
// The column names that the labels' object names are made of.
inline constexpr const char* table_column_names[] = {"team", "played", "won", "lost", "tied", "points", "net_run_rate"};
// Writes a team's line of a points table.
void show_table_row(const table_line& line, const tournaments::table_row& row);

// The refusal of a tournament whose home team or hosts have no ground.
std::string no_grounds_message(const std::string& home);

}  // namespace bail::ui
