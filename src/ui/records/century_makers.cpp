/*
 * Lays out five fixed columns, the player followed by four figures, and fills fifteen rows from
 * records::century_board, built over the career statistics read when the window is constructed.
 * The headings and caption are fixed here; only the rows come from the board.
 */
#include "ui/records/century_makers.h"

#include <QPushButton>

#include "core/records/leaderboards.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"

namespace bail::ui {
namespace {

constexpr int name_width = 2175;
constexpr int figures_left = 2400;
constexpr int figure_width = 780;
constexpr int heading_top = 180;
constexpr int row_step = 270;
// 2400 + 4 * 780 + 120 = 5640: the right edge of the four figure columns plus a 120 margin.
constexpr int client_width = figures_left + 4 * figure_width + 120;

}  // namespace

century_makers::century_makers(const settings::game_settings& game, QWidget* parent) : record_window(parent) {
    setObjectName("century_makers");
    setWindowTitle("Top Century Makers");
    // 180 + 16 * 270 + 120 = 4620: the heading line and fifteen rows, then a margin.
    const int bottom = heading_top + 16 * row_step + 120;

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // figures(1) is 2400 and figures(4) is 2400 + 3 * 780 = 4740.
    const auto figures = [](int c) { return figures_left + (c - 1) * figure_width; };
    player_ = make_column("player", "Player", 120, heading_top, name_width, 15, row_step, left, false);
    hundreds_ = make_column("hundreds", "100s", figures(1), heading_top, figure_width, 15, row_step, Qt::AlignCenter, true);
    matches_ = make_column("matches", "M", figures(2), heading_top, figure_width, 15, row_step, Qt::AlignCenter, true);
    innings_ = make_column("innings", "I", figures(3), heading_top, figure_width, 15, row_step, Qt::AlignCenter, true);
    runs_ = make_column("runs", "Runs", figures(4), heading_top, figure_width, 15, row_step, Qt::AlignCenter, true);

    add_footer(client_width, bottom);
    load(game);
}

void century_makers::load(const settings::game_settings& game) {
    const records::team_stats stats = read_career_stats(game);

    const records::record_board board = records::century_board(stats);
    // Screen row i takes board.rows[i - 1], so board rows 0 to 14 fill screen rows 1 to 15.
    for (std::size_t i = 1; i <= 15; ++i)
        show_row(board.rows[i - 1], {player_.row(i), hundreds_.row(i), matches_.row(i), innings_.row(i), runs_.row(i)});
}

}  // namespace bail::ui
