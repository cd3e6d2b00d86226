#include "ui/tournaments/tri_series_window.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/tournaments/tri_series.h"
#include "core/util/number_text.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/tournaments/tournament_look.h"

namespace bail::ui {

using namespace bail::tournaments;

namespace {

// A team list with its captain's frame beneath it.
void make_side(QWidget& parent, QComboBox*& list, const char* list_name, QGroupBox*& frame, const char* frame_name,
               const char* caption, std::array<QRadioButton*, 2>& options, const char* option_name, int top) {
    list = new QComboBox(&parent);
    list->setObjectName(list_name);
    place(*list, 120, top, 3375, 315);
    frame = new QGroupBox(caption, &parent);
    frame->setObjectName(frame_name);
    place(*frame, 120, top + 360, 3375, 615);
    options[0] = new QRadioButton("CPU", frame);
    options[0]->setObjectName(QString("%1_0").arg(option_name));
    place(*options[0], 240, 270, 1095, 255);
    options[1] = new QRadioButton("Human", frame);
    options[1]->setObjectName(QString("%1_1").arg(option_name));
    place(*options[1], 2040, 270, 1095, 255);
}

captaincy side_of(const std::array<QRadioButton*, 2>& options) {
    return {options[0]->isChecked(), options[1]->isChecked()};
}

}  // namespace

// --- tri_series_window ------------------------------------------------------------------

tri_series_window::tri_series_window(tournament_session& session, QWidget* parent)
    : modal_dialog(close_policy::closable, parent), session_(session) {
    setObjectName("tri_series_window");
    setWindowTitle("Tri Series");
    setFont(game_font(8));
    set_client_size(*this, 3630, 4860);

    make_side(*this, Combo1, "Combo1", Frame1, "Frame1", " Home Team ", Option1, "Option1", 120);
    make_side(*this, Combo2, "Combo2", Frame2, "Frame2", " Away Team ", Option3, "Option3", 1200);
    make_side(*this, Combo3, "Combo3", Frame3, "Frame3", " Away Team", Option2, "Option2", 2280);

    Label3 = plain_label("No. of Round Robin stages:", this);
    Label3->setObjectName("Label3");
    place(*Label3, 120, 3330, 2280, 255);
    Text1 = new QLineEdit("1", this);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setAlignment(Qt::AlignCenter);
    place(*Text1, 2460, 3270, 600, 375);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setRange(-max_tri_stages, -1);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    VScroll1->setValue(-1);
    place(*VScroll1, 3060, 3270, 255, 375);

    Combo4 = new QComboBox(this);
    Combo4->setObjectName("Combo4");
    Combo4->hide();

    Image1 = make_banner(*this, 120, 3960);
    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    place(*Command1, 2520, 3840, 975, 375);
    Command2 = new QPushButton("Cancel", this);
    Command2->setObjectName("Command2");
    place(*Command2, 2520, 4320, 975, 375);

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] { Combo3_Click(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    Form_Load();
}

void tri_series_window::Form_Load() {
    Option3[0]->setChecked(true);
    Option1[0]->setChecked(true);
    Option2[0]->setChecked(true);
    if (load_team_table(session_, this))
        for (QComboBox* list : {Combo1, Combo2, Combo3}) fill_team_list(session_, *list);
    select_entry(*Combo1, 1);
    select_entry(*Combo2, 2);
    select_entry(*Combo3, 3);
    Timer1.setInterval(100);
    Timer1.start();
}

void tri_series_window::Timer1_Timer() {
    if (!groundchg) return;
    fill_venue_list(*Combo4, home_venues(read_grounds(session_, this), selected_name(*Combo1)));
    groundchg = false;
}

int tri_series_window::stages() const { return -VScroll1->value(); }

void tri_series_window::VScroll1_Change() { Text1->setText(QString::number(stages())); }

bool tri_series_window::run_tri_match(const std::string& tri_team1, const std::string& tri_team2, captaincy side1,
                            captaincy side2) {
    auto ctx = tournament_context_for(session_, *this);
    return tournaments::run_tri_match(ctx, session_.tables.tri_table, venue_names(*Combo4), tri_team1, tri_team2,
                                      side1, side2);
}

void tri_series_window::Command1_Click() {
    if (groundchg) Timer1_Timer();
    tri_setup setup;
    setup.teams = {selected_name(*Combo1), selected_name(*Combo2), selected_name(*Combo3)};
    setup.sides = {side_of(Option1), side_of(Option3), side_of(Option2)};
    setup.stages = Text1->text().toInt();
    setup.venues = venue_names(*Combo4);
    for (const auto& t : setup.teams)
        if (t.empty()) {
            show_message(this, "There are no teams in this database.", "Error");
            return;
        }
    if (refuse_sides(session_, std::vector<std::string>(setup.teams.begin(), setup.teams.end()), this)) return;
    if (setup.venues.empty()) {
        show_message(this, from_cp1252(no_grounds_message(setup.teams[0])), "Error");
        return;
    }

    auto ctx = tournament_context_for(session_, *this);
    const tournament_end end = run_tri_series(ctx, session_.tables.tri_table, setup, [&] {
        triserresult table(session_);
        run_modal(table, this);
    });
    if (end == tournament_end::unfinished)
        show_message(this, "The match was not completed, so the tri-series ends here.", "Tri Series");
    Timer1.stop();
    accept();
}

void tri_series_window::Command2_Click() {
    Timer1.stop();
    done(QDialog::Rejected);
}

// --- triserresult -------------------------------------------------------------

triserresult::triserresult(tournament_session& session, QWidget* parent)
    : modal_dialog(close_policy::closable, parent), session_(session) {
    setObjectName("triserresult");
    setFont(game_font(8));
    set_client_size(*this, 6480, 3720);

    Label4_1 = plain_label(this);
    Label4_1->setObjectName("Label4_1");
    Label4_1->setFont(game_font(9, true));
    Label4_1->setAlignment(Qt::AlignCenter);
    place(*Label4_1, 120, 120, 6240, 285);
    for (int k = 0; k < 3; ++k) Line[static_cast<std::size_t>(k)] = make_line(*this, QString("Line%1").arg(k + 1));
    place(*Line[0], 120, 480, 6240, 30);

    struct column {
        std::array<QLabel*, 4>* labels;
        const char* name;
        const char* heading;
        int left, width;
    } columns[] = {
        {&Label1, "Label1", "Team", 240, 2160},   {&Label6, "Label6", "Played", 2400, 660},
        {&Label7, "Label7", "Won", 3120, 600},    {&Label8, "Label8", "Lost", 3720, 600},
        {&Label9, "Label9", "Tied", 4320, 600},   {&Label10, "Label10", "Pts", 4920, 600},
        {&Label11, "Label11", "Net RR", 5520, 840},
    };
    for (const column& c : columns)
        for (int i = 0; i <= 3; ++i) {
            auto* label = plain_label(i == 0 ? QString(c.heading) : QString(), this);
            label->setObjectName(QString("%1_%2").arg(c.name).arg(i));
            if (i == 0) label->setFont(game_font(8, true));
            place(*label, c.left, 600 + 330 * i, c.width, 255);
            (*c.labels)[static_cast<std::size_t>(i)] = label;
        }
    place(*Line[1], 120, 1920, 6240, 30);
    for (int k = 0; k < 2; ++k) {
        Label5[static_cast<std::size_t>(k)] = plain_label(this);
        Label5[static_cast<std::size_t>(k)]->setObjectName(QString("Label5_%1").arg(k));
        place(*Label5[static_cast<std::size_t>(k)], 240, 2040 + 330 * k, 6120, 255);
    }
    Label5[0]->setFont(game_font(8, true));
    place(*Line[2], 120, 2760, 6240, 30);
    Image1 = make_banner(*this, 120, 2880);
    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    place(*Command1, 5145, 3120, 1215, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    Form_Load();
}

void triserresult::Form_Load() {
    const tri_view v = load_tri_table(session_.tables.tri_table);
    for (std::size_t i = 1; i <= 3; ++i) {
        const table_row& r = v.rows[i - 1];
        Label1[i]->setText(from_cp1252(r.team));
        Label6[i]->setText(QString::fromStdString(number_text(r.played)));
        Label7[i]->setText(QString::fromStdString(number_text(r.won)));
        Label8[i]->setText(QString::fromStdString(number_text(r.lost)));
        Label9[i]->setText(QString::fromStdString(number_text(r.tied)));
        Label10[i]->setText(QString::fromStdString(number_text(r.pts)));
        Label11[i]->setText(QString::fromStdString(nrr_text(r.nrr)));
    }
    setWindowTitle(from_cp1252(v.caption));
    Label4_1->setText(from_cp1252(v.title));
    Label5[0]->setText(from_cp1252(v.final_line));
    Label5[1]->setText(from_cp1252(v.final_result));
}

void open_tri_series(tournament_session& session, QWidget* menu) {
    tri_series_window window(session);
    run_modal(window, menu);
}

}  // namespace bail::ui
