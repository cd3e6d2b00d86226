/*
 * Lays out five fixed columns, the figure first and then the player, team, opponent and venue, and
 * fills them from records::individual_board for the list chosen, using the records book read at
 * construction. Only the caption and the first column's heading change with the list; the other
 * four headings stay as built.
 */
#include "ui/records/individual_records.h"

#include <QPushButton>

#include "core/records/record_lists.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"

namespace bail::ui {
namespace {

// Column lefts and widths in twips; rows 270 apart under the headings.
constexpr std::array<int, 5> lefts{120, 1320, 3540, 5400, 7260};
constexpr std::array<int, 5> widths{1095, 2115, 1755, 1755, 2895};
constexpr int heading_top = 180;
constexpr int row_step = 270;
// The width is the last column's right edge plus a margin: 7260 + 2895 + 120 = 10275.
constexpr int client_width = 10275;

}  // namespace

individual_records::individual_records(const settings::game_settings& game, records::individual_list list, QWidget* parent)
    : record_window(parent) {
    setObjectName("individual_records");
    setWindowTitle("Highest Individual Scores");
    // 180 + 16 * 270 + 120 = 4620: the heading line and fifteen rows, then a margin.
    const int bottom = heading_top + 16 * row_step + 120;

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    figures_ = make_column("figures", "Score", lefts[0], heading_top, widths[0], 15, row_step, Qt::AlignCenter, true);
    player_ = make_column("player", "Player", lefts[1], heading_top, widths[1], 15, row_step, left, false);
    team_ = make_column("team", "For", lefts[2], heading_top, widths[2], 15, row_step, left, false);
    opponent_ = make_column("opponent", "Against", lefts[3], heading_top, widths[3], 15, row_step, left, false);
    venue_ = make_column("venue", "Venue", lefts[4], heading_top, widths[4], 15, row_step, left, false);

    add_footer(client_width, bottom);
    load(game, list);
}

void individual_records::load(const settings::game_settings& game, records::individual_list list) {
    const records::records_book book = read_records_book(game);

    const records::record_board board = records::individual_board(book, list);
    setWindowTitle(QString::fromStdString(board.caption));
    // Only the figure column's heading is replaced, with "Score" or its counterpart for the other
    // list.
    set_stored_text(*figures_.heading, board.headers[0]);
    for (std::size_t i = 1; i <= 15; ++i)
        show_row(board.rows[i - 1], {figures_.row(i), player_.row(i), team_.row(i), opponent_.row(i), venue_.row(i)});
}

}  // namespace bail::ui
