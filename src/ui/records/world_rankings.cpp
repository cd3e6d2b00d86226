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
    const int bottom = heading_top + 11 * row_step + 120;
    set_client_size(*this, client_width, bottom + 735 + 120);

    Label8 = make_label("Label8", "Top Ten Teams", 120, title_top, client_width - 240, Qt::AlignCenter);
    Label8->setFont(game_font(10, true));
    paint_heading(*Label8);

    const std::array<std::array<QLabel*, 11>*, 7> cols{&Label7, &Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    const std::array<int, 7> array_number{7, 1, 2, 3, 4, 5, 6};
    const std::array<const char*, 7> headings{"Rank", "Team", "Played", "Won", "Lost", "Tied", "Success %"};
    for (std::size_t c = 0; c < cols.size(); ++c) {
        const Qt::Alignment align = c == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        for (int i = 0; i <= 10; ++i) {
            QLabel* label = make_label(QString("Label%1_%2").arg(array_number[c]).arg(i), i == 0 ? headings[c] : "",
                                       lefts[c], heading_top + i * row_step, widths[c], align);
            if (i == 0) paint_heading(*label);
            else if (c != 1) paint_figure(*label);
            (*cols[c])[static_cast<std::size_t>(i)] = label;
        }
    }

    banner = make_banner(*this, 120, bottom);
    ok_button = make_ok_button(client_width - 120 - 1215, bottom + 180);
    Form_Load(game);
}

void world_rankings::Form_Load(const settings::game_settings& game) {
    records::records_book book;
    if (auto loaded = records::load_records_book(game.paths.ptr_path)) book = std::move(*loaded);
    else set_load_error(loaded.message());

    const records::record_board board = records::world_rankings_board(book);
    for (std::size_t p = 1; p <= 10; ++p) {
        const records::board_row& row = board.rows[p - 1];
        // Rows after the last team keep their empty captions.
        if (!row.visible) continue;
        show_row(row, {Label7[p], Label1[p], Label2[p], Label3[p], Label4[p], Label5[p], Label6[p]});
    }
}

}  // namespace bail::ui
