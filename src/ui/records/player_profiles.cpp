/*
 * Shows one player's career profile: a team list, a player list filled from the chosen team,
 * twenty-three figure labels in batting, bowling and fielding sections, and a photo area. The
 * constructor lays everything out, and load reads the career statistics into stats_ and lists the
 * teams, storing each team's number as the item's data. Choosing a team refills the player list
 * with signals blocked, and choosing a player shows him unless he is already shown.
 * show_player_profile opens the same window on one named player: preselect picks the team and the
 * player by exact name, then locks both lists.
 */
#include "ui/records/player_profiles.h"

#include <QComboBox>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/engine/player_photo.h"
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
// 5040 - 1530 = 3510: a long line runs from the first value column across the second one to 5040,
// short of the photo at 5160.
constexpr int wide_value_width = 5040 - value_a;  // the highest score and best bowling lines
constexpr int photo_left = 5160, photo_top = 120, photo_width = 1935, photo_height = 2415;
// 5160 + 1935 + 120 = 7215: the photo's right edge plus a margin.
constexpr int client_width = photo_left + photo_width + 120;
constexpr int step = 270;
constexpr int batting_top = 1080;
// 1080 + 8 * 270 + 120 = 3360: the batting caption and its seven lines, the last at 2970 and
// ending at 3240, then a gap of 120.
constexpr int bowling_top = batting_top + 8 * step + 120;
// 3360 + 6 * 270 + 120 = 5100: the bowling caption and its five lines, then a gap of 120.
constexpr int fielding_top = bowling_top + 6 * step + 120;
// 5100 + 2 * 270 + 150 = 5790: the fielding caption and its one line, then a margin before the
// footer.
constexpr int bottom = fielding_top + 2 * step + 150;

const QColor no_pic_green{0, 128, 0};

int line(int section_top, int k) { return section_top + k * step; }

}  // namespace

