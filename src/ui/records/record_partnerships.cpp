/*
 * Builds the Record Partnerships window: five columns of ten rows placed in twips, the footer,
 * then the records book's partnerships board written into the rows. The constructor lays out every
 * label before load() runs, because load() writes into the columns' rows. The wicket column is
 * filled once with 1 to 10 and load() never touches it.
 */
#include "ui/records/record_partnerships.h"

#include <QPushButton>

#include "core/records/record_lists.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"

namespace bail::ui {
namespace {

// Wkt., Score, Players, For, Against.
constexpr std::array<int, 5> lefts{120, 720, 1920, 6360, 8160};
constexpr std::array<int, 5> widths{495, 1095, 4335, 1695, 1695};
constexpr int heading_top = 180;
constexpr int row_step = 270;
constexpr int client_width = 9975;

}  // namespace

record_partnerships::record_partnerships(const settings::game_settings& game, QWidget* parent) : record_window(parent) {
    setObjectName("record_partnerships");
    setWindowTitle("Record Partnerships");
    // The ten rows sit one step apart below the heading, so the last row is at 180 + 10 * 270 =
    // 2880; one more step plus 120 gives the footer's top: 180 + 11 * 270 + 120 = 3270.
    const int bottom = heading_top + 11 * row_step + 120;

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    wicket_ = make_column("wicket", "Wkt.", lefts[0], heading_top, widths[0], 10, row_step, Qt::AlignCenter, false);
    for (std::size_t k = 1; k <= 10; ++k) wicket_.row(k)->setText(QString::number(k));
    score_ = make_column("score", "Score", lefts[1], heading_top, widths[1], 10, row_step, Qt::AlignCenter, true);
    players_ = make_column("players", "Players", lefts[2], heading_top, widths[2], 10, row_step, left, false);
    team_ = make_column("team", "For", lefts[3], heading_top, widths[3], 10, row_step, left, false);
    opponent_ = make_column("opponent", "Against", lefts[4], heading_top, widths[4], 10, row_step, left, false);

    add_footer(client_width, bottom);
    load(game);
}

void record_partnerships::load(const settings::game_settings& game) {
    const records::records_book book = read_records_book(game);

    const records::record_board board = records::partnerships_board(book);
    for (std::size_t k = 1; k <= 10; ++k)
        show_row(board.rows[k - 1], {score_.row(k), players_.row(k), team_.row(k), opponent_.row(k)});
}

}  // namespace bail::ui
