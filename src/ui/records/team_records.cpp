/*
 * Builds the Team Records window: a team list, a grid of home, away and total results, and the
 * team's total and individual records. All of these are laid out in the constructor before load()
 * reads the records book. load() fills the team list and only then connects its signals. Each
 * later choice runs on_team_chosen, which reads the career statistics afresh, asks team_record for
 * every text of the chosen team, and writes them and the window title onto the labels.
 */
#include "ui/records/team_records.h"

#include <QComboBox>
#include <QPushButton>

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
// Values run from value_left to 120 short of the right edge: 7575 - 2400 - 120 = 5055.
constexpr int value_width = client_width - value_left - 120;
// The totals block starts below the grid's headings and three result rows (four line steps), plus
// a gap of 150: 660 + 1080 + 150 = 1890.
constexpr int totals_top = grid_top + 4 * line_step + 150;
// Below the totals caption and its five lines (the fifth holds the world ranking), plus 120: 1890
// + 1620 + 120 = 3630.
constexpr int individual_top = totals_top + 6 * line_step + 120;

}  // namespace

team_records::team_records(const settings::game_settings& game, QWidget* parent) : record_window(parent), game_(game) {
    setObjectName("team_records");
    setWindowTitle("Team Records");
    // The individual caption and its four record lines take five steps, plus 150: 3630 + 1350 +
    // 150 = 5130, where the footer's banner goes.
    const int bottom = individual_top + 5 * line_step + 150;

    paint_heading(*make_label("select_team_caption", "Select Team:", 120, 180, 1215));
    team_list_ = new QComboBox(this);
    team_list_->setObjectName("team_list");
    team_list_->setFont(game_font(8.25));
    place(*team_list_, 1440, 150, 2775, 315);

    const Qt::Alignment centre = Qt::AlignCenter;
    const std::array<const char*, 5> columns{"Played", "Won", "Lost", "Tied", "Success %"};
    for (std::size_t c = 0; c < 5; ++c)
        paint_heading(*make_label(QString("results_heading_%1").arg(c), columns[c], grid_lefts[c], grid_top,
                                  grid_widths[c], centre));
    // Ties each grid row to its caption and to the member array its five cells are stored in, so
    // one loop builds all three rows.
    struct results_row {
        const char* name;
        const char* caption;
        std::array<QLabel*, 5>* cells;
    };
    const std::array<results_row, 3> rows{{{"home", "Home", &home_results_},
                                           {"away", "Away", &away_results_},
                                           {"total", "Total", &total_results_}}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Each row sits one line below the one before: Home at 930, Away at 1200, Total at 1470.
        const int top = grid_top + static_cast<int>(r + 1) * line_step;
        make_label(QString("%1_caption").arg(rows[r].name), rows[r].caption, grid_heading_left, top, 1215);
        for (std::size_t c = 0; c < 5; ++c) {
            QLabel* cell = make_label(QString("%1_results_%2").arg(rows[r].name).arg(c), "", grid_lefts[c], top,
                                      grid_widths[c], centre);
            paint_figure(*cell);
            (*rows[r].cells)[c] = cell;
        }
    }

    const auto line = [](int top, int k) { return top + k * line_step; };
    paint_heading(*make_label("total_records_caption", "Total Records", 120, totals_top, caption_width));
    make_label("highest_for_caption", "Highest total for :", 120, line(totals_top, 1), caption_width);
    make_label("lowest_for_caption", "Lowest total for :", 120, line(totals_top, 2), caption_width);
    make_label("highest_against_caption", "Highest total against :", 120, line(totals_top, 3), caption_width);
    make_label("lowest_against_caption", "Lowest total against :", 120, line(totals_top, 4), caption_width);
    highest_for_ = make_label("highest_for", "", value_left, line(totals_top, 1), value_width);
    lowest_for_ = make_label("lowest_for", "", value_left, line(totals_top, 2), value_width);
    highest_against_ = make_label("highest_against", "", value_left, line(totals_top, 3), value_width);
    lowest_against_ = make_label("lowest_against", "", value_left, line(totals_top, 4), value_width);
    // Its fixed prefix is replaced by the ranking text at the first choice; the extra 60 twips set
    // it apart from the line above.
    world_ranking_ = make_label("world_ranking", "World Ranking : ", 120, line(totals_top, 5) + 60, client_width - 240);
    paint_heading(*world_ranking_);

    paint_heading(*make_label("individual_records_caption", "Individual  Records", 120, individual_top, caption_width));
    make_label("highest_score_caption", "Highest Score:", 120, line(individual_top, 1), caption_width);
    make_label("most_runs_caption", "Most Runs:", 120, line(individual_top, 2), caption_width);
    make_label("best_bowling_caption", "Best Bowling:", 120, line(individual_top, 3), caption_width);
    make_label("most_wickets_caption", "Most Wickets:", 120, line(individual_top, 4), caption_width);
    highest_score_ = make_label("highest_score", "", value_left, line(individual_top, 1), value_width);
    most_runs_ = make_label("most_runs", "", value_left, line(individual_top, 2), value_width);
    best_bowling_ = make_label("best_bowling", "", value_left, line(individual_top, 3), value_width);
    most_wickets_ = make_label("most_wickets", "", value_left, line(individual_top, 4), value_width);
    for (QLabel* value : {highest_for_, lowest_for_, highest_against_, lowest_against_, highest_score_, best_bowling_,
                          most_runs_, most_wickets_})
        paint_figure(*value);

    add_footer(client_width, bottom);
    load();
}

void team_records::load() {
    book_ = read_records_book(game_);
    ranking_ = records::team_ranking(book_);

    // Item t (from 1) is team t of the records book.
    for (const records::team_result_values& team : book_.teams) team_list_->addItem(from_cp1252(team.name()));
    // No team starts out chosen, so the records stay empty until the person picks one.
    team_list_->setCurrentIndex(-1);
    // Connected only after the list is filled, so the addItem calls cannot start a refresh.
    connect(team_list_, &QComboBox::currentIndexChanged, this, &team_records::on_team_chosen);
    // A choice of the team already shown counts as a choice too.
    connect(team_list_, &QComboBox::activated, this, &team_records::on_team_chosen);
}

void team_records::on_team_chosen() {
    const int t = team_list_->currentIndex() + 1;
    // Returns, with the labels unchanged, for index -1 (nothing chosen, t = 0) and for an index
    // past the book's teams.
    if (t < 1 || static_cast<std::size_t>(t) > book_.teams.size()) return;

    // The career statistics are read afresh at every refresh.
    records::team_stats career;
    // Stays null when the career file cannot be read; team_record then gets no career statistics
    // to draw on.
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
    const std::array<std::array<QLabel*, 5>*, 3> rows{&home_results_, &away_results_, &total_results_};
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 5; ++c) set_stored_text(*(*rows[r])[c], texts.results[r][c]);
    set_stored_text(*highest_for_, texts.high_for);
    set_stored_text(*lowest_for_, texts.low_for);
    set_stored_text(*highest_against_, texts.high_against);
    set_stored_text(*lowest_against_, texts.low_against);
    set_stored_text(*world_ranking_, texts.world_ranking);
    setWindowTitle(from_cp1252(texts.title));
    set_stored_text(*highest_score_, texts.highest_score);
    set_stored_text(*most_runs_, texts.most_runs);
    set_stored_text(*best_bowling_, texts.best_bowling);
    set_stored_text(*most_wickets_, texts.most_wickets);
}

}  // namespace bail::ui