player_profiles::player_profiles(const settings::game_settings& game, QWidget* parent) : record_window(parent), game_(game) {
    setObjectName("player_profiles");
    setWindowTitle("Player Profiles");

    heading("team_heading", "Team:", heading_a, 180, 735);
    heading("player_heading", "Player:", heading_a, 570, 735);
    team_list_ = new QComboBox(this);
    team_list_->setObjectName("team_list");
    player_list_ = new QComboBox(this);
    player_list_->setObjectName("player_list");
    for (QComboBox* list : {team_list_, player_list_}) list->setFont(game_font(8.25));
    place(*team_list_, 900, 150, 2775, 315);
    place(*player_list_, 900, 540, 2775, 315);

    // The photo area: the picture at its own size from the top left corner,
    // cut at the area's edges; "No Pic Available" over the whole area.
    auto* photo_area = new QWidget(this);
    photo_area->setObjectName("photo_area");
    place(*photo_area, photo_left, photo_top, photo_width, photo_height);
    photo_ = plain_label(photo_area);
    photo_->setObjectName("photo");
    // The photo starts with zero size, and show_player sets it to the picture's own size.
    photo_->setGeometry(0, 0, 0, 0);
    no_photo_ = plain_label("No Pic Available", photo_area);
    no_photo_->setObjectName("no_photo");
    no_photo_->setAlignment(Qt::AlignCenter);
    no_photo_->setWordWrap(true);
    no_photo_->setFont(font());
    no_photo_->setGeometry(0, 0, px(photo_width), px(photo_height));
    no_photo_->setStyleSheet(QString("color: rgb(%1, %2, %3); background: white; border: 1px solid rgb(128, 128, 128);")
                               .arg(no_pic_green.red())
                               .arg(no_pic_green.green())
                               .arg(no_pic_green.blue()));
    // The placeholder stays hidden until a player without a readable picture is shown.
    no_photo_->setVisible(false);

    auto* batting = make_label("batting_caption", "Batting Statistics", heading_a, batting_top, 2400);
    auto* bowling = make_label("bowling_caption", "Bowling Statistics", heading_a, bowling_top, 2400);
    auto* fielding = make_label("fielding_caption", "Fielding Statistics", heading_a, fielding_top, 2400);
    for (QLabel* caption : {batting, bowling, fielding}) paint_heading(*caption);

    heading("matches_heading", "Matches", heading_a, line(batting_top, 1), heading_a_width);
    heading("innings_heading", "Innings", heading_a, line(batting_top, 2), heading_a_width);
    heading("not_outs_heading", "Not Outs", heading_a, line(batting_top, 3), heading_a_width);
    heading("runs_heading", "Runs ", heading_a, line(batting_top, 4), heading_a_width);
    heading("batting_average_heading", "Average", heading_a, line(batting_top, 5), heading_a_width);
    heading("batting_strike_rate_heading", "Strike Rate", heading_a, line(batting_top, 6), heading_a_width);
    heading("highest_score_heading", "Highest Score:", heading_a, line(batting_top, 7), heading_a_width);
    heading("fifties_heading", "Fifties", heading_b, line(batting_top, 1), heading_b_width);
    heading("hundreds_heading", "Hundreds", heading_b, line(batting_top, 2), heading_b_width);
    heading("fours_heading", "Fours", heading_b, line(batting_top, 3), heading_b_width);
    heading("sixes_heading", "Sixes", heading_b, line(batting_top, 4), heading_b_width);
    heading("fifty_plus_heading", "% 50 +", heading_b, line(batting_top, 5), heading_b_width);
    matches_ = value("matches", value_a, line(batting_top, 1), value_a_width);
    innings_ = value("innings", value_a, line(batting_top, 2), value_a_width);
    not_outs_ = value("not_outs", value_a, line(batting_top, 3), value_a_width);
    runs_ = value("runs", value_a, line(batting_top, 4), value_a_width);
    batting_average_ = value("batting_average", value_a, line(batting_top, 5), value_a_width);
    batting_strike_rate_ = value("batting_strike_rate", value_a, line(batting_top, 6), value_a_width);
    highest_score_ = value("highest_score", value_a, line(batting_top, 7), wide_value_width);
    fifties_ = value("fifties", value_b, line(batting_top, 1), value_b_width);
    hundreds_ = value("hundreds", value_b, line(batting_top, 2), value_b_width);
    fours_ = value("fours", value_b, line(batting_top, 3), value_b_width);
    sixes_ = value("sixes", value_b, line(batting_top, 4), value_b_width);
    fifty_plus_ = value("fifty_plus", value_b, line(batting_top, 5), value_b_width);

    heading("overs_heading", "Overs", heading_a, line(bowling_top, 1), heading_a_width);
    heading("maidens_heading", "Maidens", heading_a, line(bowling_top, 2), heading_a_width);
    heading("runs_given_heading", "Runs Given", heading_a, line(bowling_top, 3), heading_a_width);
    heading("wickets_heading", "Wickets", heading_a, line(bowling_top, 4), heading_a_width);
    heading("best_bowling_heading", "Best Bowling:", heading_a, line(bowling_top, 5), heading_a_width);
    heading("bowling_average_heading", "Average", heading_b, line(bowling_top, 1), heading_b_width);
    heading("bowling_strike_rate_heading", "Strike Rate", heading_b, line(bowling_top, 2), heading_b_width);
    heading("economy_heading", "Economy", heading_b, line(bowling_top, 3), heading_b_width);
    heading("five_wickets_heading", "5 wkts ", heading_b, line(bowling_top, 4), heading_b_width);
    overs_ = value("overs", value_a, line(bowling_top, 1), value_a_width);
    maidens_ = value("maidens", value_a, line(bowling_top, 2), value_a_width);
    runs_given_ = value("runs_given", value_a, line(bowling_top, 3), value_a_width);
    wickets_ = value("wickets", value_a, line(bowling_top, 4), value_a_width);
    best_bowling_ = value("best_bowling", value_a, line(bowling_top, 5), wide_value_width);
    bowling_average_ = value("bowling_average", value_b, line(bowling_top, 1), value_b_width);
    bowling_strike_rate_ = value("bowling_strike_rate", value_b, line(bowling_top, 2), value_b_width);
    economy_ = value("economy", value_b, line(bowling_top, 3), value_b_width);
    five_wickets_ = value("five_wickets", value_b, line(bowling_top, 4), value_b_width);

    heading("catches_heading", "Catches", heading_a, line(fielding_top, 1), heading_a_width);
    heading("stumpings_heading", "Stumpings", heading_b, line(fielding_top, 1), heading_b_width);
    catches_ = value("catches", value_a, line(fielding_top, 1), value_a_width);
    stumpings_ = value("stumpings", value_b, line(fielding_top, 1), value_b_width);

    add_footer(client_width, bottom);

    load();
}

