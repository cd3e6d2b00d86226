// `player_profiles` ("Player Profiles"): the career figures of one player from the
// career statistics, with his photograph from the photo folder. The team is
// chosen in `Combo1`, then one of its players in `Combo2`; both lists are in
// alphabetical order and each entry carries its team or player number.
//
// A new team choice empties the player list and raises `changed`; the 10 ms
// timer refills the list. While a player is chosen the timer shows his
// figures and photograph (or "No Pic Available"), working them out again
// whenever the choice changes. The career statistics are read once, while
// the window loads. "OK" closes it.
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
class QTimer;

namespace bail::ui {

// What the callers of a pre-selection say when it is refused.
inline constexpr const char* profile_refused_text = "Player records not available";
inline constexpr const char* profile_refused_title = "Error - Player Details";

class player_profiles : public record_window {
    Q_OBJECT
public:
    explicit player_profiles(const settings::game_settings& game, QWidget* parent = nullptr);

    // The pre-selection's steps after loading: select the team `team` in
    // Combo1 (as a choice of the person's), fill Combo2 with its players,
    // select `player`, and lock both lists. False (and nothing locked) when
    // the team is not in the list (it has not completed a match in this
    // database) or the player is not in its list (he has not completed a
    // match for it). Names are matched exactly.
    bool preselect(const std::string& team, const std::string& player);

    void Combo1_Click();  // a new team choice, by the person or by code
    void Timer1_Timer();  // every 10 ms: refill the player list, show the player

    bool changed = false;

    // The career statistics as loaded.
    const records::team_stats& stats() const { return stats_; }

    QComboBox* Combo1;  // teams, each carrying its number t (from 1)
    QComboBox* Combo2;  // players, each carrying his slot p (from 1)
    QLabel* Label32;    // "Batting Statistics"
    // Values. Batting.
    QLabel* Label2;   // matches
    QLabel* Label3;   // innings
    QLabel* Label4;   // not outs
    QLabel* Label5;   // runs
    QLabel* Label24;  // average
    QLabel* Label25;  // strike rate
    QLabel* Label17;  // highest score
    QLabel* Label9;   // fifties
    QLabel* Label10;  // hundreds
    QLabel* Label7;   // fours
    QLabel* Label8;   // sixes
    QLabel* Label26;  // % 50 +
    // Bowling.
    QLabel* Label27;  // overs
    QLabel* Label13;  // maidens
    QLabel* Label12;  // runs given
    QLabel* Label14;  // wickets
    QLabel* Label18;  // best bowling
    QLabel* Label28;  // average
    QLabel* Label29;  // strike rate
    QLabel* Label30;  // economy
    QLabel* Label15;  // 5 wkts
    // Fielding.
    QLabel* Label16;  // catches
    QLabel* Label31;  // stumpings
    // Kept, never shown: balls faced, balls bowled, the name.
    QLabel* Label6;
    QLabel* Label11;
    QLabel* Label19;
    QLabel* Image1;   // the photograph
    QLabel* Label33;  // "No Pic Available"
    QLabel* Image2;   // the banner
    QPushButton* Command1;
    QTimer* Timer1;

private:
    void Form_Load();
    void fill_players(int t);
    void show_player(int t, int p);
    QLabel* heading(const char* name, const char* text, int left, int top, int width);
    QLabel* value(const char* name, int left, int top, int width);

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
