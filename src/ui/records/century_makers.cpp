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
constexpr int client_width = figures_left + 4 * figure_width + 120;

}  // namespace

century_makers::century_makers(const settings::game_settings& game, QWidget* parent) : record_window(parent) {
    setObjectName("century_makers");
    setWindowTitle("Top Century Makers");
    const int bottom = heading_top + 16 * row_step + 120;
    set_client_size(*this, client_width, bottom + 735 + 120);

    const std::array<std::array<QLabel*, 16>*, 5> cols{&Label1, &Label9, &Label2, &Label3, &Label5};
    const std::array<int, 5> array_number{1, 9, 2, 3, 5};
    const std::array<const char*, 5> headings{"Player", "100s", "M", "I", "Runs"};
    for (std::size_t c = 0; c < cols.size(); ++c) {
        const bool names = c == 0;
        const int left = names ? 120 : figures_left + static_cast<int>(c - 1) * figure_width;
        const int width = names ? name_width : figure_width;
        const Qt::Alignment align = names ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        for (int i = 0; i <= 15; ++i) {
            QLabel* label = make_label(QString("Label%1_%2").arg(array_number[c]).arg(i), i == 0 ? headings[c] : "",
                                       left, heading_top + i * row_step, width, align);
            if (i == 0) paint_heading(*label);
            else if (!names) paint_figure(*label);
            (*cols[c])[static_cast<std::size_t>(i)] = label;
        }
    }

    banner = make_banner(*this, 120, bottom);
    ok_button = make_ok_button(client_width - 120 - 1215, bottom + 180);
    Form_Load(game);
}

void century_makers::Form_Load(const settings::game_settings& game) {
    records::team_stats stats;
    if (auto loaded = records::load_team_stats(game.paths.rec_path)) stats = std::move(*loaded);
    else set_load_error(loaded.message());

    const records::record_board board = records::century_board(stats);
    for (std::size_t i = 1; i <= 15; ++i)
        show_row(board.rows[i - 1], {Label1[i], Label9[i], Label2[i], Label3[i], Label5[i]});
}

}  // namespace bail::ui
