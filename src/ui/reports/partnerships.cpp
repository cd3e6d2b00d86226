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
constexpr column wicket_col{240, 480, true};
constexpr column batsmen_col{840, 4200, false};
constexpr column stand_col{5100, 1260, true};
constexpr column score_col{6420, 720, true};
constexpr column overs_col{7200, 720, true};

QLabel* cell(QWidget* parent, const QString& name, const column& c, int top) {
    auto* l = plain_label(parent);
    l->setObjectName(name);
    l->setAlignment((c.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    place(*l, c.left, top, c.width, 255);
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

    Label7 = plain_label(from_cp1252(team), this);
    Label7->setObjectName("Label7");
    Label7->setFont(game_font(12, true));
    place(*Label7, 240, 240, 7680, 375);

    const int head = 720;
    Label6[0] = cell(this, "Label6_0", wicket_col, head);
    Label1[0] = cell(this, "Label1_0", batsmen_col, head);
    Label3[0] = cell(this, "Label3_0", stand_col, head);
    Label4[0] = cell(this, "Label4_0", score_col, head);
    Label5[0] = cell(this, "Label5_0", overs_col, head);
    Label6[0]->setText("Wkt.");
    Label1[0]->setText("  Batsmen");
    Label3[0]->setText("Partnership");
    Label4[0]->setText("Score");
    Label5[0]->setText("Overs");
    for (QLabel* h : {Label6[0], Label1[0], Label3[0], Label4[0], Label5[0]}) h->setFont(game_font(8, true));

    for (int i = 1; i <= engine::max_wickets; ++i) {
        const int top = first_row_top + (i - 1) * row_step;
        const QString n = "_" + QString::number(i);
        Label6[i] = cell(this, "Label6" + n, wicket_col, top);
        Label1[i] = cell(this, "Label1" + n, batsmen_col, top);
        Label3[i] = cell(this, "Label3" + n, stand_col, top);
        Label4[i] = cell(this, "Label4" + n, score_col, top);
        Label5[i] = cell(this, "Label5" + n, overs_col, top);

        const reports::partnership_row& r = rows[static_cast<std::size_t>(i - 1)];
        Label6[i]->setText(from_cp1252(r.wicket));
        Label1[i]->setText(from_cp1252(r.batsmen));
        Label3[i]->setText(from_cp1252(r.stand));
        Label4[i]->setText(from_cp1252(r.score));
        Label5[i]->setText(from_cp1252(r.overs));
        Label1[i]->setVisible(r.names_shown);
        Label3[i]->setVisible(r.names_shown);
        Label4[i]->setVisible(r.score_shown);
        Label5[i]->setVisible(r.score_shown);
    }

    Image1 = make_banner(*this, 120, 4320);
    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    place(*Command1, 6720, 4560, 1215, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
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
