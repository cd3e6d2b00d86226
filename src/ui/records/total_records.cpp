/*
 * Builds the "Total Records" window: three fifteen-row columns (score, batting side, fielding
 * side) under one heading row, filled once from the records book read at load. The list passed in
 * picks which board of totals is shown, and that board's caption replaces the window title set
 * just before.
 */
#include "ui/records/total_records.h"

#include <QPushButton>

#include "core/records/record_lists.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"

namespace bail::ui {
namespace {

constexpr std::array<int, 3> lefts{120, 1440, 3780};
constexpr std::array<int, 3> widths{1215, 2235, 2235};
constexpr int heading_top = 180;
constexpr int row_step = 270;
constexpr int client_width = 6135;

}  // namespace

total_records::total_records(const settings::game_settings& game, records::totals_list list, QWidget* parent)
    : record_window(parent) {
    setObjectName("total_records");
    setWindowTitle("Total Records");
    // The footer sits below a heading row plus fifteen rows: 180 + 16 × 270 + 120 = 4620.
    const int bottom = heading_top + 16 * row_step + 120;

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    total_ = make_column("total", "Score", lefts[0], heading_top, widths[0], 15, row_step, Qt::AlignCenter, true);
    team_ = make_column("team", "For", lefts[1], heading_top, widths[1], 15, row_step, left, false);
    opponent_ = make_column("opponent", "Against", lefts[2], heading_top, widths[2], 15, row_step, left, false);

    add_footer(client_width, bottom);
    load(game, list);
}

void total_records::load(const settings::game_settings& game, records::totals_list list) {
    const records::records_book book = read_records_book(game);

    const records::record_board board = records::totals_board(book, list);
    setWindowTitle(QString::fromStdString(board.caption));
    // The columns number their rows from 1 and the board from 0, hence i - 1.
    for (std::size_t i = 1; i <= 15; ++i) show_row(board.rows[i - 1], {total_.row(i), team_.row(i), opponent_.row(i)});
}

}  // namespace bail::ui
