// What the record windows share: the look (light blue, bold Arial 8.25,
// dark red headings, blue figures), the labels of their grids, and the way
// they are opened.
//
// A record window reads its file while it loads (in its constructor). When
// the file cannot be read (damaged, cut short, unreadable) the window keeps
// the message, and open_record_window() shows it in a message box (title
// "Error", information icon) instead of the window, so the person learns why
// and nothing is written. A missing file is not a failure: it is a database
// that has not completed a match yet, and the window shows its empty lists.
//
//     career_lists window(game, records::career_list::most_runs);
//     bail::ui::open_record_window(window, &owner);
#pragma once

#include <QColor>
#include <QString>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/records/career_stats.h"
#include "core/records/record_board.h"
#include "core/records/records_book.h"
#include "core/settings/settings.h"
#include "ui/common/modal_dialog.h"

class QLabel;
class QPushButton;

namespace bail::ui {

inline const QColor record_background{192, 192, 255};
inline const QColor record_heading{192, 0, 0};
inline const QColor record_figure{0, 0, 255};

// One column of a record window's grid: its heading over its rows. The
// labels are named "<column>_heading" and "<column>_<i>" for row i (from 1).
struct record_column {
    QLabel* heading = nullptr;
    std::vector<QLabel*> rows;

    QLabel* row(std::size_t i) const { return rows[i - 1]; }  // i from 1
};

class record_window : public modal_dialog {
    Q_OBJECT
public:
    explicit record_window(QWidget* parent = nullptr);

    // Why the window's file could not be read while it loaded; empty when it
    // was read (or was missing).
    const QString& load_error() const { return load_error_; }

protected:
    void set_load_error(const std::string& message);
    // The records book and the career statistics of the database in `game`;
    // a file that cannot be read gives empty ones and keeps why (load_error).
    records::records_book read_records_book(const settings::game_settings& game);
    records::team_stats read_career_stats(const settings::game_settings& game);

    // A label of the window at (left, top, width) in twips, one line high.
    QLabel* make_label(const QString& name, const QString& text, int left, int top, int width,
                       Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    // A column of `count` rows `step` twips apart under its heading at
    // `top`; the heading is painted as one, the rows as figures when
    // `figures` is set.
    record_column make_column(const QString& name, const QString& heading, int left, int top, int width,
                              int count, int step, Qt::Alignment align, bool figures);
    // The foot every record window ends with: the banner at `bottom` (twips)
    // and the "OK" button `ok_button` beside it, which closes the window;
    // the window's client area is sized to hold them.
    void add_footer(int client_width, int bottom);

private:
    QString load_error_;
};

// Colours a label as a heading or as a figure.
void paint_heading(QLabel& label);
void paint_figure(QLabel& label);

// One row of a board on its labels, left to right: the texts, then the
// row's visibility (a hidden row keeps its line).
void show_row(const records::board_row& row, std::initializer_list<QLabel*> labels);

// A stored text (Windows-1252) on a label, exactly as it stands: an
// ampersand is shown, never taken as the mark of a shortcut.
void set_stored_text(QLabel& label, const std::string& text);

// Opens the window modally with `owner`, or, when its file could not be read,
// shows why in a message box and opens nothing. Returns whether the window
// was opened (whichever way it was then closed).
bool open_record_window(record_window& window, QWidget* owner);

}  // namespace bail::ui
