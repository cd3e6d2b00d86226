/*
 * Builds ten record columns of fifteen rows each, one for names and nine for figures, then fills
 * the caption, the headings and the rows from records::career_board for the list and team key it
 * is given. Only the layout is fixed here; every text comes from the board, so one window serves
 * every career list.
 */
#include "ui/records/career_lists.h"

#include <QPushButton>

#include "core/records/leaderboards.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/text.h"

namespace bail::ui {
namespace {

constexpr int name_left = 120;
constexpr int name_width = 2175;
constexpr int figures_left = 2400;
constexpr int figure_width = 780;
constexpr int heading_top = 180;
constexpr int row_step = 270;
// 2400 + 9 * 780 + 120 = 9540: the right edge of the nine figure columns plus a 120 margin.
constexpr int client_width = figures_left + 9 * figure_width + 120;

}  // namespace

career_lists::career_lists(const settings::game_settings& game, records::career_list list, std::string team_key,
                           QWidget* parent)
    : record_window(parent) {
    setObjectName("career_lists");
    setWindowTitle("Records");
    // 180 + 16 * 270 + 120 = 4620: the heading line and fifteen rows, then a margin before the
    // footer.
    const int bottom = heading_top + 16 * row_step + 120;

    for (std::size_t c = 0; c < columns_.size(); ++c) {
        const bool names = c == 0;
        // Figure column c starts at 2400 + (c - 1) * 780, so column 1 starts at 2400 and column 9
        // at 8640.
        const int left = names ? name_left : figures_left + static_cast<int>(c - 1) * figure_width;
        const int width = names ? name_width : figure_width;
        const Qt::Alignment align = names ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        columns_[c] = make_column(QString("column%1").arg(c), "", left, heading_top, width, 15, row_step, align, !names);
    }

    add_footer(client_width, bottom);
    load(game, list, team_key);
}

void career_lists::load(const settings::game_settings& game, records::career_list list, const std::string& team_key) {
    const records::team_stats stats = read_career_stats(game);

    const records::record_board board = records::career_board(stats, list, team_key);
    setWindowTitle(from_cp1252(board.caption));
    // Each column's heading comes from the board's stored text for that column, so the headings
    // follow the chosen list.
    for (std::size_t c = 0; c < columns_.size(); ++c) set_stored_text(*columns_[c].heading, board.headers[c]);
    for (std::size_t i = 1; i <= 15; ++i) {
        const auto& c = columns_;
        show_row(board.rows[i - 1], {c[0].row(i), c[1].row(i), c[2].row(i), c[3].row(i), c[4].row(i), c[5].row(i),
                                     c[6].row(i), c[7].row(i), c[8].row(i), c[9].row(i)});
    }
}

}  // namespace bail::ui
