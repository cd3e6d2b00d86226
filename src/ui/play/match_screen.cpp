/*
 * Implements the match screen: a modal dialog built once at fixed positions that shows both sides,
 * the score box, the over's ball strip, the projections or the chase, the commentary and the
 * bowling figures. The screen itself goes into the engine context with the state, random source
 * and saver. load() runs engine::load_match on that context, and the host methods (refresh, the
 * batsman and bowler choices, fall of wicket, messages, scorecards, progress, close) form the
 * screen's side of that link. Buttons call the engine or open reports and profiles, and draw()
 * refills the panels from the state. When no person plays, draws_ stays false, nothing is drawn,
 * and play_match_screen never shows the screen.
 */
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
#include "ui/play/bowler_choice.h"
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
    // Qt shows "&&" as one ampersand, so "A & B" keeps its ampersand instead of underlining the
    // letter after it.
    text.replace("&", "&&");
    return text;
}

// Colours of the screen.
const char* const screen_background = "rgb(232, 238, 226)";
const char* const bowling_band = "background: rgb(128, 16, 32); color: white;";
const char* const batting_band = "background: rgb(16, 48, 112); color: white;";
const char* const heading_band = "background: rgb(40, 88, 56); color: white;";
const char* const value_colour = "color: rgb(0, 0, 160);";

