#include "ui/play/match_screen.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "core/engine/dialog_texts.h"
#include "core/engine/over.h"
#include "core/engine/panels.h"
#include "core/engine/player_photo.h"
#include "core/engine/scorecard_view.h"
#include "core/util/number_text.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/play/simulation_progress.h"
#include "ui/play/aggression_dialog.h"
#include "ui/play/batsman_choice.h"
#include "ui/play/batsman_details.h"
#include "ui/play/match_launch.h"
#include "ui/play/bowler_choice.h"
#include "ui/reports/batsman_details_link.h"
#include "ui/reports/runs_per_over_graph.h"
#include "ui/reports/scorecard.h"
#include "ui/reports/worm_graph.h"

namespace bail::ui {

// --- Shared helpers -----------------------------------------------------------------

QString label_text(std::string_view cp1252) { return from_cp1252(engine::caption_text(std::string(cp1252))); }

QString number_label(long long value) { return QString::fromStdString(number_text(value)); }

namespace {

// A name on a push button: an ampersand there marks a shortcut, so a single
// one is doubled to show.
QString button_text(std::string_view cp1252) {
    QString text = label_text(cp1252);
    text.replace("&", "&&");
    return text;
}

// Colours of the screen.
const char* const screen_background = "rgb(232, 238, 226)";
const char* const bowling_band = "background: rgb(128, 16, 32); color: white;";
const char* const batting_band = "background: rgb(16, 48, 112); color: white;";
const char* const heading_band = "background: rgb(40, 88, 56); color: white;";
const char* const value_colour = "color: rgb(0, 0, 160);";

QLabel* make_label(QWidget& parent, const QString& name, const QString& text, int left, int top, int width,
                   int height) {
    auto* l = plain_label(text, &parent);
    l->setObjectName(name);
    place(*l, left, top, width, height);
    return l;
}

// The pictures of the five picture buttons, drawn here.
QPixmap button_picture(const QString& which) {
    const int s = 22;
    QPixmap pm(s, s);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (which == "Scorecard") {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(250, 250, 240));
        p.drawRect(QRectF(4.5, 2.5, 13, 17));
        p.setPen(QPen(QColor(16, 48, 112), 1.2));
        for (int i = 0; i < 5; ++i) p.drawLine(QPointF(7, 6.5 + 3 * i), QPointF(15, 6.5 + 3 * i));
    } else if (which == "Change Bowler") {
        paint_cricket_ball(p, QPointF(11, 11), 6.5);
        p.setPen(QPen(QColor(0, 100, 40), 1.6));
        p.drawArc(QRectF(2, 2, 18, 18), 30 * 16, 120 * 16);
        p.drawArc(QRectF(2, 2, 18, 18), 210 * 16, 120 * 16);
    } else if (which == "Manhattan Graph") {
        p.setPen(Qt::NoPen);
        const int heights[] = {6, 11, 8, 15, 10};
        for (int i = 0; i < 5; ++i) {
            p.setBrush(i % 2 ? QColor(16, 48, 112) : QColor(200, 40, 40));
            p.drawRect(QRectF(2 + i * 3.8, 19 - heights[i], 3, heights[i]));
        }
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(1, 19.5), QPointF(21, 19.5));
    } else if (which == "Worm Graph") {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(2.5, 2), QPointF(2.5, 19.5));
        p.drawLine(QPointF(2.5, 19.5), QPointF(21, 19.5));
        p.setPen(QPen(QColor(200, 40, 40), 1.6));
        p.drawPolyline(QPolygonF({{3, 18}, {8, 14}, {12, 12}, {16, 7}, {20, 3}}));
        p.setPen(QPen(QColor(16, 48, 112), 1.6));
        p.drawPolyline(QPolygonF({{3, 18}, {8, 16}, {12, 13}, {16, 11}, {20, 8}}));
    } else {  // Exit
        p.setPen(QPen(QColor(160, 20, 20), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 6), QPointF(16, 16));
        p.drawLine(QPointF(16, 6), QPointF(6, 16));
    }
    return pm;
}

// The settled bar's full width in twips: a batsman fully set in.
constexpr int settled_full = 915;

}  // namespace

bool open_player_profile(const profile_opener& opener, QWidget* owner, const std::string& team,
                         const std::string& player) {
    if (opener && opener(owner, team, player)) return true;
    show_message(owner, "Player records not available", "Error - Player Details", message_icon::information);
    return false;
}

int double_clicked_row(QObject* watched, QEvent* event, const std::array<QRadioButton*, 12>& rows) {
    if (event->type() != QEvent::MouseButtonDblClick) return 0;
    for (int i = 1; i <= engine::players_per_side; ++i)
        if (watched == rows[static_cast<std::size_t>(i)]) return i;
    return 0;
}

// --- The match screen ---------------------------------------------------------------

