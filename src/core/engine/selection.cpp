/*
 * Implements the set-up's team rules. A squad is reordered for display and turned into row texts;
 * Auto Select reads those texts back as numbers, so it ranks the values as the window shows them,
 * and chosen_eleven copies the ticked players out of the squad. The rest builds the refusal
 * sentences and the default and kept list positions from the teams and grounds files.
 * chosen_sides_refusal walks the chosen sides in separate passes so that the first refusal found
 * is the one said.
 */
#include "core/engine/selection.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>
#include <utility>

#include "core/database/teams_file.h"
#include "core/util/number_text.h"
#include "core/util/rounding.h"

namespace bail::engine {
namespace {

// A row's text read back as a number; nothing when it does not read as one.
std::optional<double> number_of(std::string_view text) {
    double v = 0;
    // from_chars reads with no locale, no leading space and no plus sign; an empty text, or
    // trailing text such as "4.8x", makes the whole read fail rather than give 4.8.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Whole numbers only, so a batting average shown with a fraction would not read here and would
// rank as 0 in rank_rows.
std::optional<long> whole_of(std::string_view text) {
    long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// The first three characters of the batting type are dropped and the rest is the role: "RH Opener"
// gives "Opener"; three characters or fewer give the empty role.
std::string role_of(const std::string& bat_type) { return bat_type.size() > 3 ? bat_type.substr(3) : std::string{}; }

bool ends_with(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

squad display_order(const squad& players) {
    squad out = players;
    // A bubble sort, so that equal keys keep their squad order.
    for (int p = selection_rows - 1; p >= 1; --p) {
        for (int j = 0; j < p; ++j) {
            const std::string a = role_of(out[j].bat_type);
            const std::string b = role_of(out[j + 1].bat_type);
            // Swapping when the left role is smaller as text, or the role is the same and its
            // average smaller, moves larger keys to the front: "Opener" leads "Middle Order"
            // because 'O' follows 'M'. Each pass settles position p, and ties never swap.
            if (a < b || (a == b && out[j].bat_avg < out[j + 1].bat_avg)) std::swap(out[j], out[j + 1]);
        }
    }
    return out;
}

selection_row row_texts(const db::player_rec& p) {
    selection_row r;
    r.name = p.name;
    r.bat_type = p.bat_type;
    // The cast drops any fraction, so the shown average, which Auto Select ranks, is a whole
    // number.
    r.bat_avg = number_text(static_cast<int>(p.bat_avg));
    // The "/Wk" suffix is what auto_select's keeper search looks for at the end of the bowling
    // type.
    r.bowl_type = p.keeper ? p.bowl_type + "/Wk" : p.bowl_type;
    r.bowl_sr = number_text(p.bowl_sr);
    r.bowl_rpo = number_text(p.bowl_rpo);
    r.shown = !p.name.empty();
    return r;
}

std::array<selection_row, selection_rows> rows_for(const squad& players) {
    std::array<selection_row, selection_rows> rows;
    for (int i = 0; i < selection_rows; ++i) rows[i] = row_texts(players[i]);
    return rows;
}

std::string selected_counter_text(int ticked) { return number_text(ticked) + "/11 players selected so far."; }

int ticked_count(const ticks& t) {
    int n = 0;
    for (bool b : t) n += b ? 1 : 0;
    return n;
}

rankings rank_rows(const std::array<selection_row, selection_rows>& rows) {
    std::array<long, selection_rows> bat_value{};
    std::array<double, selection_rows> bowl_score{};
    for (int i = 0; i < selection_rows; ++i) {
        bat_value[i] = whole_of(rows[i].bat_avg).value_or(0);
        // A hidden row, or a text that does not read, keeps 1000 for both, scoring 1000 + 15 ×
        // 1000 = 16000, so it sorts after any real bowler.
        double bowl_value = 1000, economy = 1000;
        if (rows[i].shown) {
            if (auto sr = number_of(rows[i].bowl_sr)) bowl_value = round_half_even(*sr);
            if (auto rpo = number_of(rows[i].bowl_rpo)) economy = *rpo;
        }
        // A shown strike rate of 32.5 rounds half to even to 32, and an economy of 4.8 adds 72,
        // scoring 104.
        bowl_score[i] = bowl_value + 15 * economy;
    }
    rankings r;
    for (int i = 0; i < selection_rows; ++i) r.batting[i] = r.bowling[i] = i;
    // One bubble sort over both lists, so equal values keep their row order.
    for (int p = selection_rows - 1; p >= 1; --p) {
        for (int j = 0; j < p; ++j) {
            // Batting swaps when the right value is strictly larger, giving highest first; bowling
            // swaps when the right score is strictly smaller, giving lowest first.
            if (bat_value[r.batting[j]] < bat_value[r.batting[j + 1]]) std::swap(r.batting[j], r.batting[j + 1]);
            if (bowl_score[r.bowling[j + 1]] < bowl_score[r.bowling[j]]) std::swap(r.bowling[j], r.bowling[j + 1]);
        }
    }
    return r;
}

ticks auto_select(const std::array<selection_row, selection_rows>& rows) {
    ticks t{};

    // Two batsmen by role: openers, then middle order, then lower order.
    int count = 0;
    std::string role = "Opener";
    while (count < 2) {
        bool found = false;
        for (int i = 0; i < selection_rows && count < 2; ++i) {
            if (!rows[i].shown || role_of(rows[i].bat_type) != role) continue;
            t[i] = true;  // a second pass may tick the same batsman again and count him twice
            ++count;
            found = true;
        }
        // last_role is taken before the role moves on, so the break judges the pass just made;
        // testing Middle Order before Opener moves the role one step per pass instead of two. With
        // one opener and no other roles, the opener is ticked, the middle-order pass finds nobody,
        // and the lower-order pass finds nobody and ends the search.
        const bool last_role = role == "Lower Order";
        if (role == "Middle Order") role = "Lower Order";
        if (role == "Opener") role = "Middle Order";
        if (last_role && !found) break;
    }

    const rankings r = rank_rows(rows);
    const auto& by_bat = r.batting;
    const auto& by_bowl = r.bowling;

    // The four best batsmen and the four best bowlers.
    for (int n = 0; n < 4; ++n) {
        if (rows[by_bat[n]].shown) t[by_bat[n]] = true;
        if (rows[by_bowl[n]].shown) t[by_bowl[n]] = true;
    }
    // A wicket-keeper, the best batsman among them.
    for (int i : by_bat) {
        if (rows[i].shown && ends_with(rows[i].bowl_type, "Wk")) {
            t[i] = true;
            break;
        }
    }
    // A bowler who bats: the best bowler averaging over 20.
    for (int i : by_bowl) {
        auto avg = number_of(rows[i].bat_avg);
        if (rows[i].shown && avg && *avg > 20) {
            t[i] = true;
            break;
        }
    }
    // Fill up to eleven with the best batsmen left.
    while (ticked_count(t) <= 10) {
        bool added = false;
        for (int i : by_bat) {
            if (!t[i] && rows[i].shown) {
                t[i] = true;
                added = true;
                break;
            }
        }
        if (!added) break;
    }
    return t;
}

std::array<db::player_rec, eleven_count> chosen_eleven(const squad& players, const ticks& t) {
    std::array<db::player_rec, eleven_count> xi;
    int k = 0;
    // Ticks map to squad rows by index, so t must come from rows built from this same squad in
    // this order; the first eleven ticked rows are taken and, with fewer ticks, the remaining
    // entries keep their default values.
    for (int i = 0; i < selection_rows && k < eleven_count; ++i) {
        if (!t[i]) continue;
        const auto& p = players[i];
        auto& x = xi[k++];
        x.name = p.name;
        x.bat_avg = p.bat_avg;
        x.bowl_sr = p.bowl_sr;
        x.bowl_rpo = p.bowl_rpo;
        x.keeper = p.keeper;
        x.bat_type = p.bat_type;
        x.bowl_type = p.bowl_type;
    }
    return xi;
}

int named_players(const squad& players) {
    int n = 0;
    for (const auto& p : players) n += p.name.empty() ? 0 : 1;
    return n;
}

std::optional<std::string> short_side(const squad& players, const std::string& name) {
    // Any squad naming eleven or more players passes; empty names are the empty slots.
    if (named_players(players) >= eleven_count) return std::nullopt;
    return name + " has fewer than eleven players.";
}

std::string gone_side(const std::string& name) { return name + " is no longer in the teams file."; }

std::string gone_ground(const std::string& name) { return name + " is no longer in the grounds file."; }

// at counts from 0, so the entry at 4 reads "5th".
std::string nameless_side(int at) { return "The team listed " + ordinal(at + 1) + " has no name."; }

std::string unchosen_side(int place, int group_size) {
    return "Please choose the " + side_place(place, group_size) + ".";
}

std::optional<int> default_position(int wanted, int count) {
    if (count <= 0) return std::nullopt;
    // wanted 5 in a list of 3 gives 2, the last entry; an empty list gives none.
    return wanted < count ? wanted : count - 1;
}

std::vector<std::optional<int>> default_positions(int first_wanted, int lists, int count) {
    // Where the file is too short for the wanted teams, the lists take its
    // last teams, each a different one while there are enough.
    const int first = first_wanted + lists <= count ? first_wanted : std::max(0, count - lists);
    std::vector<std::optional<int>> out;
    for (int k = 0; k < lists; ++k) out.push_back(default_position(first + k, count));
    return out;
}

std::optional<int> kept_position(const std::vector<db::team_rec>& teams, const chosen_side& chosen) {
    // A position still holding the same name wins even when an earlier team has that name; only
    // otherwise is find_team asked, and a nameless choice is never looked up by name.
    if (chosen.at && *chosen.at >= 0 && static_cast<std::size_t>(*chosen.at) < teams.size() &&
        teams[static_cast<std::size_t>(*chosen.at)].name == chosen.name)
        return chosen.at;
    const db::team_rec* team = chosen.name.empty() ? nullptr : db::find_team(teams, chosen.name);
    if (!team) return std::nullopt;
    // The pointer's distance from the start of teams becomes the index the list shows.
    return static_cast<int>(team - teams.data());
}

std::string ordinal(int n) {
    // The 11th to 13th of each hundred take "th": 112 gives "112th" but 121 gives "121st".
    const int tens = n % 100;
    const char* suffix = "th";
    if (tens < 11 || tens > 13) {
        switch (n % 10) {
            case 1: suffix = "st"; break;
            case 2: suffix = "nd"; break;
            case 3: suffix = "rd"; break;
            default: break;
        }
    }
    return number_text(n) + suffix;
}

std::string side_place(int place, int group_size) {
    static constexpr const char* words[] = {"first", "second", "third",   "fourth", "fifth",
                                            "sixth", "seventh", "eighth", "ninth",  "tenth"};
    // place 5 with group_size 4 stands at 1 in its group: "second team of Group B"; from 10 up the
    // ordinal takes over, as "11th team".
    const int in_group = group_size > 0 ? place % group_size : place;
    std::string out = in_group >= 0 && in_group < static_cast<int>(std::size(words)) ? words[in_group]
                                                                                      : ordinal(in_group + 1);
    out += " team";
    if (group_size > 0) out += " of Group " + std::string(1, static_cast<char>('A' + place / group_size));
    return out;
}

std::optional<std::string> chosen_sides_refusal(const std::vector<db::team_rec>& teams,
                                                const std::vector<chosen_side>& sides, played_as played,
                                                int group_size) {
    const std::string again = " Please choose the teams again.";
    // First a side that is not there, in whichever place it stands: none
    // chosen or gone, ...
    for (std::size_t place = 0; place < sides.size(); ++place) {
        const chosen_side& side = sides[place];
        if (!side.at) {
            // With no teams in the file nothing could have been chosen, so that is said instead of
            // naming a place.
            if (teams.empty()) return std::string("There are no teams in this database.");
            return unchosen_side(static_cast<int>(place), group_size);
        }
        // (A team without a name is refused below, whatever the file holds.)
        if (!side.name.empty() && !db::find_team(teams, side.name)) return gone_side(side.name) + again;
    }
    // ... or, where the side is the team at its position, moved from there;
    auto listed_team = [&teams](const chosen_side& side) -> const db::team_rec* {
        // The first loop has already returned for any side without a position, so *side.at is set
        // for every side this lambda sees.
        const auto at = static_cast<std::size_t>(*side.at);
        if (*side.at < 0 || at >= teams.size() || teams[at].name != side.name) return nullptr;
        return &teams[at];
    };
    // A side whose name is still in the file but not at the position it was listed at is refused
    // here, before any short squad is.
    if (played == played_as::listed) {
        for (const chosen_side& side : sides)
            if (!side.name.empty() && !listed_team(side))
                return "The teams file has changed: " + side.name + " is no longer where it was listed." + again;
    }
    // then a side that is there but cannot take the field.
    for (const chosen_side& side : sides) {
        // By now every named side exists, and for listed play sits at its position, so team is
        // found; a nameless side returns before team is used.
        if (side.name.empty()) return nameless_side(*side.at) + " Please choose another team.";
        const db::team_rec* team = played == played_as::listed ? listed_team(side) : db::find_team(teams, side.name);
        if (auto why = short_side(team->players, team->name)) return *why + " Please choose another team.";
    }
    return std::nullopt;
}

std::optional<std::string> chosen_ground_refusal(const std::vector<db::ground_rec>& grounds, const std::string& name) {
    // An empty name is refused before the file is searched, so it never matches a ground that has
    // no name.
    if (name.empty()) return std::string("There is no ground for this match. Please choose a ground.");
    if (!db::find_ground(grounds, name)) return gone_ground(name) + " Please choose a ground.";
    return std::nullopt;
}

}  // namespace bail::engine
