// The match a person or a tournament asks for: the two sides, each a team of
// the current database with who captains it, and the ground.
#pragma once

#include <string>

namespace bail::ui {

// One side of a match: which team of the current database (its position in
// the teams file, from 0; -1 when there is none), the team's name as the
// asker saw it there, and who captains it.
struct match_side {
    int team = -1;
    std::string name;
    bool computer = false;
};

// The match to be played: the side listed first (it calls at the toss), the
// side listed second, and the ground's name as stored.
struct match_request {
    match_side first;
    match_side second;
    std::string ground;
};

}  // namespace bail::ui
