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
constexpr int client_width = figures_left + 9 * figure_width + 120;

}  // namespace

std::array<std::array<QLabel*, 16>*, 10> career_lists::columns() {
    return {&Label1, &Label9, &Label2, &Label3, &Label4, &Label5, &Label10, &Label6, &Label7, &Label8};
}

career_lists::career_lists(const settings::game_settings& game, records::career_list list, std::string team_key,
                           QWidget* parent)
    : record_window(parent) {
    setObjectName("career_lists");
    setWindowTitle("Records");
    const int bottom = heading_top + 16 * row_step + 120;
    set_client_size(*this, client_width, bottom + 735 + 120);

    const std::array<int, 10> array_number{1, 9, 2, 3, 4, 5, 10, 6, 7, 8};
    const auto cols = columns();
    for (std::size_t c = 0; c < cols.size(); ++c) {
        const bool names = c == 0;
        const int left = names ? name_left : figures_left + static_cast<int>(c - 1) * figure_width;
        const int width = names ? name_width : figure_width;
        const Qt::Alignment align = names ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        for (int i = 0; i <= 15; ++i) {
            QLabel* label = make_label(QString("Label%1_%2").arg(array_number[c]).arg(i), "", left,
                                       heading_top + i * row_step, width, align);
            if (i == 0) paint_heading(*label);
            else if (!names) paint_figure(*label);
            (*cols[c])[static_cast<std::size_t>(i)] = label;
        }
    }

    banner = make_banner(*this, 120, bottom);
    ok_button = make_ok_button(client_width - 120 - 1215, bottom + 180);
    load(game, list, team_key);
}

void career_lists::load(const settings::game_settings& game, records::career_list list, const std::string& team_key) {
    records::team_stats stats;
    if (auto loaded = records::load_team_stats(game.paths.rec_path)) stats = std::move(*loaded);
    else set_load_error(loaded.message());

    const records::record_board board = records::career_board(stats, list, team_key);
    setWindowTitle(from_cp1252(board.caption));
    const auto cols = columns();
    for (std::size_t c = 0; c < cols.size(); ++c) set_stored_text(*(*cols[c])[0], board.headers[c]);
    for (std::size_t i = 1; i <= 15; ++i)
        show_row(board.rows[i - 1], {Label1[i], Label9[i], Label2[i], Label3[i], Label4[i], Label5[i], Label10[i],
                                     Label6[i], Label7[i], Label8[i]});
}

}  // namespace bail::ui
