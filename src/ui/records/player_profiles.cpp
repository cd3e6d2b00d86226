#include "ui/records/player_profiles.h"

#include <QComboBox>
#include <QFile>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include "core/records/profiles.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"

namespace bail::ui {
namespace {

// Two columns of heading and value, and the photo area at the top right.
constexpr int heading_a = 120, heading_a_width = 1365;
constexpr int value_a = 1530, value_a_width = 1035;
constexpr int heading_b = 2640, heading_b_width = 1095;
constexpr int value_b = 3780, value_b_width = 1095;
constexpr int wide_value_width = 5040 - value_a;  // the highest score and best bowling lines
constexpr int photo_left = 5160, photo_top = 120, photo_width = 1935, photo_height = 2415;
constexpr int client_width = photo_left + photo_width + 120;
constexpr int step = 270;
constexpr int batting_top = 1080;
constexpr int bowling_top = batting_top + 8 * step + 120;
constexpr int fielding_top = bowling_top + 6 * step + 120;
constexpr int bottom = fielding_top + 2 * step + 150;
// The kept values lie outside the client area, as on the design.
constexpr int kept_top = bottom + 2000;

const QColor no_pic_green{0, 128, 0};

int line(int section_top, int k) { return section_top + k * step; }

}  // namespace

player_profiles::player_profiles(const settings::game_settings& game, QWidget* parent) : record_window(parent), game_(game) {
    setObjectName("player_profiles");
    setWindowTitle("Player Profiles");
    set_client_size(*this, client_width, bottom + 735 + 120);

    heading("Label20", "Team:", heading_a, 180, 735);
    heading("Label21", "Player:", heading_a, 570, 735);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo2 = new QComboBox(this);
    Combo2->setObjectName("Combo2");
    for (QComboBox* list : {Combo1, Combo2}) list->setFont(game_font(8.25));
    place(*Combo1, 900, 150, 2775, 315);
    place(*Combo2, 900, 540, 2775, 315);

    // The photo area: the picture at its own size from the top left corner,
    // cut at the area's edges; "No Pic Available" over the whole area.
    auto* photo_area = new QWidget(this);
    photo_area->setObjectName("photo_area");
    place(*photo_area, photo_left, photo_top, photo_width, photo_height);
    Image1 = plain_label(photo_area);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, 0, 0);
    Label33 = plain_label("No Pic Available", photo_area);
    Label33->setObjectName("Label33");
    Label33->setAlignment(Qt::AlignCenter);
    Label33->setWordWrap(true);
    Label33->setFont(font());
    Label33->setGeometry(0, 0, px(photo_width), px(photo_height));
    Label33->setStyleSheet(QString("color: rgb(%1, %2, %3); background: white; border: 1px solid rgb(128, 128, 128);")
                               .arg(no_pic_green.red())
                               .arg(no_pic_green.green())
                               .arg(no_pic_green.blue()));
    Label33->setVisible(false);

    Label32 = make_label("Label32", "Batting Statistics", heading_a, batting_top, 2400);
    auto* bowling = make_label("Label22", "Bowling Statistics", heading_a, bowling_top, 2400);
    auto* fielding = make_label("Label23", "Fielding Statistics", heading_a, fielding_top, 2400);
    for (QLabel* caption : {Label32, bowling, fielding}) paint_heading(*caption);

    heading("Label1_0", "Matches", heading_a, line(batting_top, 1), heading_a_width);
    heading("Label1_1", "Innings", heading_a, line(batting_top, 2), heading_a_width);
    heading("Label1_2", "Not Outs", heading_a, line(batting_top, 3), heading_a_width);
    heading("Label1_3", "Runs ", heading_a, line(batting_top, 4), heading_a_width);
    heading("Label1_4", "Average", heading_a, line(batting_top, 5), heading_a_width);
    heading("Label1_5", "Strike Rate", heading_a, line(batting_top, 6), heading_a_width);
    heading("Label1_6", "Highest Score:", heading_a, line(batting_top, 7), heading_a_width);
    heading("Label1_7", "Fifties", heading_b, line(batting_top, 1), heading_b_width);
    heading("Label1_8", "Hundreds", heading_b, line(batting_top, 2), heading_b_width);
    heading("Label1_9", "Fours", heading_b, line(batting_top, 3), heading_b_width);
    heading("Label1_10", "Sixes", heading_b, line(batting_top, 4), heading_b_width);
    heading("Label1_11", "% 50 +", heading_b, line(batting_top, 5), heading_b_width);
    Label2 = value("Label2", value_a, line(batting_top, 1), value_a_width);
    Label3 = value("Label3", value_a, line(batting_top, 2), value_a_width);
    Label4 = value("Label4", value_a, line(batting_top, 3), value_a_width);
    Label5 = value("Label5", value_a, line(batting_top, 4), value_a_width);
    Label24 = value("Label24", value_a, line(batting_top, 5), value_a_width);
    Label25 = value("Label25", value_a, line(batting_top, 6), value_a_width);
    Label17 = value("Label17", value_a, line(batting_top, 7), wide_value_width);
    Label9 = value("Label9", value_b, line(batting_top, 1), value_b_width);
    Label10 = value("Label10", value_b, line(batting_top, 2), value_b_width);
    Label7 = value("Label7", value_b, line(batting_top, 3), value_b_width);
    Label8 = value("Label8", value_b, line(batting_top, 4), value_b_width);
    Label26 = value("Label26", value_b, line(batting_top, 5), value_b_width);

