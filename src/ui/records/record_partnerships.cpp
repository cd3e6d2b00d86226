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
    const int bottom = heading_top + 11 * row_step + 120;
    set_client_size(*this, client_width, bottom + 735 + 120);

    const auto row_top = [](int k) { return heading_top + k * row_step; };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    Label5 = make_label("Label5", "Wkt.", lefts[0], row_top(0), widths[0], Qt::AlignCenter);
    Label1[0] = make_label("Label1_0", "Score", lefts[1], row_top(0), widths[1], Qt::AlignCenter);
    Label2[0] = make_label("Label2_0", "Players", lefts[2], row_top(0), widths[2], left);
    Label3[0] = make_label("Label3_0", "For", lefts[3], row_top(0), widths[3], left);
    Label4[0] = make_label("Label4_0", "Against", lefts[4], row_top(0), widths[4], left);
    for (QLabel* heading : {Label5, Label1[0], Label2[0], Label3[0], Label4[0]}) paint_heading(*heading);

    for (int k = 1; k <= 10; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The wicket number of row k is Label1(21 - k).
        Label1[21 - i] = make_label(QString("Label1_%1").arg(21 - k), QString::number(k), lefts[0], row_top(k),
                                    widths[0], Qt::AlignCenter);
        Label1[i] = make_label(QString("Label1_%1").arg(k), "", lefts[1], row_top(k), widths[1], Qt::AlignCenter);
        Label2[i] = make_label(QString("Label2_%1").arg(k), "", lefts[2], row_top(k), widths[2], left);
        Label3[i] = make_label(QString("Label3_%1").arg(k), "", lefts[3], row_top(k), widths[3], left);
        Label4[i] = make_label(QString("Label4_%1").arg(k), "", lefts[4], row_top(k), widths[4], left);
        paint_figure(*Label1[i]);
    }

    banner = make_banner(*this, 120, bottom);
    ok_button = make_ok_button(client_width - 120 - 1215, bottom + 180);
    Form_Load(game);
}

void record_partnerships::Form_Load(const settings::game_settings& game) {
    records::records_book book;
    if (auto loaded = records::load_records_book(game.paths.ptr_path)) book = std::move(*loaded);
    else set_load_error(loaded.message());

    const records::record_board board = records::partnerships_board(book);
    for (std::size_t k = 1; k <= 10; ++k) show_row(board.rows[k - 1], {Label1[k], Label2[k], Label3[k], Label4[k]});
}

}  // namespace bail::ui