// Headings are plain labels; only the values get the 8.25-point font and the figure painting.
QLabel* player_profiles::heading(const char* name, const char* text, int left, int top, int width) {
    return make_label(name, text, left, top, width);
}

QLabel* player_profiles::value(const char* name, int left, int top, int width) {
    QLabel* label = make_label(name, "", left, top, width);
    label->setFont(game_font(8.25));
    paint_figure(*label);
    return label;
}

void player_profiles::load() {
    // Both lists and every profile come from this single read into stats_.
    stats_ = read_career_stats(game_);

    // Each entry's data is the team's number, which the slots read back and use as a 1-based index
    // into stats_.teams.
    for (const records::pick_entry& e : records::team_pick_list(stats_)) team_list_->addItem(from_cp1252(e.name), e.number);
    team_list_->setCurrentIndex(-1);
    // The connections are made only after the list is filled and cleared to -1, so filling it
    // never calls on_team_chosen.
    connect(team_list_, &QComboBox::currentIndexChanged, this, &player_profiles::on_team_chosen);
    // A choice of the team already shown counts as a choice too.
    connect(team_list_, &QComboBox::activated, this, &player_profiles::on_team_chosen);
    connect(player_list_, &QComboBox::currentIndexChanged, this, &player_profiles::on_player_chosen);
}

void player_profiles::on_team_chosen() {
    // With no team chosen, the player list is emptied with its signals blocked, and the figures on
    // display stay.
    if (team_list_->currentIndex() < 0) {
        const QSignalBlocker quiet(player_list_);
        player_list_->clear();
        return;
    }
    fill_players(team_list_->currentData().toInt());
}

// Refills the player list with nobody chosen. Filling is not a choice: the
// list is quiet meanwhile, so the figures on display stay.
void player_profiles::fill_players(int t) {
    const QSignalBlocker quiet(player_list_);
    player_list_->clear();
    // A team number outside 1 to stats_.teams.size() leaves the player list empty.
    if (t < 1 || static_cast<std::size_t>(t) > stats_.teams.size()) return;
    for (const records::pick_entry& e : records::player_pick_list(stats_.teams[static_cast<std::size_t>(t - 1)]))
        player_list_->addItem(from_cp1252(e.name), e.number);
    // After a refill nobody is chosen, so a player must be picked before any figures change.
    player_list_->setCurrentIndex(-1);
}

void player_profiles::on_player_chosen() {
    // Nothing happens until both a team and a player are chosen.
    if (team_list_->currentIndex() < 0 || player_list_->currentIndex() < 0) return;
    const int t = team_list_->currentData().toInt();
    const int p = player_list_->currentData().toInt();
    // Picking the player already shown does not reload his figures or photo.
    if (t != shown_team_ || p != shown_player_) show_player(t, p);
}

QString player_profiles::shown_player_name() const {
    // A team number below 1 means nobody has been shown yet, so the name is empty; otherwise both
    // numbers are ones that show_player has already checked.
    if (shown_team_ < 1) return {};
    const auto& team = stats_.teams[static_cast<std::size_t>(shown_team_ - 1)];
    return from_cp1252(team.players[static_cast<std::size_t>(shown_player_ - 1)].name);
}