    heading("Label1_12", "Overs", heading_a, line(bowling_top, 1), heading_a_width);
    heading("Label1_13", "Maidens", heading_a, line(bowling_top, 2), heading_a_width);
    heading("Label1_14", "Runs Given", heading_a, line(bowling_top, 3), heading_a_width);
    heading("Label1_15", "Wickets", heading_a, line(bowling_top, 4), heading_a_width);
    heading("Label1_16", "Best Bowling:", heading_a, line(bowling_top, 5), heading_a_width);
    heading("Label1_17", "Average", heading_b, line(bowling_top, 1), heading_b_width);
    heading("Label1_18", "Strike Rate", heading_b, line(bowling_top, 2), heading_b_width);
    heading("Label1_19", "Economy", heading_b, line(bowling_top, 3), heading_b_width);
    heading("Label1_20", "5 wkts ", heading_b, line(bowling_top, 4), heading_b_width);
    Label27 = value("Label27", value_a, line(bowling_top, 1), value_a_width);
    Label13 = value("Label13", value_a, line(bowling_top, 2), value_a_width);
    Label12 = value("Label12", value_a, line(bowling_top, 3), value_a_width);
    Label14 = value("Label14", value_a, line(bowling_top, 4), value_a_width);
    Label18 = value("Label18", value_a, line(bowling_top, 5), wide_value_width);
    Label28 = value("Label28", value_b, line(bowling_top, 1), value_b_width);
    Label29 = value("Label29", value_b, line(bowling_top, 2), value_b_width);
    Label30 = value("Label30", value_b, line(bowling_top, 3), value_b_width);
    Label15 = value("Label15", value_b, line(bowling_top, 4), value_b_width);

    heading("Label1_21", "Catches", heading_a, line(fielding_top, 1), heading_a_width);
    heading("Label1_22", "Stumpings", heading_b, line(fielding_top, 1), heading_b_width);
    Label16 = value("Label16", value_a, line(fielding_top, 1), value_a_width);
    Label31 = value("Label31", value_b, line(fielding_top, 1), value_b_width);

    // The kept values: the two ball counts with their headings are hidden,
    // and all of them lie below the client area.
    heading("Label1_23", "Balls faced", heading_a, kept_top, heading_a_width)->setVisible(false);
    heading("Label1_24", "Balls Bowled", heading_b, kept_top, heading_b_width)->setVisible(false);
    heading("Label1_25", "Name", heading_a, kept_top + step, heading_a_width);
    heading("Label1_26", "Details", heading_a, kept_top - step, heading_a_width);
    Label6 = value("Label6", value_a, kept_top, value_a_width);
    Label11 = value("Label11", value_b, kept_top, value_b_width);
    Label19 = value("Label19", value_a, kept_top + step, wide_value_width);
    Label6->setVisible(false);
    Label11->setVisible(false);

    Image2 = make_banner(*this, 120, bottom);
    Image2->setObjectName("Image2");
    Command1 = make_ok_button(client_width - 120 - 1215, bottom + 180);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &player_profiles::Timer1_Timer);

    Form_Load();
}

QLabel* player_profiles::heading(const char* name, const char* text, int left, int top, int width) {
    return make_label(name, text, left, top, width);
}

QLabel* player_profiles::value(const char* name, int left, int top, int width) {
    QLabel* label = make_label(name, "", left, top, width);
    label->setFont(game_font(8.25));
    paint_figure(*label);
    return label;
}

