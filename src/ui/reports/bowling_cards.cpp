/*
 * Lays out the bowling card dialogs: a shared base builds the title, five figure headings, one row
 * of name and five right-aligned figures for each player of the side, and the OK button. Each row
 * is filled from reports::bowling_card_rows of the card it is given. The two subclasses only pick
 * which card of the match state to show and the object name. Each show function builds a window on
 * the stack and runs it modally under the owner, so the state is read afresh each time and the
 * window is destroyed on return.
 */
#include "ui/reports/bowling_cards.h"

#include <QLabel>
#include <QPushButton>

#include "core/reports/cards.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"

namespace bail::ui {
namespace {

constexpr int first_row_top = 1080;
constexpr int row_step = 300;
// Columns: name, then the five figures.
constexpr int name_left = 240, name_width = 2400;
// Each figure column ends 60 before the next starts; for example, overs end at 2760 + 720 = 3480,
// against maidens at 3540.
constexpr std::array<int, 5> figure_left = {2760, 3540, 4200, 4860, 5520};
constexpr std::array<int, 5> figure_width = {720, 600, 600, 600, 840};

// Every cell starts empty and 255 high; right alignment lines up the last digits of the figures.
QLabel* cell(QWidget* parent, const QString& name, int left, int top, int width, bool right = false) {
    QLabel* l = named_label(*parent, name, QString(), left, top, width, 255);
    l->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return l;
}

}  // namespace

bowling_card_window::bowling_card_window(const char* name, const engine::bowling_card& card, QWidget* parent)
    : modal_dialog(close_policy::closable, parent) {
    setObjectName(name);
    setWindowTitle("Bowling Card");
    setFont(game_font(8));
    set_client_size(*this, 6600, 5460);

    QLabel* title = cell(this, "title", name_left, 240, 4200);
    title->setText("Bowling Figures");
    title->setFont(game_font(12, true));

    // The headings of the five figures, in their columns.
    const int head = 720;
    const char* const heading_names[5] = {"overs_heading", "maidens_heading", "runs_heading", "wickets_heading",
                                          "runs_per_over_heading"};
    const char* const headings[5] = {"Overs", "Mdns", "Runs", "Wkts", "R.P.O"};
    for (std::size_t c = 0; c < 5; ++c) {
        QLabel* h = cell(this, heading_names[c], figure_left[c], head, figure_width[c], true);
        h->setText(headings[c]);
        h->setFont(game_font(8, true));
    }

    const auto figures = reports::bowling_card_rows(card);
    for (int i = 1; i <= engine::players_per_side; ++i) {
        // Rows are 300 apart from 1080: row 11 starts at 1080 + 10 × 300 = 4080 and ends at 4335.
        const int top = first_row_top + (i - 1) * row_step;
        const QString n = "_" + QString::number(i);
        // Object names count from 1 while rows_ and the figures count from 0, hence i - 1 in both.
        bowler_row& row = rows_[static_cast<std::size_t>(i - 1)];
        row.name = cell(this, "name" + n, name_left, top, name_width);
        row.overs = cell(this, "overs" + n, figure_left[0], top, figure_width[0], true);
        row.maidens = cell(this, "maidens" + n, figure_left[1], top, figure_width[1], true);
        row.runs = cell(this, "runs" + n, figure_left[2], top, figure_width[2], true);
        row.wickets = cell(this, "wickets" + n, figure_left[3], top, figure_width[3], true);
        row.runs_per_over = cell(this, "runs_per_over" + n, figure_left[4], top, figure_width[4], true);

        // The figures are read by position, so they must hold at least players_per_side rows.
        const reports::bowling_card_row& r = figures[static_cast<std::size_t>(i - 1)];
        row.name->setText(from_cp1252(r.name));
        row.overs->setText(from_cp1252(r.overs));
        row.maidens->setText(from_cp1252(r.maidens));
        row.runs->setText(from_cp1252(r.runs));
        row.wickets->setText(from_cp1252(r.wickets));
        row.runs_per_over->setText(from_cp1252(r.rpo));
    }

    make_banner(*this, 120, 4620);
    ok_button_ = new QPushButton("OK", this);
    ok_button_->setObjectName("ok_button");
    ok_button_->setDefault(true);
    place(*ok_button_, 5160, 4860, 1215, 375);
    // OK only accepts the dialog; the card is read through a const reference and nothing in the
    // state changes.
    connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
}

bowling_cards::bowling_cards(const engine::match_state& state, QWidget* parent)
    : bowling_card_window("bowling_cards", state.bowl_card, parent) {}

first_innings_bowling_cards::first_innings_bowling_cards(const engine::match_state& state, QWidget* parent)
    : bowling_card_window("first_innings_bowling_cards", state.bowl_card_1st, parent) {}

void show_bowling_card(QWidget* owner, const engine::match_state& state) {
    // A fresh window each call, so it always shows the card as the state holds it now.
    bowling_cards window(state);
    run_modal(window, owner);
}

void show_first_innings_bowling_card(QWidget* owner, const engine::match_state& state) {
    first_innings_bowling_cards window(state);
    run_modal(window, owner);
}

}  // namespace bail::ui
