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
constexpr std::array<int, 5> figure_left = {2760, 3540, 4200, 4860, 5520};
constexpr std::array<int, 5> figure_width = {720, 600, 600, 600, 840};

QLabel* cell(QWidget* parent, const QString& name, int left, int top, int width, bool right = false) {
    auto* l = plain_label(parent);
    l->setObjectName(name);
    l->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    place(*l, left, top, width, 255);
    return l;
}

}  // namespace

bowling_card_window::bowling_card_window(const char* name, const engine::bowling_card& card, QWidget* parent)
    : modal_dialog(close_policy::closable, parent) {
    setObjectName(name);
    setWindowTitle("Bowling Card");
    setFont(game_font(8));
    set_client_size(*this, 6600, 5460);

    Label6 = cell(this, "Label6", name_left, 240, 4200);
    Label6->setText("Bowling Figures");
    Label6->setFont(game_font(12, true));

    const int head = 720;
    Label7 = cell(this, "Label7", figure_left[0], head, figure_width[0], true);
    Label8 = cell(this, "Label8", figure_left[1], head, figure_width[1], true);
    Label9 = cell(this, "Label9", figure_left[2], head, figure_width[2], true);
    Label10 = cell(this, "Label10", figure_left[3], head, figure_width[3], true);
    Label11[0] = cell(this, "Label11_0", figure_left[4], head, figure_width[4], true);
    Label7->setText("Overs");
    Label8->setText("Mdns");
    Label9->setText("Runs");
    Label10->setText("Wkts");
    Label11[0]->setText("R.P.O");
    for (QLabel* h : {Label7, Label8, Label9, Label10, Label11[0]}) h->setFont(game_font(8, true));

    const auto rows = reports::bowling_card_rows(card);
    for (int i = 1; i <= engine::players_per_side; ++i) {
        const int top = first_row_top + (i - 1) * row_step;
        const QString n = "_" + QString::number(i);
        Label1[i] = cell(this, "Label1" + n, name_left, top, name_width);
        Label2[i] = cell(this, "Label2" + n, figure_left[0], top, figure_width[0], true);
        Label3[i] = cell(this, "Label3" + n, figure_left[1], top, figure_width[1], true);
        Label4[i] = cell(this, "Label4" + n, figure_left[2], top, figure_width[2], true);
        Label5[i] = cell(this, "Label5" + n, figure_left[3], top, figure_width[3], true);
        Label11[i] = cell(this, "Label11" + n, figure_left[4], top, figure_width[4], true);

        const reports::bowling_card_row& r = rows[static_cast<std::size_t>(i - 1)];
        Label1[i]->setText(from_cp1252(r.name));
        Label2[i]->setText(from_cp1252(r.overs));
        Label3[i]->setText(from_cp1252(r.maidens));
        Label4[i]->setText(from_cp1252(r.runs));
        Label5[i]->setText(from_cp1252(r.wickets));
        Label11[i]->setText(from_cp1252(r.rpo));
    }

    Image1 = make_banner(*this, 120, 4620);
    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    place(*Command1, 5160, 4860, 1215, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

bowling_cards::bowling_cards(const engine::match_state& state, QWidget* parent)
    : bowling_card_window("bowling_cards", state.bowl_card, parent) {}

first_innings_bowling_cards::first_innings_bowling_cards(const engine::match_state& state, QWidget* parent)
    : bowling_card_window("first_innings_bowling_cards", state.bowl_card_1st, parent) {}

void show_bowling_card(QWidget* owner, const engine::match_state& state) {
    bowling_cards window(state);
    run_modal(window, owner);
}

void show_first_innings_bowling_card(QWidget* owner, const engine::match_state& state) {
    first_innings_bowling_cards window(state);
    run_modal(window, owner);
}

}  // namespace bail::ui
