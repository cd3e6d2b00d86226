// What the match screen and its dialogs reach outside the match: the career
// profile of a player (the records windows provide it) and the end of the
// program (the screen's Exit). The program hands them to the play session;
// a test hands in its own.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace bail::ui {

// Opens the career profile of `player` of `team`, pre-selected and locked,
// modal with `owner`; true when a profile was shown.
using profile_opener = std::function<bool(QWidget* owner, const std::string& team, const std::string& player)>;

struct match_screen_links {
    // None, or refused: the person sees "Player records not available"
    // (title "Error - Player Details").
    profile_opener open_profile;
    // None: the program ends at once, no window is closed in an orderly way
    // and nothing is saved.
    std::function<void()> exit_program;
};

// Opens the profile through `opener`, or tells the person there is none.
// Returns true when a profile was shown.
bool open_player_profile(const profile_opener& opener, QWidget* owner, const std::string& team,
                         const std::string& player);

}  // namespace bail::ui
