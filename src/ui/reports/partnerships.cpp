/*
 * Lays out the partnership dialogs: a shared base writes the batting side's name, five column
 * headings and one row of five cells per wicket. Each row is filled from the partnership rows it
 * is given, and cells that a row marks not shown are hidden. The subclass for the innings in play
 * uses the batting team's name and partnership_rows_in_play. The first-innings subclass uses the
 * bowling team's name and partnership_rows_first_innings. Both take the match state by non-const
 * reference; the show overloads for a const state copy it first, so whatever the row builders
 * write lands in the copy.
 */
#include "ui/reports/partnerships.h"

#include <QLabel>
#include <QPushButton>

#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"

namespace bail::ui {
namespace {

constexpr int first_row_top = 1080;
constexpr int row_step = 300;
struct column {
    int left, width;
    bool right;
};
// Columns from left to right: wicket number, batsmen, stand, score at the fall, overs at the fall.
// Each ends 60 before the next starts; for example, 240 + 480 = 780 against 840.
constexpr column wicket_col{240, 480, true};
constexpr column batsmen_col{840, 4200, false};
constexpr column stand_col{5100, 1260, true};
constexpr column score_col{6420, 720, true};
constexpr column overs_col{7200, 720, true};

// Each cell starts empty and 255 high, aligned right or left by its column's flag.
QLabel* cell(QWidget* parent, const QString& name, const column& c, int top) {
    QLabel* l = named_label(*parent, name, QString(), c.left, top, c.width, 255);
    l->setAlignment((c.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return l;
}

}  // namespace

partnership_window::partnership_window(const char* name, const std::string& team,
                                       const reports::partnership_rows& rows, QWidget* parent)
    : modal_dialog(close_policy::closable, parent) {
    setObjectName(name);
    setWindowTitle("Partnerships");
    setFont(game_font(8));
    set_client_size(*this, 8160, 5160);

    QLabel* batting_side = plain_label(from_cp1252(team), this);
    batting_side->setObjectName("batting_side");
    batting_side->setFont(game_font(12, true));
    place(*batting_side, 240, 240, 7680, 375);

    const int head = 720;
    struct heading {
        const char* name;
        const column& col;
        const char* text;
    };
    const heading headings[5] = {{"wicket_heading", wicket_col, "Wkt."},
                                 {"batsmen_heading", batsmen_col, "  Batsmen"},
                                 {"stand_heading", stand_col, "Partnership"},
                                 {"score_heading", score_col, "Score"},
                                 {"overs_heading", overs_col, "Overs"}};
    for (const heading& h : headings) {
        QLabel* l = cell(this, h.name, h.col, head);
        l->setText(h.text);
        l->setFont(game_font(8, true));
    }

    // One row per wicket from 1 to max_wickets; rows is read at i - 1, so it must hold that many
    // entries.
    for (int i = 1; i <= engine::max_wickets; ++i) {
        // Row 10 starts at 1080 + 9 × 300 = 3780 and ends at 4035.
        const int top = first_row_top + (i - 1) * row_step;
        const QString n = "_" + QString::number(i);
        stand_row& row = rows_[static_cast<std::size_t>(i - 1)];
        row.wicket = cell(this, "wicket" + n, wicket_col, top);
        row.batsmen = cell(this, "batsmen" + n, batsmen_col, top);
        row.stand = cell(this, "stand" + n, stand_col, top);
        row.score = cell(this, "score" + n, score_col, top);
        row.overs = cell(this, "overs" + n, overs_col, top);

        const reports::partnership_row& r = rows[static_cast<std::size_t>(i - 1)];
        row.wicket->setText(from_cp1252(r.wicket));
        row.batsmen->setText(from_cp1252(r.batsmen));
        row.stand->setText(from_cp1252(r.stand));
        row.score->setText(from_cp1252(r.score));
        row.overs->setText(from_cp1252(r.overs));
        // Two flags split each row: names_shown governs batsmen and stand, and score_shown governs
        // score and overs, so a row can show its stand while its score and overs stay hidden.
        row.batsmen->setVisible(r.names_shown);
        row.stand->setVisible(r.names_shown);
        row.score->setVisible(r.score_shown);
        row.overs->setVisible(r.score_shown);
    }

    make_banner(*this, 120, 4320);
    ok_button_ = new QPushButton("OK", this);
    ok_button_->setObjectName("ok_button");
    ok_button_->setDefault(true);
    place(*ok_button_, 6720, 4560, 1215, 375);
    connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
}

partnerships::partnerships(engine::match_state& state, QWidget* parent)
    : partnership_window("partnerships", state.batting_team_name, reports::partnership_rows_in_play(state), parent) {}

first_innings_partnerships::first_innings_partnerships(engine::match_state& state, QWidget* parent)
    : partnership_window("first_innings_partnerships", state.bowling_team_name, reports::partnership_rows_first_innings(state),
                         parent) {}

void show_partnerships(QWidget* owner, engine::match_state& state) {
    partnerships window(state);
    run_modal(window, owner);
}

void show_partnerships(QWidget* owner, const engine::match_state& state) {
    // The row builders write into this copy rather than the caller's state, and the copy is
    // dropped on return.
    engine::match_state copy = state;
    show_partnerships(owner, copy);
}

void show_first_innings_partnerships(QWidget* owner, engine::match_state& state) {
    first_innings_partnerships window(state);
    run_modal(window, owner);
}

void show_first_innings_partnerships(QWidget* owner, const engine::match_state& state) {
    engine::match_state copy = state;
    show_first_innings_partnerships(owner, copy);
}

}  // namespace bail::ui
