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
    QString shown_player_name() const;

private:
    void load();
    void on_team_chosen();
    void on_player_chosen();
    void fill_players(int t);
    void show_player(int t, int p);
    QLabel* heading(const char* name, const char* text, int left, int top, int width);
    QLabel* value(const char* name, int left, int top, int width);

    QComboBox* team_list_;    // teams, each carrying its number t (from 1)
    QComboBox* player_list_;  // players, each carrying his slot p (from 1)
    // Batting.
    QLabel* matches_;
    QLabel* innings_;
    QLabel* not_outs_;
    QLabel* runs_;
    QLabel* batting_average_;
    QLabel* batting_strike_rate_;
    QLabel* highest_score_;
    QLabel* fifties_;
    QLabel* hundreds_;
    QLabel* fours_;
    QLabel* sixes_;
    QLabel* fifty_plus_;  // % 50 +
    // Bowling.
    QLabel* overs_;
    QLabel* maidens_;
    QLabel* runs_given_;
    QLabel* wickets_;
    QLabel* best_bowling_;
    QLabel* bowling_average_;
    QLabel* bowling_strike_rate_;
    QLabel* economy_;
    QLabel* five_wickets_;
    // Fielding.
    QLabel* catches_;
    QLabel* stumpings_;
    QLabel* photo_;     // the photograph
    QLabel* no_photo_;  // "No Pic Available"

    const settings::game_settings& game_;
    records::team_stats stats_;
    int shown_team_ = 0;    // the player on display, (0, 0) for none
    int shown_player_ = 0;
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