match_screen::match_screen(engine::match_state& state, engine::random_source& random, engine::match_saver* saver,
           std::filesystem::path photo_folder, QWidget* parent)
    : modal_dialog(close_policy::must_choose, parent),
      ctx_{state, random, *this, saver},
      photo_folder_(std::move(photo_folder)) {
    setObjectName("match_screen");
    setWindowTitle("Bailmoor - Match");
    setWindowIcon(app_icon());
    set_client_size(*this, 9585, 6960);
    setFont(game_font(8.25));
    setStyleSheet(QString("QDialog#match_screen { background: %1; }").arg(screen_background));
    build();
    // Placed before its load, so that the dialogs of the load open over it.
    centre_on_screen(*this);
    // The scorecards open the batsman details through this window.
    set_batsman_details_opener([](const engine::batsman_details_texts& texts, QWidget* details_owner) {
        batsman_details details;
        details.fill(texts);
        run_modal(details, details_owner);
    });
}

match_screen::~match_screen() = default;

void match_screen::build() {
    // Left: the bowling side.
    Label29 = make_label(*this, "Label29", "Bowling Team", 60, 60, 2940, 330);
    Label29->setFont(game_font(10, true));
    Label29->setAlignment(Qt::AlignCenter);
    Label29->setStyleSheet(bowling_band);

    Command7 = new QPushButton(this);
    Command7->setObjectName("Command7");
    place(*Command7, 60, 450, 2940, 345);
    Command7->setToolTip("Player Profile");
    Image3 = make_label(*this, "Image3", "", 60, 870, 1080, 1290);
    Label35 = make_label(*this, "Label35", "No Pic Available", 60, 870, 1080, 1290);

    // "O", "M", "R", "W" top to bottom (Label18(11), (9), (10), (8)).
    const int fig_top = 870, fig_step = 285;
    const std::array<std::pair<int, const char*>, 4> bowler_rows{{{11, "O"}, {9, "M"}, {10, "R"}, {8, "W"}}};
    for (int r = 0; r < 4; ++r) {
        const auto [index, caption] = bowler_rows[r];
        Label18[index] = make_label(*this, QString("Label18_%1").arg(index), caption, 1260, fig_top + r * fig_step,
                                    360, 285);
        Label18[index]->setFont(game_font(8.25, true));
    }
    // Values: overs, maidens, runs, wickets (Label19(11), (10), (9), (8)).
    const std::array<int, 4> bowler_values{11, 10, 9, 8};
    for (int r = 0; r < 4; ++r) {
        const int index = bowler_values[r];
        Label19[index] = make_label(*this, QString("Label19_%1").arg(index), "", 1620, fig_top + r * fig_step, 780, 285);
        Label19[index]->setStyleSheet(value_colour);
    }

    Command9 = new QPushButton(this);
    Command9->setObjectName("Command9");
    place(*Command9, 60, 2280, 2940, 345);
    Command9->setToolTip("Player Profile");
    Label24 = make_label(*this, "Label24", "", 120, 2700, 2280, 330);
    Label24->setStyleSheet(value_colour);

    for (int i = 0; i < 2; ++i) {
        Command5[i] = new QPushButton(i == 0 ? "1" : "2", this);
        Command5[i]->setObjectName(QString("Command5_%1").arg(i));
        Command5[i]->setToolTip("Aggression");
        Command5[i]->setFont(game_font(10, true));
    }
    place(*Command5[0], 2460, 1110, 540, 540);
    place(*Command5[1], 2460, 2685, 540, 375);

    Label22 = make_label(*this, "Label22", "Bowling Figures", 60, 3150, 2940, 300);
    Label22->setFont(game_font(8.25, true));
    Label22->setAlignment(Qt::AlignCenter);
    Label22->setStyleSheet(heading_band);
    for (int i = 0; i < 11; ++i) {
        const int y = 3480 + i * 255;
        Label13[i] = make_label(*this, QString("Label13_%1").arg(i), "", 120, y, 1560, 255);
        Label20[i] = make_label(*this, QString("Label20_%1").arg(i), "", 1740, y, 1260, 255);
        Label20[i]->setStyleSheet(value_colour);
        Label25[i] = make_label(*this, QString("Label25_%1").arg(i), "", 0, 0, 0, 0);
        Label13[i]->hide();
        Label20[i]->hide();
        Label25[i]->hide();
    }

    Label27[1] = make_label(*this, "Label27_1", "Time", 60, 6480, 720, 345);
    Label27[1]->setFont(game_font(9, true));
    Label27[0] = make_label(*this, "Label27_0", "", 780, 6480, 1080, 345);
    Label27[0]->setFont(game_font(11, true));
    Label27[0]->setStyleSheet("color: rgb(128, 16, 32);");

    // Middle: the score box.
    auto* score_box = new QFrame(this);
    score_box->setObjectName("Shape1");
    score_box->setStyleSheet("background: rgb(12, 60, 36); border: 2px solid rgb(200, 170, 60);");
    place(*score_box, 3090, 60, 3360, 1110);
    auto score_label = [this](int i, const char* text, int l, int t, int w, int h) {
        Label15[i] = make_label(*this, QString("Label15_%1").arg(i), text, l, t, w, h);
    };
    score_label(0, "", 3180, 150, 900, 510);
    Label15[0]->setFont(game_font(15, true));
    Label15[0]->setStyleSheet("color: rgb(255, 214, 64);");
    score_label(1, "", 4080, 105, 1500, 600);
    Label15[1]->setFont(game_font(21, true));
    Label15[1]->setStyleSheet("color: white;");
    score_label(2, "", 5400, 360, 990, 330);
    Label15[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    score_label(17, "RR :", 3180, 780, 480, 300);
    score_label(19, "", 3660, 780, 900, 300);
    score_label(18, "Last 5 :", 4620, 780, 750, 300);
    score_label(20, "", 5370, 780, 900, 300);
    for (int i : {2, 17, 18}) Label15[i]->setStyleSheet("color: rgb(200, 230, 200);");
    for (int i : {19, 20}) {
        Label15[i]->setStyleSheet("color: white;");
        Label15[i]->setFont(game_font(8.25, true));
    }
    Label2 = make_label(*this, "Label2", "0", 0, 0, 0, 0);
    Label3 = make_label(*this, "Label3", "0", 0, 0, 0, 0);
    Label4 = make_label(*this, "Label4", "0.00", 0, 0, 0, 0);
    for (auto* l : {Label2, Label3, Label4}) l->hide();

    // The first-innings summary and the chase's target (second innings).
    Shape4 = new QFrame(this);
    Shape4->setObjectName("Shape4");
    Shape4->setStyleSheet("background: rgb(255, 248, 214); border: 1px solid rgb(180, 150, 60);");
    place(*Shape4, 3090, 1230, 3360, 300);
    Shape5 = new QFrame(this);
    Shape5->setObjectName("Shape5");
    Shape5->setStyleSheet("background: rgb(255, 248, 214); border: 1px solid rgb(180, 150, 60);");
    place(*Shape5, 3090, 1530, 3360, 300);
    for (int i = 0; i < 3; ++i)
        Label21[i] = make_label(*this, QString("Label21_%1").arg(i), "", 0, 0, 0, 0);
    place(*Label21[0], 3180, 1245, 600, 270);
    place(*Label21[1], 3780, 1245, 960, 270);
    place(*Label21[2], 4800, 1245, 1560, 270);
    Label21[0]->setFont(game_font(8.25, true));
    score_label(8, "Target", 3180, 1545, 720, 270);
    score_label(9, "Initial RR", 4620, 1545, 900, 270);
    Label26[5] = make_label(*this, "Label26_5", "", 3900, 1545, 660, 270);
    Label26[6] = make_label(*this, "Label26_6", "", 5520, 1545, 840, 270);
    for (int i : {8, 9}) Label15[i]->setFont(game_font(8.25, true));
    for (int i : {5, 6}) Label26[i]->setStyleSheet(value_colour);

    // The ball strip and the over review.
    Label32 = make_label(*this, "Label32", "Bowler:", 3090, 1920, 720, 285);
    Label32->setFont(game_font(8.25, true));
    Label12 = make_label(*this, "Label12", "", 3810, 1920, 2340, 285);
    for (int i = 0; i < 6; ++i) {
        Label1[i] = make_label(*this, QString("Label1_%1").arg(i), "", 3090 + i * 510, 2235, 450, 405);
        Label1[i]->setAlignment(Qt::AlignCenter);
        Label1[i]->setFont(game_font(10, true));
        Label1[i]->setStyleSheet("background: white; border: 1px solid rgb(120, 140, 120);");
    }
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setRange(1, 1);
    VScroll1->setValue(1);
    VScroll1->setPageStep(1);
    VScroll1->setToolTip("Over review");
    place(*VScroll1, 6195, 1920, 255, 720);

    Command1 = new QPushButton("Next Over", this);
    Command1->setObjectName("Command1");
    Command1->setFont(game_font(9, true));
    place(*Command1, 3090, 2730, 1290, 465);
    const std::array<std::pair<QPushButton**, const char*>, 5> pictures{{{&Command2, "Scorecard"},
                                                                           {&Command3, "Change Bowler"},
                                                                           {&Command11, "Manhattan Graph"},
                                                                           {&Command6, "Worm Graph"},
                                                                           {&Command12, "Exit"}}};
    const std::array<const char*, 5> picture_names{"Command2", "Command3", "Command11", "Command6", "Command12"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(this);
        *pictures[i].first = b;
        b->setObjectName(picture_names[i]);
        b->setToolTip(pictures[i].second);
        b->setIcon(QIcon(button_picture(pictures[i].second)));
        b->setIconSize(QSize(22, 22));
        place(*b, 4470 + i * 405, 2775, 375, 375);
    }
    Label14 = make_label(*this, "Label14", "", 3090, 3240, 3360, 270);
    Label14->setAlignment(Qt::AlignCenter);
    Label14->setStyleSheet("color: rgb(90, 90, 90);");

    // The projections (first innings) or the chase (second).
    score_label(4, "Projected Scores @", 3090, 3540, 3360, 285);
    Label15[4]->setFont(game_font(8.25, true));
    Label15[4]->setAlignment(Qt::AlignCenter);
    Label15[4]->setStyleSheet(heading_band);
    const std::array<std::pair<int, const char*>, 5> rows{
        {{5, "Current RR"}, {6, "4 per over"}, {7, "6 per over"}, {10, "8 per over"}, {11, "10 per over"}}};
    for (int k = 0; k < 5; ++k) {
        const int y = 3855 + k * 255;
        score_label(rows[k].first, rows[k].second, 3240, y, 1500, 255);
        Label26[k] = make_label(*this, QString("Label26_%1").arg(k), "", 4740, y, 1620, 255);
        Label26[k]->setStyleSheet(value_colour);
        Label26[k]->setFont(game_font(8.25, true));
    }
    Label31 = make_label(*this, "Label31", "", 0, 0, 0, 0);
    Label31->hide();

    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setFont(game_font(8));
    List1->setStyleSheet("QListWidget { background: white; }");
    List1->setWordWrap(true);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(*List1, 3090, 5175, 3360, 1725);

    // Right: the batting side.
    Label30 = make_label(*this, "Label30", "Batting Team", 6540, 60, 2985, 330);
    Label30->setFont(game_font(10, true));
    Label30->setAlignment(Qt::AlignCenter);
    Label30->setStyleSheet(batting_band);
    const std::array<const char*, 4> batsman_captions{"Runs", "Balls", "4's", "6's"};
    for (int slot = 0; slot < 2; ++slot) {
        const int top = slot == 0 ? 450 : 2280;
        auto* name = new QPushButton(this);
        name->setObjectName(slot == 0 ? "Command8" : "Command10");
        name->setToolTip("Player Profile");
        place(*name, 6540, top, 2985, 345);
        (slot == 0 ? Command8 : Command10) = name;
        auto* image = make_label(*this, slot == 0 ? "Image1" : "Image2", "", 6540, top + 420, 1080, 1290);
        auto* none = make_label(*this, slot == 0 ? "Label33" : "Label34", "No Pic Available", 6540, top + 420, 1080, 1290);
        (slot == 0 ? Image1 : Image2) = image;
        (slot == 0 ? Label33 : Label34) = none;
        for (int r = 0; r < 4; ++r) {
            const int i = slot * 4 + r;
            Label18[i] = make_label(*this, QString("Label18_%1").arg(i), batsman_captions[r], 7740,
                                    top + 420 + r * 285, 660, 285);
            Label18[i]->setFont(game_font(8.25, true));
            Label19[i] = make_label(*this, QString("Label19_%1").arg(i), "", 8400, top + 420 + r * 285, 540, 285);
            Label19[i]->setStyleSheet(value_colour);
        }
        Command4[slot] = new QPushButton(slot == 0 ? "1" : "2", this);
        Command4[slot]->setObjectName(QString("Command4_%1").arg(slot));
        Command4[slot]->setToolTip("Aggression");
        Command4[slot]->setFont(game_font(10, true));
        place(*Command4[slot], 9000, top + 660, 525, 540);
        auto* track = new QFrame(this);
        track->setObjectName(QString("settled_track_%1").arg(slot));
        track->setStyleSheet("background: rgb(210, 214, 206); border: none;");
        track->setToolTip("Settled");
        place(*track, 7740, top + 1605, settled_full, 135);
        Picture1[slot] = new QFrame(this);
        Picture1[slot]->setObjectName(QString("Picture1_%1").arg(slot));
        Picture1[slot]->setStyleSheet("background: rgb(0, 150, 60); border: none;");
        Picture1[slot]->setToolTip("Settled");
        place(*Picture1[slot], 7740, top + 1605, 0, 135);
    }
    for (auto* none : {Label33, Label34, Label35}) {
        none->setAlignment(Qt::AlignCenter);
        none->setWordWrap(true);
        none->setStyleSheet("background: white; color: rgb(0, 128, 0); border: 1px solid rgb(180, 190, 180);");
        none->hide();
    }
    for (auto* image : {Image1, Image2, Image3}) image->setAlignment(Qt::AlignCenter);
    for (auto* b : {Command7, Command9, Command8, Command10}) b->setFont(game_font(8.5, true));

    Label16 = make_label(*this, "Label16", "Partnership :", 6540, 4140, 1200, 285);
    Label16->setFont(game_font(8.25, true));
    Label17 = make_label(*this, "Label17", "", 7740, 4140, 1785, 285);
    Label17->setStyleSheet(value_colour);
    score_label(16, "Last Wicket", 6540, 4470, 2985, 285);
    Label15[16]->setFont(game_font(8.25, true));
    Label15[16]->setStyleSheet(heading_band);
    score_label(15, "", 6540, 4770, 2985, 555);
    Label15[15]->setWordWrap(true);
    Label15[15]->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* chase_frame = new QFrame(this);
    chase_frame->setObjectName("Shape13");
    chase_frame->setStyleSheet("background: rgb(255, 248, 214); border: 1px solid rgb(180, 150, 60);");
    place(*chase_frame, 6540, 5430, 2985, 930);
    score_label(12, "", 6630, 5475, 2835, 285);
    Label15[12]->setFont(game_font(8.25, true));
    score_label(13, "", 6630, 5760, 2835, 285);
    score_label(14, "", 6630, 6045, 2835, 285);

    Label8 = make_label(*this, "Label8", "", 0, 0, 0, 0);
    Label9 = make_label(*this, "Label9", "", 0, 0, 0, 0);
    Label10 = make_label(*this, "Label10", "", 0, 0, 0, 0);
    Label11 = make_label(*this, "Label11", "", 0, 0, 0, 0);
    for (auto* l : {Label8, Label9, Label10, Label11}) l->hide();

    // Hidden in the first innings.
    for (QWidget* w : std::initializer_list<QWidget*>{Shape4, Shape5, chase_frame, Label21[0], Label21[1],
                                                      Label21[2], Label15[8], Label15[9], Label26[5], Label26[6],
                                                      Label15[12], Label15[13], Label15[14]})
        w->hide();
    // The frames lie under their labels.
    score_box->lower();
    Shape4->lower();
    Shape5->lower();
    chase_frame->lower();

    connect(Command1, &QPushButton::clicked, this, &match_screen::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &match_screen::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &match_screen::Command3_Click);
    connect(Command11, &QPushButton::clicked, this, &match_screen::Command11_Click);
    connect(Command6, &QPushButton::clicked, this, &match_screen::Command6_Click);
    connect(Command12, &QPushButton::clicked, this, &match_screen::Command12_Click);
    connect(Command8, &QPushButton::clicked, this, &match_screen::Command8_Click);
    connect(Command10, &QPushButton::clicked, this, &match_screen::Command10_Click);
    connect(Command7, &QPushButton::clicked, this, &match_screen::Command7_Click);
    connect(Command9, &QPushButton::clicked, this, &match_screen::Command9_Click);
    for (int i = 0; i < 2; ++i) {
        connect(Command4[i], &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
        connect(Command5[i], &QPushButton::clicked, this, [this, i] { Command5_Click(i); });
    }
    connect(VScroll1, &QScrollBar::valueChanged, this, &match_screen::VScroll1_Change);
    Command1->setDefault(true);
}

// --- Load and the buttons ------------------------------------------------------------

void match_screen::Form_Load() {
    draws_ = engine::person_plays(ctx_.state);
    engine::load_match(ctx_);
    // Between two computer sides the load has played the whole match.
    progress_.reset();
    if (draws_ && !closed_) draw();
}

void match_screen::Command1_Click() {
    if (closed_) return;
    engine::play_over(ctx_);
}

void match_screen::Command2_Click() {
    scorecard card(ctx_.state);
    run_modal(card, this);
}

void match_screen::Command3_Click() {
    if (closed_ || ctx_.state.bowling_cpu) return;
    engine::human_change_bowler(ctx_);
    draw();
}

void match_screen::Command11_Click() { show_runs_per_over(this, ctx_.state); }

void match_screen::Command6_Click() { show_worm_graph(ctx_.state, this); }

void match_screen::Command12_Click() {
    if (links_.exit_program) return links_.exit_program();
    // At once: no window is closed in an orderly way and nothing is saved.
    std::fflush(nullptr);
    std::_Exit(0);
}

void match_screen::Command8_Click() {
    const auto& s = ctx_.state;
    const int lo = std::min(s.striker, s.non_striker);
    if (engine::batting_card::in_range(lo)) open_player_profile(links_.open_profile, this, s.batting_team_name, s.bat_card[lo].name);
}

void match_screen::Command10_Click() {
    const auto& s = ctx_.state;
    const int hi = std::max(s.striker, s.non_striker);
    if (engine::batting_card::in_range(hi)) open_player_profile(links_.open_profile, this, s.batting_team_name, s.bat_card[hi].name);
}

void match_screen::Command7_Click() {
    const auto& s = ctx_.state;
    if (engine::bowling_card::in_range(s.bowler))
        open_player_profile(links_.open_profile, this, s.bowling_team_name, s.bowl_card[s.bowler].name);
}

void match_screen::Command9_Click() {
    const auto& s = ctx_.state;
    if (engine::bowling_card::in_range(s.next_bowler))
        open_player_profile(links_.open_profile, this, s.bowling_team_name, s.bowl_card[s.next_bowler].name);
}

void match_screen::Command4_Click(int index) {
    auto& s = ctx_.state;
    if (closed_ || s.batting_cpu) return;
    aggression_dialog dialog(s, label_text(engine::team_abbreviation(s.batting_team_name)));
    dialog.prepare_batsman(s, index, s.bat_aggression[index]);
    if (run_modal(dialog, this) == QDialog::Accepted) engine::set_batsman_aggression(s, dialog.slot(), dialog.level());
    draw();
}

void match_screen::Command5_Click(int index) {
    auto& s = ctx_.state;
    if (closed_ || s.bowling_cpu) return;
    aggression_dialog dialog(s, label_text(engine::team_abbreviation(s.batting_team_name)));
    dialog.prepare_bowler(s, index, s.bowl_aggression[index]);
    if (run_modal(dialog, this) == QDialog::Accepted) engine::set_bowler_aggression(s, dialog.slot(), dialog.level());
    draw();
}

void match_screen::VScroll1_Change() {
    const int ov = VScroll1->value();
    if (!engine::ball_grid::in_range(ov)) return;
    const engine::grid_over& row = ctx_.state.over_balls[ov];
    Label12->setText(label_text(row.bowler));
    for (int b = 1; b <= engine::balls_per_over; ++b) Label1[b - 1]->setText(label_text(row.text(b)));
    reviewing_ = true;
}

// --- The match host ------------------------------------------------------------------

QWidget* match_screen::dialog_owner(const engine::match_state& s) const {
    // The opening bowlers and openers of the chase are chosen with no owner.
    const bool chase_opening = engine::second_innings(s) && s.deliveries == 0 && s.non_striker == 0;
    return chase_opening ? nullptr : const_cast<match_screen*>(this);
}

void match_screen::announce(const std::string& text, const std::string& title) {
    show_message(draws_ ? this : nullptr, label_text(text), label_text(title), message_icon::information);
}

void match_screen::show_scorecard(const engine::match_state& state, engine::scorecard_moment moment) {
    host_show_scorecard(state, moment);
}

engine::batsman_pick match_screen::choose_batsman(const engine::match_state& state, const std::string& title) {
    batsman_choice dialog(state, [&state](int position) { return engine::batsman_selectable(state, position); });
    dialog.set_profile_opener(links_.open_profile);
    if (!title.empty()) dialog.setWindowTitle(label_text(title));
    // The dialog has no close box; closed some other way (the window system,
    // a test that leaves it unanswered) it is not asked again and again:
    // the computer captain's choice stands.
    if (run_modal(dialog, dialog_owner(state)) != QDialog::Accepted)
        return engine::computer_host().choose_batsman(state, title);
    return dialog.pick();
}

int match_screen::choose_bowler(const engine::match_state& state, engine::bowler_dialog use, const std::string& title) {
    bowler_choice dialog(state, use,
                     [&state, use](int number) { return engine::bowler_selectable(state, use, number); });
    dialog.set_profile_opener(links_.open_profile);
    if (!title.empty()) dialog.setWindowTitle(label_text(title));
    if (run_modal(dialog, dialog_owner(state)) != QDialog::Accepted) {
        // The computer's choice, or the first who may bowl and is under his quota.
        const int cpu = engine::computer_host().choose_bowler(state, use, title);
        if (state.bowl_card[cpu].balls < engine::bowler_quota_balls) return cpu;
        for (int i = 1; i <= engine::players_per_side; ++i)
            if (engine::bowler_selectable(state, use, i) && state.bowl_card[i].balls < engine::bowler_quota_balls)
                return i;
        return cpu;
    }
    return dialog.choice();
}

void match_screen::show_fall_of_wicket(const engine::match_state& state, int position) {
    if (!engine::batting_card::in_range(position)) return;
    const engine::batting_entry& e = state.bat_card[position];
    batsman_details details;
    details.setWindowTitle("Fall Of Wicket");
    details.fill(e, label_text(engine::fall_of_wicket_line(e)));
    run_modal(details, this);
}

void match_screen::refresh(const engine::match_state& state, engine::refresh_point point) {
    // The worm graph follows every delivery, also of a match between two
    // computer sides that is never drawn.
    if (point == engine::refresh_point::delivery && !closed_) feed_worm_graph(state, this);
    if (!draws_ || closed_) return;
    switch (point) {
    case engine::refresh_point::delivery:
    case engine::refresh_point::wicket_fallen:
        reviewing_ = false;
        draw();
        break;
    case engine::refresh_point::strip_bowler:
        if (!reviewing_) draw_strip_from_boxes();
        break;
    case engine::refresh_point::over_end: {
        draw();
        // The strip shows the over just completed.
        const int completed = std::max(1, ctx_.state.over_no - 1);
        VScroll1->blockSignals(true);
        VScroll1->setMaximum(completed);
        VScroll1->setValue(completed);
        VScroll1->blockSignals(false);
        VScroll1_Change();
        break;
    }
    case engine::refresh_point::chase_screen:
    case engine::refresh_point::second_innings:
    case engine::refresh_point::match_loaded:
    case engine::refresh_point::bowler_changed:
        draw();
        break;
    }
}

void match_screen::progress(int call) {
    if (!progress_) progress_ = std::make_unique<simulation_progress>();
    progress_->show_call(call);
}

void match_screen::close_match_screen() {
    closed_ = true;
    accept();
}

void match_screen::save_failed(const std::string& message) {
    show_message(draws_ ? this : nullptr, label_text(message), "Error", message_icon::information);
}

void match_screen::save_notice(const std::string& message) {
    show_message(draws_ ? this : nullptr, label_text(message), save_notice_title, message_icon::information);
}

// --- Drawing ---------------------------------------------------------------------------

void match_screen::draw() {
    const auto& s = ctx_.state;
    Label29->setText(label_text(s.bowling_team_name));
    Label30->setText(label_text(s.batting_team_name));
    Label15[0]->setText(label_text(engine::team_abbreviation(s.batting_team_name)));
    Label2->setText(number_label(s.live_runs));
    Label3->setText(number_label(s.live_wickets));
    Label4->setText(QString::fromStdString(engine::live_overs_text(s)));
    Label15[1]->setText(QString::fromStdString(engine::score_text(s)));
    Label15[2]->setText(QString::fromStdString(engine::live_overs_text(s) + " Overs"));
    Label15[19]->setText(QString::fromStdString(engine::run_rate_text(s)));
    Label15[20]->setText(QString::fromStdString(engine::last_five_text(s)));
    Label27[0]->setText(QString::fromStdString(engine::clock_text(((s.clock_minutes % 1440) + 1440) % 1440)));
    Label15[15]->setText(label_text(engine::last_wicket_text(s)));
    if (s.over_end_runs) {
        Label9->setText(number_label((*s.over_end_runs)[0]));
        Label11->setText(number_label((*s.over_end_runs)[1]));
    } else {
        Label9->clear();
        Label11->clear();
    }
    draw_batsmen();
    draw_bowlers();
    draw_figures();
    draw_projections();
    draw_commentary();
    if (!reviewing_) draw_strip_from_boxes();

    // Only a person's side has the change of bowler and the level buttons.
    Command3->setEnabled(!s.bowling_cpu);
    for (auto* b : Command5) b->setEnabled(!s.bowling_cpu);
    for (auto* b : Command4) b->setEnabled(!s.batting_cpu);
}

void match_screen::draw_batsmen() {
    const auto& s = ctx_.state;
    const int lo = std::min(s.striker, s.non_striker);
    const int hi = std::max(s.striker, s.non_striker);
    const std::array<int, 2> positions{lo, hi};
    const std::array<QPushButton*, 2> names{Command8, Command10};
    const std::array<QLabel*, 2> images{Image1, Image2};
    const std::array<QLabel*, 2> nones{Label33, Label34};
    for (int slot = 0; slot < 2; ++slot) {
        const int p = positions[slot];
        // A batsman who is out has left the crease, though he is still the
        // striker until the next batsman comes in.
        if (!engine::batting_card::in_range(p) || !s.bat_card[p].how_out.empty()) {
            names[slot]->setText("");
            for (int r = 0; r < 4; ++r) Label19[slot * 4 + r]->clear();
            Picture1[slot]->resize(0, Picture1[slot]->height());
            images[slot]->clear();
            nones[slot]->hide();
            continue;
        }
        const engine::batting_entry& e = s.bat_card[p];
        names[slot]->setText(button_text(e.name) + (s.striker == p ? " *" : ""));
        Label19[slot * 4 + 0]->setText(number_label(e.runs));
        Label19[slot * 4 + 1]->setText(number_label(e.balls));
        Label19[slot * 4 + 2]->setText(number_label(e.fours));
        Label19[slot * 4 + 3]->setText(number_label(e.sixes));
        const int width = std::clamp(static_cast<int>(std::lround(s.settled_value[slot])), 0, settled_full);
        Picture1[slot]->resize(px(width), Picture1[slot]->height());
        show_photo(*images[slot], *nones[slot], e.name);
        Command4[slot]->setText(number_label(s.bat_aggression[slot]));
    }
    Label17->setText(QString::fromStdString(engine::partnership_text(s)));
}

void match_screen::draw_bowlers() {
    const auto& s = ctx_.state;
    if (engine::bowling_card::in_range(s.bowler)) {
        const engine::bowling_entry& e = s.bowl_card[s.bowler];
        Command7->setText(button_text(e.name));
        Label14->setText(label_text(e.name));
        Label19[11]->setText(QString::fromStdString(overs_text(e.balls)));
        Label19[10]->setText(number_label(e.maidens));
        Label19[9]->setText(number_label(e.runs));
        Label19[8]->setText(number_label(e.wickets));
        show_photo(*Image3, *Label35, e.name);
    } else {
        Command7->setText("");
        Label14->clear();
        for (int i : {8, 9, 10, 11}) Label19[i]->clear();
        Image3->clear();
        Label35->hide();
    }
    if (engine::bowling_card::in_range(s.next_bowler)) {
        const engine::bowling_entry& e = s.bowl_card[s.next_bowler];
        Command9->setText(button_text(e.name));
        Label24->setText(QString::fromStdString(engine::other_end_figures_text(e)));
    } else {
        Command9->setText("");
        Label24->clear();
    }
    for (int i = 0; i < 2; ++i) Command5[i]->setText(number_label(s.bowl_aggression[i]));
}

void match_screen::draw_figures() {
    const auto& rows = ctx_.state.bowling_order;
    for (int i = 0; i < static_cast<int>(Label13.size()); ++i) {
        const bool used = i < static_cast<int>(rows.size());
        if (used) {
            const auto& r = rows[static_cast<std::size_t>(i)];
            Label25[i]->setText(label_text(r.name));
            Label13[i]->setText(label_text(engine::short_name(r.name)));
            Label20[i]->setText(QString::fromStdString(engine::figures_text(r)));
        } else {
            Label25[i]->clear();
            Label13[i]->clear();
            Label20[i]->clear();
        }
        Label13[i]->setVisible(used);
        Label20[i]->setVisible(used);
    }
}

void match_screen::draw_projections() {
    const auto& s = ctx_.state;
    const bool chase = engine::second_innings(s);
    Label15[4]->setText(label_text(engine::projection_heading(s)));
    const auto captions = engine::projection_captions(s);
    const auto values = engine::projection_rows(s);
    const std::array<int, 5> caption_labels{5, 6, 7, 10, 11};
    for (int k = 0; k < 5; ++k) {
        Label15[caption_labels[k]]->setText(QString::fromStdString(captions[k]));
        Label26[k]->setText(QString::fromStdString(values[k]));
    }
    Label31->setText(QString::fromStdString(engine::first_inns_projection_text(s)));

    const auto chase_texts = engine::chase_panel_texts(s);
    Label26[5]->setText(QString::fromStdString(chase_texts.target));
    Label26[6]->setText(QString::fromStdString(chase_texts.initial_rate));
    Label15[12]->setText(QString::fromStdString(chase_texts.after));
    Label15[13]->setText(label_text(chase_texts.now));
    Label15[14]->setText(label_text(chase_texts.then));
    const auto summary = engine::first_innings_summary(s);
    for (int i = 0; i < 3; ++i) Label21[i]->setText(label_text(summary[static_cast<std::size_t>(i)]));
    for (QWidget* w : std::initializer_list<QWidget*>{Shape4, Shape5, findChild<QFrame*>("Shape13"), Label21[0],
                                                      Label21[1], Label21[2], Label15[8], Label15[9], Label26[5],
                                                      Label26[6], Label15[12], Label15[13], Label15[14]})
        w->setVisible(chase);
}

void match_screen::draw_commentary() {
    const auto& s = ctx_.state;
    if (s.commentary.size() < commentary_drawn_) {
        // The chase starts a fresh commentary.
        List1->clear();
        commentary_drawn_ = 0;
    }
    if (s.commentary.size() == commentary_drawn_) return;
    for (std::size_t i = commentary_drawn_; i < s.commentary.size(); ++i)
        List1->addItem(label_text(engine::commentary_text(s, s.commentary[i], false)));
    commentary_drawn_ = s.commentary.size();
    List1->setCurrentRow(List1->count() - 1);
    List1->scrollToBottom();
}

void match_screen::draw_strip_from_boxes() {
    const auto& s = ctx_.state;
    Label12->setText(engine::bowling_card::in_range(s.strip_bowler) ? label_text(s.bowl_card[s.strip_bowler].name)
                                                                    : QString());
    for (int b = 1; b <= engine::balls_per_over; ++b)
        Label1[b - 1]->setText(QString::fromStdString(s.ball_boxes[b].text()));
}

void match_screen::show_photo(QLabel& image, QLabel& placeholder, const std::string& name) {
    auto found = photo_cache_.find(name);
    if (found == photo_cache_.end()) {
        QPixmap picture;
        if (auto path = engine::find_player_photo(photo_folder_, name, engine::match_screen_initial_chars)) {
            // A file that is no readable picture counts as no photograph.
            if (picture.load(QString::fromStdString(path->string())))
                picture = picture.scaled(image.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        found = photo_cache_.emplace(name, picture).first;
    }
    if (found->second.isNull()) {
        image.clear();
        placeholder.show();
    } else {
        image.setPixmap(found->second);
        placeholder.hide();
    }
}

// --- Starting the screen ----------------------------------------------------------------

void play_match_screen(engine::match_state& state, engine::random_source& random, engine::match_saver* saver,
                       const std::filesystem::path& photo_folder, QWidget* owner, const match_screen_links& links) {
    const bool person = engine::person_plays(state);
    match_screen screen(state, random, saver, photo_folder);
    screen.set_links(links);
    screen.Form_Load();
    if (person) run_modal(screen, owner);
}

}  // namespace bail::ui