void player_profiles::show_player(int t, int p) {
    // Out-of-range numbers are ignored, and shown_team_ and shown_player_ are left as they were.
    if (t < 1 || static_cast<std::size_t>(t) > stats_.teams.size() || p < 1 || p > records::career_player_slots)
        return;
    shown_team_ = t;
    shown_player_ = p;
    const records::player_stats_rec& player =
        stats_.teams[static_cast<std::size_t>(t - 1)].players[static_cast<std::size_t>(p - 1)];
    const records::profile_texts f = records::profile_of(player);
    // Each label is paired with its text from profile_of, so one loop fills all twenty-three.
    const std::pair<QLabel*, const std::string*> cells[] = {
        {matches_, &f.matches},         {innings_, &f.innings},         {not_outs_, &f.not_outs},
        {runs_, &f.runs},            {batting_average_, &f.average},        {batting_strike_rate_, &f.strike_rate},
        {highest_score_, &f.highest_score},  {fifties_, &f.fifties},         {hundreds_, &f.hundreds},
        {fours_, &f.fours},           {sixes_, &f.sixes},           {fifty_plus_, &f.fifty_plus},
        {overs_, &f.overs},          {maidens_, &f.maidens},        {runs_given_, &f.runs_given},
        {wickets_, &f.wickets},        {best_bowling_, &f.best_bowling},   {bowling_average_, &f.bowling_average},
        {bowling_strike_rate_, &f.bowling_strike_rate}, {economy_, &f.economy},   {five_wickets_, &f.five_wkts},
        {catches_, &f.catches},        {stumpings_, &f.stumpings},
    };
    for (const auto& [label, text] : cells) set_stored_text(*label, *text);

    // The photograph; a file that cannot be read as a picture counts as none.
    QPixmap picture;
    // The photo file is looked up from the photo folder in the settings and the player's stored
    // name; when no file is found, there is nothing to read.
    const auto file = records::profile_photo(settings::path_from_text(game_.values.photo_path), player.name);
    const auto bytes = file ? engine::read_player_photo(*file) : std::nullopt;
    // loadFromData detects the format from the bytes, so an unreadable file falls through to the
    // placeholder.
    if (bytes && picture.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<uint>(bytes->size()))) {
        photo_->setPixmap(picture);
        photo_->resize(picture.size());
        no_photo_->setVisible(false);
    } else {
        photo_->clear();
        // Shrinking the label to 0 by 0 removes the previous player's picture from view.
        photo_->resize(0, 0);
        no_photo_->setVisible(true);
    }
}

// Names are matched exactly and case-sensitively, after converting them the same way the lists
// were filled. If the team or the player is not listed, false is returned.
bool player_profiles::preselect(const std::string& team, const std::string& player) {
    const Qt::MatchFlags exact = Qt::MatchExactly | Qt::MatchCaseSensitive;
    const int i = team_list_->findText(from_cp1252(team), exact);
    if (i < 0) return false;
    // When the team is already current, setCurrentIndex would emit nothing, so the refill is run
    // directly.
    if (team_list_->currentIndex() == i) on_team_chosen();
    else team_list_->setCurrentIndex(i);  // fills the player list
    const int j = player_list_->findText(from_cp1252(player), exact);
    if (j < 0) return false;
    // After a refill the index is -1, so any j found here is a change and reaches
    // on_player_chosen.
    player_list_->setCurrentIndex(j);  // shows him
    // Both lists are locked, so the window stays on the player it was opened for.
    team_list_->setEnabled(false);
    player_list_->setEnabled(false);
    return true;
}

bool show_player_profile(const settings::game_settings& game, QWidget* owner, const std::string& team,
                         const std::string& player) {
    player_profiles window(game);
    // A failed read is reported to the owner, and no window is shown.
    if (!window.load_error().isEmpty()) {
        show_message(owner, window.load_error(), "Error", message_icon::information);
        return false;
    }
    // When the team or the player is not listed, false is returned without any message.
    if (!window.preselect(team, player)) return false;
    run_modal(window, owner);
    return true;
}

}  // namespace bail::ui
