// `player_profiles` ("Player Profiles"): the career figures of one player from the
// career statistics, with his photograph from the photo folder. The team is
// chosen in `team_list`, then one of its players in `player_list`; both lists
// are in alphabetical order and each entry carries its team or player number.
//
// A team choice (a new one, or the shown one chosen again) refills the
// player list with nobody chosen; the figures on display stay until a
// player is chosen. Choosing a player shows his figures and photograph (or
// "No Pic Available"). The career statistics are read once, while the window
// loads. "OK" closes it.
//
// Opened two ways:
//  - from the menu ("Player Profiles"): the person chooses;
//        player_profiles window(game);
//        open_record_window(window, &owner);
//  - pre-selected, from the match screen's profile buttons and by a
//    double-click in the next-batsman and bowling-change dialogs:
//        if (!show_player_profile(game, this, team, player))
//            show_message(this, profile_refused_text, profile_refused_title);
#pragma once

#include <QLabel>

#include <array>
#include <filesystem>
#include <string>

#include "core/records/career_stats.h"
#include "core/settings/settings.h"
#include "ui/records/record_window.h"

class QComboBox;
class QPushButton;

namespace bail::ui {

// What the callers of a pre-selection say when it is refused.
inline constexpr const char* profile_refused_text = "Player records not available";
inline constexpr const char* profile_refused_title = "Error - Player Details";

class player_profiles : public record_window {
    Q_OBJECT
public:
    explicit player_profiles(const settings::game_settings& game, QWidget* parent = nullptr);

    // The pre-selection's steps after loading: select the team `team` in
    // the team list (as a choice of the person's), which fills the player
    // list, select `player`, and lock both lists. False (and nothing locked)
    // when the team is not in the list (it has not completed a match in this
    // database) or the player is not in its list (he has not completed a
    // match for it). Names are matched exactly.
    bool preselect(const std::string& team, const std::string& player);

    // The career statistics as loaded.
    const records::team_stats& stats() const { return stats_; }
    // The name of the player whose figures are on display; empty before the
    // first choice.
    QString shown_player_name() const { return shown_name_; }

    QComboBox* team_list;    // teams, each carrying its number t (from 1)
    QComboBox* player_list;  // players, each carrying his slot p (from 1)
    QLabel* batting_caption;  // "Batting Statistics"
    // Batting.
    QLabel* matches;
    QLabel* innings;
    QLabel* not_outs;
    QLabel* runs;
    QLabel* batting_average;
    QLabel* batting_strike_rate;
    QLabel* highest_score;
    QLabel* fifties;
    QLabel* hundreds;
    QLabel* fours;
    QLabel* sixes;
    QLabel* fifty_plus;  // % 50 +
    // Bowling.
    QLabel* overs;
    QLabel* maidens;
    QLabel* runs_given;
    QLabel* wickets;
    QLabel* best_bowling;
    QLabel* bowling_average;
    QLabel* bowling_strike_rate;
    QLabel* economy;
    QLabel* five_wickets;
    // Fielding.
    QLabel* catches;
    QLabel* stumpings;
    QLabel* photo;     // the photograph
    QLabel* no_photo;  // "No Pic Available"
    QLabel* banner;
    QPushButton* ok_button;

private:
    void load();
    void on_team_chosen();
    void on_player_chosen();
    void fill_players(int t);
    void show_player(int t, int p);
    QLabel* heading(const char* name, const char* text, int left, int top, int width);
    QLabel* value(const char* name, int left, int top, int width);

    const settings::game_settings& game_;
    records::team_stats stats_;
    int shown_team_ = 0;    // the player on display, (0, 0) for none
    int shown_player_ = 0;
    QString shown_name_;
};

// The pre-selection offered to the match screens: loads the window, selects
// `team` and `player` and locks both lists, then shows it modally with
// `owner` and returns true when it has closed. Returns false, showing
// nothing, when the team or the player is refused; the caller then says
// profile_refused_text with the title profile_refused_title. A career
// statistics file that cannot be read is reported first in its own message
// box (title "Error"), and the profile is refused as well.
bool show_player_profile(const settings::game_settings& game, QWidget* owner, const std::string& team,
                         const std::string& player);

}  // namespace bail::ui
