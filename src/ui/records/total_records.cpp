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
    const int bottom = heading_top + 16 * row_step + 120;
    set_client_size(*this, client_width, bottom + 735 + 120);

    const auto row_top = [](int i) { return heading_top + i * row_step; };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    Label1[0] = make_label("Label1_0", "Score", lefts[0], row_top(0), widths[0], Qt::AlignCenter);
    Label3[0] = make_label("Label3_0", "For", lefts[1], row_top(0), widths[1], left);
    Label4_0 = make_label("Label4_0", "Against", lefts[2], row_top(0), widths[2], left);
    for (QLabel* heading : {Label1[0], Label3[0], Label4_0}) paint_heading(*heading);
    for (int i = 1; i <= 15; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Label1[k] = make_label(QString("Label1_%1").arg(i), "", lefts[0], row_top(i), widths[0], Qt::AlignCenter);
        Label2[k] = make_label(QString("Label2_%1").arg(i), "", lefts[1], row_top(i), widths[1], left);
        Label3[k] = make_label(QString("Label3_%1").arg(i), "", lefts[2], row_top(i), widths[2], left);
        paint_figure(*Label1[k]);
    }

    banner = make_banner(*this, 120, bottom);
    ok_button = make_ok_button(client_width - 120 - 1215, bottom + 180);
    load(game, list);
}

void total_records::load(const settings::game_settings& game, records::totals_list list) {
    records::records_book book;
    if (auto loaded = records::load_records_book(game.paths.ptr_path)) book = std::move(*loaded);
    else set_load_error(loaded.message());

    const records::record_board board = records::totals_board(book, list);
    setWindowTitle(QString::fromStdString(board.caption));
    for (std::size_t i = 1; i <= 15; ++i) show_row(board.rows[i - 1], {Label1[i], Label2[i], Label3[i]});
}

}  // namespace bail::ui
