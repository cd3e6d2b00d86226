#include "ui/records/team_records.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "core/records/team_records.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"

namespace bail::ui {
namespace {

constexpr int client_width = 7575;
constexpr int line_step = 270;
// The results grid: row headings, then five columns.
constexpr int grid_heading_left = 120;
constexpr std::array<int, 5> grid_lefts{1440, 2400, 3360, 4320, 5280};
constexpr std::array<int, 5> grid_widths{855, 855, 855, 855, 1095};
constexpr int grid_top = 660;
// Captions and values of the records.
constexpr int caption_width = 2175;
constexpr int value_left = 2400;
constexpr int value_width = client_width - value_left - 120;
constexpr int totals_top = grid_top + 4 * line_step + 150;
constexpr int individual_top = totals_top + 6 * line_step + 120;

}  // namespace

team_records::team_records(const settings::game_settings& game, QWidget* parent) : record_window(parent), game_(game) {
    setObjectName("team_records");
    setWindowTitle("Team Records");
    const int bottom = individual_top + 5 * line_step + 150;
    set_client_size(*this, client_width, bottom + 735 + 120);

    Label14 = make_label("Label14", "Select Team:", 120, 180, 1215);
    paint_heading(*Label14);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setFont(game_font(8.25));
    place(*Combo1, 1440, 150, 2775, 315);

    const Qt::Alignment centre = Qt::AlignCenter;
    const std::array<const char*, 5> columns{"Played", "Won", "Lost", "Tied", "Success %"};
    for (std::size_t c = 0; c < 5; ++c) {
        Label4[c] = make_label(QString("Label4_%1").arg(c), columns[c], grid_lefts[c], grid_top, grid_widths[c], centre);
        paint_heading(*Label4[c]);
    }
    Label1 = make_label("Label1", "Home", grid_heading_left, grid_top + line_step, 1215);
    Label2 = make_label("Label2", "Away", grid_heading_left, grid_top + 2 * line_step, 1215);
    Label3 = make_label("Label3", "Total", grid_heading_left, grid_top + 3 * line_step, 1215);
    const std::array<std::array<QLabel*, 5>*, 3> rows{&Label5, &Label6, &Label7};
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 5; ++c) {
            QLabel* cell = make_label(QString("Label%1_%2").arg(r + 5).arg(c), "", grid_lefts[c],
                                      grid_top + static_cast<int>(r + 1) * line_step, grid_widths[c], centre);
            paint_figure(*cell);
            (*rows[r])[c] = cell;
        }

    const auto line = [](int top, int k) { return top + k * line_step; };
    Label12[3] = make_label("Label12_3", "Total Records", 120, totals_top, caption_width);
    paint_heading(*Label12[3]);
    Label8[0] = make_label("Label8_0", "Highest total for :", 120, line(totals_top, 1), caption_width);
    Label9 = make_label("Label9", "Lowest total for :", 120, line(totals_top, 2), caption_width);
    Label10 = make_label("Label10", "Highest total against :", 120, line(totals_top, 3), caption_width);
    Label11 = make_label("Label11", "Lowest total against :", 120, line(totals_top, 4), caption_width);
    Label12[0] = make_label("Label12_0", "", value_left, line(totals_top, 1), value_width);
    Label13[0] = make_label("Label13_0", "", value_left, line(totals_top, 2), value_width);
    Label12[1] = make_label("Label12_1", "", value_left, line(totals_top, 3), value_width);
    Label13[1] = make_label("Label13_1", "", value_left, line(totals_top, 4), value_width);
    Label12[2] = make_label("Label12_2", "World Ranking : ", 120, line(totals_top, 5) + 60, client_width - 240);
    paint_heading(*Label12[2]);

    Label12[4] = make_label("Label12_4", "Individual  Records", 120, individual_top, caption_width);
    paint_heading(*Label12[4]);
    Label18 = make_label("Label18", "Highest Score:", 120, line(individual_top, 1), caption_width);
    Label17 = make_label("Label17", "Most Runs:", 120, line(individual_top, 2), caption_width);
    Label16 = make_label("Label16", "Best Bowling:", 120, line(individual_top, 3), caption_width);
    Label15 = make_label("Label15", "Most Wickets:", 120, line(individual_top, 4), caption_width);
    Label8[1] = make_label("Label8_1", "", value_left, line(individual_top, 1), value_width);
    Label8[3] = make_label("Label8_3", "", value_left, line(individual_top, 2), value_width);
    Label8[2] = make_label("Label8_2", "", value_left, line(individual_top, 3), value_width);
    Label8[4] = make_label("Label8_4", "", value_left, line(individual_top, 4), value_width);
    for (QLabel* value : {Label12[0], Label13[0], Label12[1], Label13[1], Label8[1], Label8[2], Label8[3], Label8[4]})
        paint_figure(*value);

    Image1 = make_banner(*this, 120, bottom);
    Command1 = make_ok_button(client_width - 120 - 1215, bottom + 180);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, &team_records::Timer1_Timer);

    Form_Load();
}

void team_records::Form_Load() {
    if (auto loaded = records::load_records_book(game_.paths.ptr_path)) book_ = std::move(*loaded);
    else set_load_error(loaded.message());
    ranking_ = records::team_ranking(book_);

    // Item t (from 1) is team t of the records book.
    for (const records::team_result_values& team : book_.teams) Combo1->addItem(from_cp1252(team.name()));
    Combo1->setCurrentIndex(-1);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    // A choice of the team already shown counts as a choice too.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    Timer1->start();
}

void team_records::Combo1_Click() { team_changed_ = true; }

void team_records::Timer1_Timer() {
    if (Combo1->currentIndex() < 0 || !team_changed_) return;
    refresh();
}

void team_records::refresh() {
    team_changed_ = false;
    const int t = Combo1->currentIndex() + 1;
    if (t < 1 || static_cast<std::size_t>(t) > book_.teams.size()) return;

    // The career statistics are read afresh at every refresh.
    records::team_stats career;
    const records::team_stats* best_from = nullptr;
    if (auto loaded = records::load_team_stats(game_.paths.rec_path)) {
        career = std::move(*loaded);
        best_from = &career;
    } else if (!career_error_shown_) {
        career_error_shown_ = true;
        show_message(this, from_cp1252(loaded.message()), "Error", message_icon::information);
    }

    const records::team_record_texts texts =
        records::team_record(book_.teams[static_cast<std::size_t>(t - 1)], ranking_, best_from);
    const std::array<std::array<QLabel*, 5>*, 3> rows{&Label5, &Label6, &Label7};
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 5; ++c) set_stored_text(*(*rows[r])[c], texts.results[r][c]);
    set_stored_text(*Label12[0], texts.high_for);
    set_stored_text(*Label13[0], texts.low_for);
    set_stored_text(*Label12[1], texts.high_against);
    set_stored_text(*Label13[1], texts.low_against);
    set_stored_text(*Label12[2], texts.world_ranking);
    setWindowTitle(from_cp1252(texts.title));
    set_stored_text(*Label8[1], texts.highest_score);
    set_stored_text(*Label8[3], texts.most_runs);
    set_stored_text(*Label8[2], texts.best_bowling);
    set_stored_text(*Label8[4], texts.most_wickets);
}

}  // namespace bail::ui
