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
constexpr int client_width = 10275;

}  // namespace

individual_records::individual_records(const settings::game_settings& game, records::individual_list list, QWidget* parent)
    : record_window(parent) {
    setObjectName("individual_records");
    setWindowTitle("Highest Individual Scores");
    const int bottom = heading_top + 16 * row_step + 120;
    set_client_size(*this, client_width, bottom + 735 + 120);

    std::array<std::array<QLabel*, 16>*, 5> columns{&Label1, &Label2, &Label3, &Label4, &Label5};
    const std::array<const char*, 5> headings{"Score", "Player", "For", "Against", "Venue"};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        auto& column = *columns[c];
        const Qt::Alignment align = c == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
        for (int i = 0; i <= 15; ++i) {
            const QString name = QString("Label%1_%2").arg(c + 1).arg(i);
            column[static_cast<std::size_t>(i)] =
                make_label(name, i == 0 ? headings[c] : "", lefts[c], heading_top + i * row_step, widths[c], align);
        }
        paint_heading(*column[0]);
    }
    for (int i = 1; i <= 15; ++i) paint_figure(*Label1[static_cast<std::size_t>(i)]);

    banner = make_banner(*this, 120, bottom);
    ok_button = make_ok_button(client_width - 120 - 1215, bottom + 180);
    load(game, list);
}

void individual_records::load(const settings::game_settings& game, records::individual_list list) {
    records::records_book book;
    if (auto loaded = records::load_records_book(game.paths.ptr_path)) book = std::move(*loaded);
    else set_load_error(loaded.message());

    const records::record_board board = records::individual_board(book, list);
    setWindowTitle(QString::fromStdString(board.caption));
    set_stored_text(*Label1[0], board.headers[0]);
    for (std::size_t i = 1; i <= 15; ++i)
        show_row(board.rows[i - 1], {Label1[i], Label2[i], Label3[i], Label4[i], Label5[i]});
}

}  // namespace bail::ui