void player_profiles::Form_Load() {
    if (auto loaded = records::load_team_stats(game_.paths.rec_path)) stats_ = std::move(*loaded);
    else set_load_error(loaded.message());

    for (const records::pick_entry& e : records::team_pick_list(stats_)) Combo1->addItem(from_cp1252(e.name), e.number);
    Combo1->setCurrentIndex(-1);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    Timer1->start();
}

void player_profiles::Combo1_Click() {
    Combo2->clear();
    changed = true;
}

void player_profiles::fill_players(int t) {
    const int keep = Combo2->currentIndex() >= 0 ? Combo2->currentData().toInt() : 0;
    Combo2->clear();
    if (t < 1 || static_cast<std::size_t>(t) > stats_.teams.size()) return;
    for (const records::pick_entry& e : records::player_pick_list(stats_.teams[static_cast<std::size_t>(t - 1)]))
        Combo2->addItem(from_cp1252(e.name), e.number);
    Combo2->setCurrentIndex(keep ? Combo2->findData(keep) : -1);
}

void player_profiles::Timer1_Timer() {
    if (changed && Combo1->currentIndex() >= 0) {
        fill_players(Combo1->currentData().toInt());
        changed = false;
    }
    if (Combo1->currentIndex() < 0 || Combo2->currentIndex() < 0) return;
    const int t = Combo1->currentData().toInt();
    const int p = Combo2->currentData().toInt();
    if (t != shown_team_ || p != shown_player_) show_player(t, p);
}

void player_profiles::show_player(int t, int p) {
    if (t < 1 || static_cast<std::size_t>(t) > stats_.teams.size() || p < 1 || p > records::career_player_slots)
        return;
    shown_team_ = t;
    shown_player_ = p;
    const records::player_stats_rec& player =
        stats_.teams[static_cast<std::size_t>(t - 1)].players[static_cast<std::size_t>(p - 1)];
    const records::profile_texts f = records::profile_of(player);
    const std::pair<QLabel*, const std::string*> cells[] = {
        {Label2, &f.matches},         {Label3, &f.innings},         {Label4, &f.not_outs},
        {Label5, &f.runs},            {Label24, &f.average},        {Label25, &f.strike_rate},
        {Label17, &f.highest_score},  {Label9, &f.fifties},         {Label10, &f.hundreds},
        {Label7, &f.fours},           {Label8, &f.sixes},           {Label26, &f.fifty_plus},
        {Label27, &f.overs},          {Label13, &f.maidens},        {Label12, &f.runs_given},
        {Label14, &f.wickets},        {Label18, &f.best_bowling},   {Label28, &f.bowling_average},
        {Label29, &f.bowling_strike_rate}, {Label30, &f.economy},   {Label15, &f.five_wkts},
        {Label16, &f.catches},        {Label31, &f.stumpings},      {Label6, &f.balls},
        {Label11, &f.balls_bowled},   {Label19, &f.name},
    };
    for (const auto& [label, text] : cells) set_stored_text(*label, *text);

    // The photograph; a file that cannot be read as a picture counts as none.
    QPixmap picture;
    const auto photo = records::profile_photo(settings::path_from_text(game_.values.photo_path), player.name);
    if (photo && picture.load(QFile::decodeName(photo->c_str()))) {
        Image1->setPixmap(picture);
        Image1->resize(picture.size());
        Label33->setVisible(false);
    } else {
        Image1->clear();
        Image1->resize(0, 0);
        Label33->setVisible(true);
    }
}

bool player_profiles::preselect(const std::string& team, const std::string& player) {
    const Qt::MatchFlags exact = Qt::MatchExactly | Qt::MatchCaseSensitive;
    const int i = Combo1->findText(from_cp1252(team), exact);
    if (i < 0) return false;
    if (Combo1->currentIndex() == i) Combo1_Click();
    else Combo1->setCurrentIndex(i);  // runs Combo1_Click
    fill_players(Combo1->itemData(i).toInt());
    const int j = Combo2->findText(from_cp1252(player), exact);
    if (j < 0) return false;
    Combo2->setCurrentIndex(j);
    Combo1->setEnabled(false);
    Combo2->setEnabled(false);
    return true;
}

bool show_player_profile(const settings::game_settings& game, QWidget* owner, const std::string& team,
                         const std::string& player) {
    player_profiles window(game);
    if (!window.load_error().isEmpty()) {
        show_message(owner, window.load_error(), "Error", message_icon::information);
        return false;
    }
    if (!window.preselect(team, player)) return false;
    run_modal(window, owner);
    return true;
}

}  // namespace bail::ui
