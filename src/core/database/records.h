// The three database record types that the game and the editor share.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace bail::db {

inline constexpr int squad_slots = 20;

struct player_rec {
    std::string name;  // empty = no player in this slot
    std::int16_t bat_avg = 0;
    float bowl_sr = 0;   // balls per wicket
    float bowl_rpo = 0;  // runs per over
    bool keeper = false;
    std::string bat_type;   // "RH Opener", "LH Middle Order", ...
    std::string bowl_type;  // "Fast Bowler", "Medium Pacer", "Spinner"
    std::string morale;     // "V.Good", "Okay", "Bad"
    std::array<std::string, 5> reserved;

    bool operator==(const player_rec&) const = default;
    bool empty() const { return name.empty(); }
};

// The role part of a batting type: "Opener", "Middle Order" or "Lower Order".
std::string batting_role(const player_rec& p);

struct team_rec {
    std::string name;
    std::int16_t player_count = 0;  // kept by the editor; the game does not use it
    std::array<player_rec, squad_slots> players;  // slot k is players[k - 1]

    bool operator==(const team_rec&) const = default;
};

struct ground_rec {
    std::string home_team;  // a team name, or "Neutral"
    std::string name;
    std::int16_t spin = 0, medium = 0, fast = 0;  // kept by the editor only
    std::int16_t pitch = 0, bounce = 0;            // 1 to 4
    std::int32_t start_time = 0;                   // hhmm, 930 = 09:30

    bool operator==(const ground_rec&) const = default;
};

inline constexpr const char* neutral_ground = "Neutral";

template <class V>
void visit_fields(player_rec& p, V& v) {
    v(p.name);
    v(p.bat_avg);
    v(p.bowl_sr);
    v(p.bowl_rpo);
    v(p.keeper);
    v(p.bat_type);
    v(p.bowl_type);
    v(p.morale);
    v(p.reserved);
}

template <class V>
void visit_fields(team_rec& t, V& v) {
    v(t.name);
    v(t.player_count);
    v(t.players);
}

template <class V>
void visit_fields(ground_rec& g, V& v) {
    v(g.home_team);
    v(g.name);
    v(g.spin);
    v(g.medium);
    v(g.fast);
    v(g.pitch);
    v(g.bounce);
    v(g.start_time);
}

}  // namespace bail::db
