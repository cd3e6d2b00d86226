/*
 * Builds the "World Rankings" window: a centred title, then seven ten-row columns from rank to
 * success percentage, filled once from the world-rankings board worked out from the records book
 * read at load. A row the board marks not visible is skipped, so its labels stay as they were
 * made.
 */
#include "ui/records/world_rankings.h"

#include <QPushButton>

#include "core/records/rankings.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"

namespace bail::ui {
namespace {

// Rank, Team, Played, Won, Lost, Tied, Success %.
constexpr std::array<int, 7> lefts{120, 780, 2940, 3840, 4620, 5400, 6180};
constexpr std::array<int, 7> widths{615, 2115, 855, 735, 735, 735, 1095};
constexpr int title_top = 180;
constexpr int heading_top = 600;
constexpr int row_step = 270;
constexpr int client_width = 7395;

}  // namespace

world_rankings::world_rankings(const settings::game_settings& game, QWidget* parent) : record_window(parent) {
    setObjectName("world_rankings");
    setWindowTitle("World Rankings");
    // The footer sits below a heading row plus ten rows: 600 + 11 × 270 + 120 = 3690.
    const int bottom = heading_top + 11 * row_step + 120;

    // Taking 240 off the client width leaves a 120 margin on each side of the title.
    QLabel* title = make_label("title", "Top Ten Teams", 120, title_top, client_width - 240, Qt::AlignCenter);
    title->setFont(game_font(10, true));
    paint_heading(*title);

    const auto column = [this](const char* name, const char* heading, std::size_t c) {
        // Only the team column (index 1) is left-aligned, and the last argument is true for every
        // column but the team.
        const Qt::Alignment align = c == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        return make_column(name, heading, lefts[c], heading_top, widths[c], 10, row_step, align, c != 1);
    };
    rank_ = column("rank", "Rank", 0);
    team_ = column("team", "Team", 1);
    played_ = column("played", "Played", 2);
    won_ = column("won", "Won", 3);
    lost_ = column("lost", "Lost", 4);
    tied_ = column("tied", "Tied", 5);
    success_ = column("success", "Success %", 6);

    add_footer(client_width, bottom);
    load(game);
}

void world_rankings::load(const settings::game_settings& game) {
    const records::records_book book = read_records_book(game);

    const records::record_board board = records::world_rankings_board(book);
    // p numbers the column rows from 1; the board is read at p - 1.
    for (std::size_t p = 1; p <= 10; ++p) {
        const records::board_row& row = board.rows[p - 1];
        // Rows after the last team keep their empty captions.
        if (!row.visible) continue;
        show_row(row, {rank_.row(p), team_.row(p), played_.row(p), won_.row(p), lost_.row(p), tied_.row(p), success_.row(p)});
    }
}

}  // namespace bail::ui