// The pictures of the five picture buttons, drawn here.
QPixmap button_picture(const QString& which) {
    // Each picture is 22 pixels square, matching the icon size set in build_buttons. `which` is
    // the tooltip passed there, and any name not matched below gets the Exit cross.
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
        // Qt arc angles are in sixteenths of a degree: two 120-degree arcs, starting at 30 and 210
        // degrees, curve on either side of the ball.
        p.drawArc(QRectF(2, 2, 18, 18), 30 * 16, 120 * 16);
        p.drawArc(QRectF(2, 2, 18, 18), 210 * 16, 120 * 16);
    } else if (which == "Manhattan Graph") {
        p.setPen(Qt::NoPen);
        const int heights[] = {6, 11, 8, 15, 10};
        for (int i = 0; i < 5; ++i) {
            p.setBrush(i % 2 ? QColor(16, 48, 112) : QColor(200, 40, 40));
            // Each bar is 3 wide and they step by 3.8. Every bar stands on y 19, and the colours
            // alternate red and blue.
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
    // Returns true only when an opener is set and reports that it opened the profile. An empty
    // opener, or one that returns false, leads to the message and false.
    if (opener && opener(owner, team, player)) return true;
    show_message(owner, "Player records not available", "Error - Player Details", message_icon::information);
    return false;
}

int double_clicked_row(QObject* watched, QEvent* event, const std::array<QRadioButton*, 12>& rows) {
    // Rows are numbered from 1, so 0 means "not a double-click on a row", and rows[0] is never
    // compared.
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
    // The selector names this object, so the background applies to the screen alone and not to its
    // child widgets or to dialogs it owns.
    setStyleSheet(QString("QDialog#match_screen { background: %1; }").arg(screen_background));
    build();
    // Placed before its load, so that the dialogs of the load open over it.
    centre_on_screen(*this);
}

// Defined here, where simulation_progress is a complete type for the progress_ unique_ptr.
match_screen::~match_screen() = default;

void match_screen::build() {
    // Left: the bowling side.
    build_bowling_side();
    build_bowling_figures();
    build_clock();
    // Middle.
    QFrame* score_box = build_score_box();
    build_first_innings_lines();
    build_ball_strip();
    build_buttons();
    build_projections();
    build_commentary();
    // Right: the batting side.
    build_batting_side();
    build_partnership();
    build_chase();

    // The photographs and the name buttons of both sides.
    for (auto* none : {batsman_no_photos_[0], batsman_no_photos_[1], bowler_no_photo_}) {
        // Each "No Pic Available" placeholder covers its photograph's rectangle and stays hidden
        // until show_photo finds no picture for the name.
        none->setAlignment(Qt::AlignCenter);
        none->setWordWrap(true);
        none->setStyleSheet("background: white; color: rgb(0, 128, 0); border: 1px solid rgb(180, 190, 180);");
        none->hide();
    }
    for (auto* image : {batsman_photos_[0], batsman_photos_[1], bowler_photo_}) image->setAlignment(Qt::AlignCenter);
    for (auto* b : {bowler_button_, other_end_button_, lower_batsman_button_, higher_batsman_button_})
        b->setFont(game_font(8.5, true));

    // Hidden in the first innings.
    for (QWidget* w : std::initializer_list<QWidget*>{
             first_innings_frame_, target_frame_, chase_frame_, first_innings_summary_labels_[0],
             first_innings_summary_labels_[1], first_innings_summary_labels_[2], target_caption_, initial_rate_caption_,
             target_label_, initial_rate_label_, chase_after_label_, chase_now_label_, chase_then_label_})
        w->hide();
    // The frames lie under their labels.
    score_box->lower();
    // lower() restacks the frames below the labels that lie over them.
    first_innings_frame_->lower();
    target_frame_->lower();
    chase_frame_->lower();

    // The signals are connected last, once every button and the scroll bar exist.
    connect_controls();
}

// The bowler of the over and the bowler at the other end: names, photograph,
// figures and aggression levels.
void match_screen::build_bowling_side() {
    bowling_team_label_ = named_label(*this, "bowling_team_label", "Bowling Team", 60, 60, 2940, 330);
    bowling_team_label_->setFont(game_font(10, true));
    bowling_team_label_->setAlignment(Qt::AlignCenter);
    bowling_team_label_->setStyleSheet(bowling_band);

    bowler_button_ = new QPushButton(this);
    bowler_button_->setObjectName("bowler_button");
    place(*bowler_button_, 60, 450, 2940, 345);
    bowler_button_->setToolTip("Player Profile");
    bowler_photo_ = named_label(*this, "bowler_photo", "", 60, 870, 1080, 1290);
    // The photograph and its placeholder share one rectangle, and show_photo shows one of them at
    // a time.
    bowler_no_photo_ = named_label(*this, "bowler_no_photo", "No Pic Available", 60, 870, 1080, 1290);

    // The bowler's overs, maidens, runs and wickets, top to bottom.
    const int fig_top = 870, fig_step = 285;
    const std::array<const char*, 4> bowler_captions{"O", "M", "R", "W"};
    // Row r sits at 870 + r * 285, so "O" is at 870 and "W" at 1725, beside the photograph.
    for (int r = 0; r < 4; ++r) {
        bowler_figure_captions_[r] = named_label(*this, QString("bowler_figure_caption_%1").arg(r),
                                                 bowler_captions[r], 1260, fig_top + r * fig_step, 360, 285);
        bowler_figure_captions_[r]->setFont(game_font(8.25, true));
        bowler_figures_[r] =
            named_label(*this, QString("bowler_figure_%1").arg(r), "", 1620, fig_top + r * fig_step, 780, 285);
        bowler_figures_[r]->setStyleSheet(value_colour);
    }

    other_end_button_ = new QPushButton(this);
    other_end_button_->setObjectName("other_end_button");
    place(*other_end_button_, 60, 2280, 2940, 345);
    other_end_button_->setToolTip("Player Profile");
    other_end_figures_label_ = named_label(*this, "other_end_figures_label", "", 120, 2700, 2280, 330);
    other_end_figures_label_->setStyleSheet(value_colour);

    // The aggression buttons start as "1" and "2". draw_bowlers replaces their text with the two
    // levels in bowl_aggression.
    for (int i = 0; i < 2; ++i) {
        bowler_level_buttons_[i] = new QPushButton(i == 0 ? "1" : "2", this);
        bowler_level_buttons_[i]->setObjectName(QString("bowler_level_button_%1").arg(i));
        bowler_level_buttons_[i]->setToolTip("Aggression");
        bowler_level_buttons_[i]->setFont(game_font(10, true));
    }
    // Button 0 stands beside the bowler's figures. Button 1 stands beside the other end's line at
    // 2700, and is shorter to fit it.
    place(*bowler_level_buttons_[0], 2460, 1110, 540, 540);
    place(*bowler_level_buttons_[1], 2460, 2685, 540, 375);
}

// "Bowling Figures": one row per bowler, hidden until he bowls.
void match_screen::build_bowling_figures() {
    figures_heading_ = named_label(*this, "figures_heading", "Bowling Figures", 60, 3150, 2940, 300);
    figures_heading_->setFont(game_font(8.25, true));
    figures_heading_->setAlignment(Qt::AlignCenter);
    figures_heading_->setStyleSheet(heading_band);
    // Eleven rows 255 apart from 3480, so the last is at 6030. draw_figures fills and shows as
    // many as bowling_order holds.
    for (int i = 0; i < 11; ++i) {
        const int y = 3480 + i * 255;
        figure_names_[i] = named_label(*this, QString("figure_name_%1").arg(i), "", 120, y, 1560, 255);
        figure_values_[i] = named_label(*this, QString("figure_value_%1").arg(i), "", 1740, y, 1260, 255);
        figure_values_[i]->setStyleSheet(value_colour);
        figure_names_[i]->hide();
        figure_values_[i]->hide();
    }
}

// The match clock.
void match_screen::build_clock() {
    clock_caption_ = named_label(*this, "clock_caption", "Time", 60, 6480, 720, 345);
    clock_caption_->setFont(game_font(9, true));
    clock_label_ = named_label(*this, "clock_label", "", 780, 6480, 1080, 345);
    clock_label_->setFont(game_font(11, true));
    clock_label_->setStyleSheet("color: rgb(128, 16, 32);");
}

// The score box: the batting side's abbreviation, the score, the overs and
// the run rates. Returns its frame, which build() lays under its labels.
QFrame* match_screen::build_score_box() {
    // The frame and its labels are siblings on the screen, and the labels are placed over the
    // frame, not inside it.
    auto* score_box = new QFrame(this);
    score_box->setObjectName("score_box");
    score_box->setStyleSheet("background: rgb(12, 60, 36); border: 2px solid rgb(200, 170, 60);");
    place(*score_box, 3090, 60, 3360, 1110);
    team_abbreviation_label_ = named_label(*this, "team_abbreviation_label", "", 3180, 150, 900, 510);
    team_abbreviation_label_->setFont(game_font(15, true));
    team_abbreviation_label_->setStyleSheet("color: rgb(255, 214, 64);");
    score_label_ = named_label(*this, "score_label", "", 4080, 105, 1500, 600);
    score_label_->setFont(game_font(21, true));
    score_label_->setStyleSheet("color: white;");
    overs_label_ = named_label(*this, "overs_label", "", 5400, 360, 990, 330);
    overs_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    run_rate_caption_ = named_label(*this, "run_rate_caption", "RR :", 3180, 780, 480, 300);
    run_rate_label_ = named_label(*this, "run_rate_label", "", 3660, 780, 900, 300);
    last_five_caption_ = named_label(*this, "last_five_caption", "Last 5 :", 4620, 780, 750, 300);
    last_five_label_ = named_label(*this, "last_five_label", "", 5370, 780, 900, 300);
    for (QLabel* l : {overs_label_, run_rate_caption_, last_five_caption_})
        l->setStyleSheet("color: rgb(200, 230, 200);");
    for (QLabel* l : {run_rate_label_, last_five_label_}) {
        l->setStyleSheet("color: white;");
        l->setFont(game_font(8.25, true));
    }
    return score_box;
}

// The first-innings summary and the chase's target (second innings).
void match_screen::build_first_innings_lines() {
    first_innings_frame_ = new QFrame(this);
    first_innings_frame_->setObjectName("first_innings_frame");
    first_innings_frame_->setStyleSheet("background: rgb(255, 248, 214); border: 1px solid rgb(180, 150, 60);");
    place(*first_innings_frame_, 3090, 1230, 3360, 300);
    target_frame_ = new QFrame(this);
    target_frame_->setObjectName("target_frame");
    target_frame_->setStyleSheet("background: rgb(255, 248, 214); border: 1px solid rgb(180, 150, 60);");
    place(*target_frame_, 3090, 1530, 3360, 300);
    // The three labels are created at zero size and then placed one by one, because their widths
    // differ.
    for (int i = 0; i < 3; ++i)
        first_innings_summary_labels_[i] =
            named_label(*this, QString("first_innings_summary_%1").arg(i), "", 0, 0, 0, 0);
    place(*first_innings_summary_labels_[0], 3180, 1245, 600, 270);
    place(*first_innings_summary_labels_[1], 3780, 1245, 960, 270);
    place(*first_innings_summary_labels_[2], 4800, 1245, 1560, 270);
    first_innings_summary_labels_[0]->setFont(game_font(8.25, true));
    target_caption_ = named_label(*this, "target_caption", "Target", 3180, 1545, 720, 270);
    initial_rate_caption_ = named_label(*this, "initial_rate_caption", "Initial RR", 4620, 1545, 900, 270);
    target_label_ = named_label(*this, "target_label", "", 3900, 1545, 660, 270);
    initial_rate_label_ = named_label(*this, "initial_rate_label", "", 5520, 1545, 840, 270);
    for (QLabel* l : {target_caption_, initial_rate_caption_}) l->setFont(game_font(8.25, true));
    for (QLabel* l : {target_label_, initial_rate_label_}) l->setStyleSheet(value_colour);
}

// The ball strip of the over and the over review's scroll bar.
void match_screen::build_ball_strip() {
    strip_bowler_caption_ = named_label(*this, "strip_bowler_caption", "Bowler:", 3090, 1920, 720, 285);
    strip_bowler_caption_->setFont(game_font(8.25, true));
    strip_bowler_label_ = named_label(*this, "strip_bowler_label", "", 3810, 1920, 2340, 285);
    for (int i = 0; i < 6; ++i) {
        ball_box_labels_[i] = named_label(*this, QString("ball_box_%1").arg(i), "", 3090 + i * 510, 2235, 450, 405);
        ball_box_labels_[i]->setAlignment(Qt::AlignCenter);
        ball_box_labels_[i]->setFont(game_font(10, true));
        ball_box_labels_[i]->setStyleSheet("background: white; border: 1px solid rgb(120, 140, 120);");
    }
    // The bar has one position per completed over. refresh raises its maximum at each over's end,
    // and moving it shows that over in the strip.
    over_review_bar_ = new QScrollBar(Qt::Vertical, this);
    over_review_bar_->setObjectName("over_review_bar");
    // With a range of 1 to 1 there is nothing to scroll before the first over ends.
    over_review_bar_->setRange(1, 1);
    over_review_bar_->setValue(1);
    over_review_bar_->setPageStep(1);
    over_review_bar_->setToolTip("Over review");
    place(*over_review_bar_, 6195, 1920, 255, 720);
}

// "Next Over", the five picture buttons and the line under them that names
// the bowler of the over.
void match_screen::build_buttons() {
    next_over_button_ = new QPushButton("Next Over", this);
    next_over_button_->setObjectName("next_over_button");
    next_over_button_->setFont(game_font(9, true));
    place(*next_over_button_, 3090, 2730, 1290, 465);
    // Each pair holds the member to set and the name that serves both as tooltip and as the key
    // for button_picture.
    const std::array<std::pair<QPushButton**, const char*>, 5> pictures{{{&scorecard_button_, "Scorecard"},
                                                                           {&change_bowler_button_, "Change Bowler"},
                                                                           {&runs_per_over_button_, "Manhattan Graph"},
                                                                           {&worm_graph_button_, "Worm Graph"},
                                                                           {&exit_button_, "Exit"}}};
    const std::array<const char*, 5> picture_names{"scorecard_button", "change_bowler_button", "runs_per_over_button",
                                                   "worm_graph_button", "exit_button"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(this);
        *pictures[i].first = b;
        b->setObjectName(picture_names[i]);
        b->setToolTip(pictures[i].second);
        b->setIcon(QIcon(button_picture(pictures[i].second)));
        b->setIconSize(QSize(22, 22));
        // Five 375-square buttons step by 405 from 4470. The last starts at 6090 and ends at 6465,
        // beside Next Over.
        place(*b, 4470 + i * 405, 2775, 375, 375);
    }
    bowler_of_over_label_ = named_label(*this, "bowler_of_over_label", "", 3090, 3240, 3360, 270);
    bowler_of_over_label_->setAlignment(Qt::AlignCenter);
    bowler_of_over_label_->setStyleSheet("color: rgb(90, 90, 90);");
}

// The projections (first innings) or the chase (second).
void match_screen::build_projections() {
    projection_heading_ = named_label(*this, "projection_heading", "Projected Scores @", 3090, 3540, 3360, 285);
    projection_heading_->setFont(game_font(8.25, true));
    projection_heading_->setAlignment(Qt::AlignCenter);
    projection_heading_->setStyleSheet(heading_band);
    // These are starting captions only: draw_projections overwrites them from
    // engine::projection_captions on every draw.
    const std::array<const char*, 5> rows{"Current RR", "4 per over", "6 per over", "8 per over", "10 per over"};
    for (int k = 0; k < 5; ++k) {
        const int y = 3855 + k * 255;
        projection_captions_[k] =
            named_label(*this, QString("projection_caption_%1").arg(k), rows[k], 3240, y, 1500, 255);
        projection_values_[k] = named_label(*this, QString("projection_value_%1").arg(k), "", 4740, y, 1620, 255);
        projection_values_[k]->setStyleSheet(value_colour);
        projection_values_[k]->setFont(game_font(8.25, true));
    }
}

// The commentary, newest line last.
void match_screen::build_commentary() {
    commentary_list_ = new QListWidget(this);
    commentary_list_->setObjectName("commentary_list");
    commentary_list_->setFont(game_font(8));
    commentary_list_->setStyleSheet("QListWidget { background: white; }");
    // Word wrap with no horizontal bar keeps long commentary lines within the 3360 width.
    commentary_list_->setWordWrap(true);
    commentary_list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(*commentary_list_, 3090, 5175, 3360, 1725);
}

// The two batsmen, the lower batting position first: name, photograph,
// figures, aggression level and how well he is set in.
void match_screen::build_batting_side() {
    batting_team_label_ = named_label(*this, "batting_team_label", "Batting Team", 6540, 60, 2985, 330);
    batting_team_label_->setFont(game_font(10, true));
    batting_team_label_->setAlignment(Qt::AlignCenter);
    batting_team_label_->setStyleSheet(batting_band);
    const std::array<const char*, 4> batsman_captions{"Runs", "Balls", "4's", "6's"};
    // Slot 0 is the lower batting position at top 450 and slot 1 the higher at 2280, level with
    // the bowler and other-end rows on the left.
    for (int slot = 0; slot < 2; ++slot) {
        const int top = slot == 0 ? 450 : 2280;
        auto* name = new QPushButton(this);
        name->setObjectName(slot == 0 ? "lower_batsman_button" : "higher_batsman_button");
        name->setToolTip("Player Profile");
        place(*name, 6540, top, 2985, 345);
        (slot == 0 ? lower_batsman_button_ : higher_batsman_button_) = name;
        auto* image = named_label(*this, slot == 0 ? "lower_batsman_photo" : "higher_batsman_photo", "", 6540,
                                  top + 420, 1080, 1290);
        auto* none = named_label(*this, slot == 0 ? "lower_batsman_no_photo" : "higher_batsman_no_photo",
                                 "No Pic Available", 6540, top + 420, 1080, 1290);
        (slot == 0 ? batsman_photos_[0] : batsman_photos_[1]) = image;
        (slot == 0 ? batsman_no_photos_[0] : batsman_no_photos_[1]) = none;
        for (int r = 0; r < 4; ++r) {
            batsman_figure_captions_[slot][r] =
                named_label(*this, QString("batsman_figure_caption_%1_%2").arg(slot).arg(r), batsman_captions[r],
                            7740, top + 420 + r * 285, 660, 285);
            batsman_figure_captions_[slot][r]->setFont(game_font(8.25, true));
            batsman_figures_[slot][r] = named_label(*this, QString("batsman_figure_%1_%2").arg(slot).arg(r), "",
                                                    8400, top + 420 + r * 285, 540, 285);
            batsman_figures_[slot][r]->setStyleSheet(value_colour);
        }
        batsman_level_buttons_[slot] = new QPushButton(slot == 0 ? "1" : "2", this);
        batsman_level_buttons_[slot]->setObjectName(QString("batsman_level_button_%1").arg(slot));
        batsman_level_buttons_[slot]->setToolTip("Aggression");
        batsman_level_buttons_[slot]->setFont(game_font(10, true));
        place(*batsman_level_buttons_[slot], 9000, top + 660, 525, 540);
        // The grey track has the full settled width. The green bar over it starts at width 0, and
        // draw_batsmen resizes it.
        auto* track = new QFrame(this);
        track->setObjectName(QString("settled_track_%1").arg(slot));
        track->setStyleSheet("background: rgb(210, 214, 206); border: none;");
        track->setToolTip("Settled");
        place(*track, 7740, top + 1605, settled_full, 135);
        settled_bars_[slot] = new QFrame(this);
        settled_bars_[slot]->setObjectName(QString("settled_bar_%1").arg(slot));
        settled_bars_[slot]->setStyleSheet("background: rgb(0, 150, 60); border: none;");
        settled_bars_[slot]->setToolTip("Settled");
        place(*settled_bars_[slot], 7740, top + 1605, 0, 135);
    }
}

// The partnership and the last wicket.
void match_screen::build_partnership() {
    partnership_caption_ = named_label(*this, "partnership_caption", "Partnership :", 6540, 4140, 1200, 285);
    partnership_caption_->setFont(game_font(8.25, true));
    partnership_label_ = named_label(*this, "partnership_label", "", 7740, 4140, 1785, 285);
    partnership_label_->setStyleSheet(value_colour);
    last_wicket_heading_ = named_label(*this, "last_wicket_heading", "Last Wicket", 6540, 4470, 2985, 285);
    last_wicket_heading_->setFont(game_font(8.25, true));
    last_wicket_heading_->setStyleSheet(heading_band);
    // Two lines high, with word wrap, for the last-wicket text.
    last_wicket_label_ = named_label(*this, "last_wicket_label", "", 6540, 4770, 2985, 555);
    last_wicket_label_->setWordWrap(true);
    last_wicket_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The chase's three lines (second innings).
void match_screen::build_chase() {
    chase_frame_ = new QFrame(this);
    chase_frame_->setObjectName("chase_frame");
    chase_frame_->setStyleSheet("background: rgb(255, 248, 214); border: 1px solid rgb(180, 150, 60);");
    place(*chase_frame_, 6540, 5430, 2985, 930);
    chase_after_label_ = named_label(*this, "chase_after_label", "", 6630, 5475, 2835, 285);
    chase_after_label_->setFont(game_font(8.25, true));
    chase_now_label_ = named_label(*this, "chase_now_label", "", 6630, 5760, 2835, 285);
    chase_then_label_ = named_label(*this, "chase_then_label", "", 6630, 6045, 2835, 285);
}

void match_screen::connect_controls() {
    connect(next_over_button_, &QPushButton::clicked, this, &match_screen::on_next_over);
    connect(scorecard_button_, &QPushButton::clicked, this, &match_screen::on_scorecard);
    connect(change_bowler_button_, &QPushButton::clicked, this, &match_screen::on_change_bowler);
    connect(runs_per_over_button_, &QPushButton::clicked, this, &match_screen::on_runs_per_over);
    connect(worm_graph_button_, &QPushButton::clicked, this, &match_screen::on_worm_graph);
    connect(exit_button_, &QPushButton::clicked, this, &match_screen::on_exit);
    connect(lower_batsman_button_, &QPushButton::clicked, this, &match_screen::on_lower_batsman_profile);
    connect(higher_batsman_button_, &QPushButton::clicked, this, &match_screen::on_higher_batsman_profile);
    connect(bowler_button_, &QPushButton::clicked, this, &match_screen::on_bowler_profile);
    connect(other_end_button_, &QPushButton::clicked, this, &match_screen::on_other_end_profile);
    // The slot index is captured, so the two buttons of a side share one handler that knows which
    // was pressed.
    for (int i = 0; i < 2; ++i) {
        connect(batsman_level_buttons_[i], &QPushButton::clicked, this, [this, i] { on_batsman_level(i); });
        connect(bowler_level_buttons_[i], &QPushButton::clicked, this, [this, i] { on_bowler_level(i); });
    }
    // User moves reach on_over_review through this signal. refresh blocks the signal while it sets
    // the bar itself, then calls on_over_review directly.
    connect(over_review_bar_, &QScrollBar::valueChanged, this, &match_screen::on_over_review);
    // The default button, so Enter plays the next over.
    next_over_button_->setDefault(true);
}

// --- Load and the buttons ------------------------------------------------------------

void match_screen::load() {
    // Decided before load_match, which plays the whole match when no person plays. With draws_
    // false, refresh, the messages and the choice dialogs do not use the hidden screen.
    draws_ = engine::person_plays(ctx_.state);
    engine::load_match(ctx_);
    // Between two computer sides the load has played the whole match.
    progress_.reset();
    // By now the progress window made by progress() during the load is gone. closed_, set by
    // close_match_screen, stops a match the load already finished from being drawn.
    if (draws_ && !closed_) draw();
}

void match_screen::on_next_over() {
    // Once the screen is closed, Next Over does nothing.
    if (closed_) return;
    engine::play_over(ctx_);
}

void match_screen::on_scorecard() { open_scorecard(ctx_.state, this); }

void match_screen::on_change_bowler() {
    // Only a person's bowling side may change bowler; draw() also disables the button for a
    // computer side.
    if (closed_ || ctx_.state.bowling_cpu) return;
    engine::human_change_bowler(ctx_);
    draw();
}

void match_screen::on_runs_per_over() { show_runs_per_over(this, ctx_.state); }

void match_screen::on_worm_graph() { show_worm_graph(ctx_.state, this); }

void match_screen::on_exit() {
    // A set exit_program link takes over, and nothing below runs.
    if (links_.exit_program) return links_.exit_program();
    // At once: no window is closed in an orderly way and nothing is saved.
    std::fflush(nullptr);
    // _Exit skips the normal flushing of C streams at exit, so every stream is flushed just before
    // it.
    std::_Exit(0);
}

void match_screen::on_lower_batsman_profile() {
    const auto& s = ctx_.state;
    // The lower slot is the smaller of the two positions, just as draw_batsmen lays the slots out.
    const int lo = std::min(s.striker, s.non_striker);
    if (engine::batting_card::in_range(lo))
        open_player_profile(links_.open_profile, this, s.batting_team_name, s.bat_card[lo].name);
}

void match_screen::on_higher_batsman_profile() {
    const auto& s = ctx_.state;
    const int hi = std::max(s.striker, s.non_striker);
    if (engine::batting_card::in_range(hi))
        open_player_profile(links_.open_profile, this, s.batting_team_name, s.bat_card[hi].name);
}

void match_screen::on_bowler_profile() {
    const auto& s = ctx_.state;
    // The over's bowler. on_other_end_profile uses next_bowler, the player named on the other-end
    // button.
    if (engine::bowling_card::in_range(s.bowler))
        open_player_profile(links_.open_profile, this, s.bowling_team_name, s.bowl_card[s.bowler].name);
}

void match_screen::on_other_end_profile() {
    const auto& s = ctx_.state;
    if (engine::bowling_card::in_range(s.next_bowler))
        open_player_profile(links_.open_profile, this, s.bowling_team_name, s.bowl_card[s.next_bowler].name);
}

void match_screen::on_batsman_level(int index) {
    auto& s = ctx_.state;
    if (closed_ || s.batting_cpu) return;
    aggression_dialog dialog(s, label_text(engine::team_abbreviation(s.batting_team_name)));
    // `index` is the slot of the level button pressed. The new level is set only on Accepted, for
    // the slot the dialog returns, and draw() runs either way.
    dialog.prepare_batsman(s, index, s.bat_aggression[index]);
    if (run_modal(dialog, this) == QDialog::Accepted) engine::set_batsman_aggression(s, dialog.slot(), dialog.level());
    draw();
}

void match_screen::on_bowler_level(int index) {
    auto& s = ctx_.state;
    if (closed_ || s.bowling_cpu) return;
    aggression_dialog dialog(s, label_text(engine::team_abbreviation(s.batting_team_name)));
    dialog.prepare_bowler(s, index, s.bowl_aggression[index]);
    if (run_modal(dialog, this) == QDialog::Accepted) engine::set_bowler_aggression(s, dialog.slot(), dialog.level());
    draw();
}

void match_screen::on_over_review() {
    // The bar's value is the over number to show. An over outside the grid's range leaves the
    // strip as it is.
    const int ov = over_review_bar_->value();
    if (!engine::ball_grid::in_range(ov)) return;
    const engine::grid_over& row = ctx_.state.over_balls[ov];
    strip_bowler_label_->setText(label_text(row.bowler));
    // Balls are numbered from 1, while the box labels are indexed from 0.
    for (int b = 1; b <= engine::balls_per_over; ++b) ball_box_labels_[b - 1]->setText(label_text(row.text(b)));
    // reviewing_ stops draw() from replacing the reviewed over with the live strip until the next
    // delivery or wicket.
    reviewing_ = true;
}

// --- The match host ------------------------------------------------------------------

QWidget* match_screen::dialog_owner(const engine::match_state& s) const {
    // The opening bowlers and openers of the chase are chosen with no owner.
    const bool chase_opening = engine::second_innings(s) && s.deliveries == 0 && s.non_striker == 0;
    // For example, when the chase's openers and opening bowlers are picked before its first ball,
    // the dialog opens unowned. The const_cast only turns this const pointer into the owner
    // widget; nothing is changed through it.
    return chase_opening ? nullptr : const_cast<match_screen*>(this);
}

void match_screen::announce(const std::string& text, const std::string& title) {
    // With draws_ false the screen is never shown, so the message opens unowned.
    show_message(draws_ ? this : nullptr, label_text(text), label_text(title), message_icon::information);
}

void match_screen::open_scorecard(const engine::match_state& state, QWidget* owner) {
    // A new scorecard on every call. It opens batsman details through show_batsman_details and
    // uses the HTML style set on this screen.
    scorecard card(state);
    card.set_batsman_details_opener(show_batsman_details);
    card.set_html_style(html_style_);
    run_modal(card, owner);
}

// At the end of an innings or of the match: with no owner.
void match_screen::show_scorecard(const engine::match_state& state, engine::scorecard_moment) {
    // The moment is not used; every such scorecard opens the same way.
    open_scorecard(state, nullptr);
}

engine::batsman_pick match_screen::choose_batsman(const engine::match_state& state, const std::string& title) {
    // The predicate holds `state` by reference, and so does the dialog's use of it; both end with
    // this call.
    batsman_choice dialog(state, [&state](int position) { return engine::batsman_selectable(state, position); });
    dialog.set_profile_opener(links_.open_profile);
    // An empty title keeps the dialog's own title.
    if (!title.empty()) dialog.setWindowTitle(label_text(title));
    // The dialog has no close box; closed some other way (the window system,
    // a test that leaves it unanswered) it is not asked again and again:
    // the computer captain's choice stands.
    if (run_modal(dialog, dialog_owner(state)) != QDialog::Accepted)
        return engine::computer_host().choose_batsman(state, title);
    return dialog.pick();
}

int match_screen::choose_bowler(const engine::match_state& state, engine::bowler_dialog use, const std::string& title) {
    bowler_choice dialog(state, [&state, use](int number) { return engine::bowler_selectable(state, use, number); });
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
    // A position outside the batting card shows nothing.
    if (!engine::batting_card::in_range(position)) return;
    const engine::batting_entry& e = state.bat_card[position];
    // Made without a parent; run_modal gets this screen as its owner.
    batsman_details details;
    details.setWindowTitle("Fall Of Wicket");
    details.fill(e, label_text(engine::fall_of_wicket_line(e)));
    run_modal(details, this);
}

void match_screen::refresh(const engine::match_state&, engine::refresh_point point) {
    // Nothing is drawn for a match with no person's side, or after the close.
    if (!draws_ || closed_) return;
    switch (point) {
    case engine::refresh_point::delivery:
    case engine::refresh_point::wicket_fallen:
        // A new ball or wicket ends any over review, so the live strip is drawn again.
        reviewing_ = false;
        draw();
        break;
    case engine::refresh_point::over_end: {
        draw();
        // The strip shows the over just completed.
        const int completed = std::max(1, ctx_.state.over_no - 1);
        // Blocking signals keeps setMaximum and setValue from calling on_over_review through the
        // connection; it is called once, directly, below.
        over_review_bar_->blockSignals(true);
        over_review_bar_->setMaximum(completed);
        over_review_bar_->setValue(completed);
        over_review_bar_->blockSignals(false);
        // This also sets reviewing_, so the completed over stays in the strip until the next
        // delivery.
        on_over_review();
        break;
    }
    case engine::refresh_point::chase_screen:
    case engine::refresh_point::second_innings:
    case engine::refresh_point::match_loaded:
    case engine::refresh_point::bowler_changed:
    case engine::refresh_point::bowling_levels:
        draw();
        break;
    }
}

void match_screen::progress(int call) {
    // The progress window is made on the first call and kept until load() resets it.
    if (!progress_) progress_ = std::make_unique<simulation_progress>();
    progress_->show_call(call);
}

void match_screen::close_match_screen() {
    // closed_ is set before accept(), so button handlers and refresh calls that come later see the
    // screen closed.
    closed_ = true;
    accept();
}

// The saving's messages keep the lines they are written in; a control
// character of a name in them shows as a blank.
void match_screen::save_failed(const std::string& message) {
    show_message(draws_ ? this : nullptr, lines_from_cp1252(message), "Error", message_icon::information);
}

void match_screen::save_notice(const std::string& message) {
    show_message(draws_ ? this : nullptr, lines_from_cp1252(message), "Match saved", message_icon::information);
}

// --- Drawing ---------------------------------------------------------------------------

void match_screen::draw() {
    const auto& s = ctx_.state;
    bowling_team_label_->setText(label_text(s.bowling_team_name));
    batting_team_label_->setText(label_text(s.batting_team_name));
    team_abbreviation_label_->setText(label_text(engine::team_abbreviation(s.batting_team_name)));
    score_label_->setText(QString::fromStdString(engine::score_text(s)));
    overs_label_->setText(QString::fromStdString(engine::live_overs_text(s) + " Overs"));
    run_rate_label_->setText(QString::fromStdString(engine::run_rate_text(s)));
    last_five_label_->setText(QString::fromStdString(engine::last_five_text(s)));
    // The minutes are brought into 0..1439, even when negative: -30 gives ((-30 % 1440) + 1440) %
    // 1440 = 1410, and 1500 gives 60.
    clock_label_->setText(QString::fromStdString(engine::clock_text(((s.clock_minutes % 1440) + 1440) % 1440)));
    last_wicket_label_->setText(label_text(engine::last_wicket_text(s)));
    draw_batsmen();
    draw_bowlers();
    draw_figures();
    draw_projections();
    draw_commentary();
    // The live strip is drawn only while no earlier over is being reviewed.
    if (!reviewing_) draw_strip_from_boxes();

    // Only a person's side has the change of bowler and the level buttons.
    change_bowler_button_->setEnabled(!s.bowling_cpu);
    // The enabled state is set on every draw, so it follows which side the computer captains in
    // each innings.
    for (auto* b : bowler_level_buttons_) b->setEnabled(!s.bowling_cpu);
    for (auto* b : batsman_level_buttons_) b->setEnabled(!s.batting_cpu);
}

void match_screen::draw_batsmen() {
    const auto& s = ctx_.state;
    // The slots follow batting position, not the strike. The striker is marked by " *" after his
    // name.
    const int lo = std::min(s.striker, s.non_striker);
    const int hi = std::max(s.striker, s.non_striker);
    const std::array<int, 2> positions{lo, hi};
    const std::array<QPushButton*, 2> names{lower_batsman_button_, higher_batsman_button_};
    const std::array<QLabel*, 2> images{batsman_photos_[0], batsman_photos_[1]};
    const std::array<QLabel*, 2> nones{batsman_no_photos_[0], batsman_no_photos_[1]};
    for (int slot = 0; slot < 2; ++slot) {
        const int p = positions[slot];
        // A batsman who is out has left the crease, though he is still the
        // striker until the next batsman comes in.
        if (!engine::batting_card::in_range(p) || !s.bat_card[p].how_out.empty()) {
            // The slot is blanked: no name or figures, a bar of width 0 at its own height, and
            // neither photograph nor placeholder.
            names[slot]->setText("");
            for (QLabel* l : batsman_figures_[slot]) l->clear();
            settled_bars_[slot]->resize(0, settled_bars_[slot]->height());
            images[slot]->clear();
            nones[slot]->hide();
            continue;
        }
        const engine::batting_entry& e = s.bat_card[p];
        // button_text doubles any ampersand, so the name shows as written on the button.
        names[slot]->setText(button_text(e.name) + (s.striker == p ? " *" : ""));
        batsman_figures_[slot][0]->setText(number_label(e.runs));
        batsman_figures_[slot][1]->setText(number_label(e.balls));
        batsman_figures_[slot][2]->setText(number_label(e.fours));
        batsman_figures_[slot][3]->setText(number_label(e.sixes));
        // settled_value is rounded and clamped to 0..915 as a bar width: 457.6 gives 458 and 1200
        // gives 915.
        const int width = std::clamp(static_cast<int>(std::lround(s.settled_value[slot])), 0, settled_full);
        settled_bars_[slot]->resize(px(width), settled_bars_[slot]->height());
        show_photo(*images[slot], *nones[slot], e.name);
        batsman_level_buttons_[slot]->setText(number_label(s.bat_aggression[slot]));
    }
    partnership_label_->setText(QString::fromStdString(engine::partnership_text(s)));
}

void match_screen::draw_bowlers() {
    const auto& s = ctx_.state;
    if (engine::bowling_card::in_range(s.bowler)) {
        const engine::bowling_entry& e = s.bowl_card[s.bowler];
        bowler_button_->setText(button_text(e.name));
        bowler_of_over_label_->setText(label_text(e.name));
        bowler_figures_[0]->setText(QString::fromStdString(overs_text(e.balls)));
        bowler_figures_[1]->setText(number_label(e.maidens));
        bowler_figures_[2]->setText(number_label(e.runs));
        bowler_figures_[3]->setText(number_label(e.wickets));
        show_photo(*bowler_photo_, *bowler_no_photo_, e.name);
    } else {
        bowler_button_->setText("");
        bowler_of_over_label_->clear();
        for (QLabel* l : bowler_figures_) l->clear();
        bowler_photo_->clear();
        bowler_no_photo_->hide();
    }
    if (engine::bowling_card::in_range(s.next_bowler)) {
        const engine::bowling_entry& e = s.bowl_card[s.next_bowler];
        other_end_button_->setText(button_text(e.name));
        other_end_figures_label_->setText(QString::fromStdString(engine::other_end_figures_text(e)));
    } else {
        other_end_button_->setText("");
        other_end_figures_label_->clear();
    }
    for (int i = 0; i < 2; ++i) bowler_level_buttons_[i]->setText(number_label(s.bowl_aggression[i]));
}

void match_screen::draw_figures() {
    const auto& rows = ctx_.state.bowling_order;
    for (int i = 0; i < static_cast<int>(figure_names_.size()); ++i) {
        // Label row i shows entry i of bowling_order. Rows past its size are cleared and hidden,
        // and entries past the eleventh have no row.
        const bool used = i < static_cast<int>(rows.size());
        if (used) {
            const auto& r = rows[static_cast<std::size_t>(i)];
            figure_names_[i]->setText(label_text(engine::short_name(r.name)));
            figure_values_[i]->setText(QString::fromStdString(engine::figures_text(r)));
        } else {
            figure_names_[i]->clear();
            figure_values_[i]->clear();
        }
        figure_names_[i]->setVisible(used);
        figure_values_[i]->setVisible(used);
    }
}

void match_screen::draw_projections() {
    const auto& s = ctx_.state;
    // The texts are refreshed on every draw. The first-innings and chase widgets are shown only in
    // the second innings.
    const bool chase = engine::second_innings(s);
    projection_heading_->setText(label_text(engine::projection_heading(s)));
    const auto captions = engine::projection_captions(s);
    const auto values = engine::projection_rows(s);
    for (int k = 0; k < 5; ++k) {
        projection_captions_[k]->setText(QString::fromStdString(captions[k]));
        projection_values_[k]->setText(QString::fromStdString(values[k]));
    }

    const auto chase_texts = engine::chase_panel_texts(s);
    target_label_->setText(QString::fromStdString(chase_texts.target));
    initial_rate_label_->setText(QString::fromStdString(chase_texts.initial_rate));
    chase_after_label_->setText(QString::fromStdString(chase_texts.after));
    chase_now_label_->setText(label_text(chase_texts.now));
    chase_then_label_->setText(label_text(chase_texts.then));
    const auto summary = engine::first_innings_summary(s);
    for (int i = 0; i < 3; ++i)
        first_innings_summary_labels_[i]->setText(label_text(summary[static_cast<std::size_t>(i)]));
    // The same list build() hides at the start, shown or hidden together.
    for (QWidget* w : std::initializer_list<QWidget*>{
             first_innings_frame_, target_frame_, chase_frame_, first_innings_summary_labels_[0],
             first_innings_summary_labels_[1], first_innings_summary_labels_[2], target_caption_, initial_rate_caption_,
             target_label_, initial_rate_label_, chase_after_label_, chase_now_label_, chase_then_label_})
        w->setVisible(chase);
}

void match_screen::draw_commentary() {
    const auto& s = ctx_.state;
    if (s.commentary.size() < commentary_drawn_) {
        // The chase starts a fresh commentary.
        commentary_list_->clear();
        // The list keeps a count of lines drawn. A shorter commentary means a fresh one: with 40
        // drawn and 2 in the state, the list is cleared and both new lines are added.
        commentary_drawn_ = 0;
    }
    // With nothing new, the list and its scroll position are left alone.
    if (s.commentary.size() == commentary_drawn_) return;
    // Only the lines added since the last draw are appended.
    for (std::size_t i = commentary_drawn_; i < s.commentary.size(); ++i)
        commentary_list_->addItem(label_text(engine::commentary_text(s, s.commentary[i], false)));
    commentary_drawn_ = s.commentary.size();
    // The newest line is selected and scrolled into view.
    commentary_list_->setCurrentRow(commentary_list_->count() - 1);
    commentary_list_->scrollToBottom();
}

void match_screen::draw_strip_from_boxes() {
    const auto& s = ctx_.state;
    // The strip's bowler comes from strip_bowler, not bowler, and is left blank when out of range.
    strip_bowler_label_->setText(
        engine::bowling_card::in_range(s.strip_bowler) ? label_text(s.bowl_card[s.strip_bowler].name) : QString());
    for (int b = 1; b <= engine::balls_per_over; ++b)
        ball_box_labels_[b - 1]->setText(QString::fromStdString(s.ball_boxes[b].text()));
}

void match_screen::show_photo(QLabel& image, QLabel& placeholder, const std::string& name) {
    // Each name is looked up at most once. A miss, including a missing or unreadable file, is
    // stored as a null pixmap, so the folder is not searched again for that name.
    auto found = photo_cache_.find(name);
    if (found == photo_cache_.end()) {
        QPixmap picture;
        if (auto path = engine::find_player_photo(photo_folder_, name, engine::match_screen_initial_chars)) {
            // A file that is no readable picture counts as no photograph.
            const auto bytes = engine::read_player_photo(*path);
            // The picture is scaled to the label's size when first loaded, keeping its aspect
            // ratio.
            if (bytes && picture.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                                              static_cast<uint>(bytes->size())))
                picture = picture.scaled(image.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        found = photo_cache_.emplace(name, picture).first;
    }
    // A null pixmap means no photograph: the image is cleared and the placeholder shown.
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
                       const std::filesystem::path& photo_folder, QWidget* owner, const match_screen_links& links,
                       const reports::html_style& html_style) {
    // Decided before the load, which may play a computer-only match to the end; that screen is
    // then never shown.
    const bool person = engine::person_plays(state);
    match_screen screen(state, random, saver, photo_folder);
    // Links and style are set before the load, since dialogs opened during it use the profile
    // opener and the scorecard's HTML style.
    screen.set_links(links);
    screen.set_html_style(html_style);
    screen.load();
    // The screen lives on this stack and run_modal returns once it is closed; for a computer-only
    // match the function returns right after the load.
    if (person) run_modal(screen, owner);
}

}  // namespace bail::ui
