#include "core/database/records.h"

namespace bail::db {

std::string batting_role(const player_rec& p) {
    // "RH Opener" -> "Opener": the role starts at the fourth character.
    return p.bat_type.size() > 3 ? p.bat_type.substr(3) : std::string{};
}

}  // namespace bail::db
