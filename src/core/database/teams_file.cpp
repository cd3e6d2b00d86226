#include "core/database/teams_file.h"

#include <algorithm>

#include "core/database/record_file.h"

namespace bail::db {
namespace {

result<record_file> open_db(const std::filesystem::path& path) {
    return record_file::open(path, database_record_length);
}

result<int> read_count(record_file& file) {
    auto count = file.read<std::int16_t>(1);
    if (!count) return count.err();
    if (*count < 0)
        return error{file.path().filename().string() + " is damaged: its count is " + std::to_string(*count)};
    return static_cast<int>(*count);
}

status write_count(record_file& file, int count) {
    return file.write<std::int16_t>(1, static_cast<std::int16_t>(count));
}

template <class T>
result<std::vector<T>> read_items(record_file& file, int first, int last) {
    std::vector<T> items;
    for (int k = first; k <= last; ++k) {
        auto item = file.read<T>(k + 1);
        if (!item) return item.err();
        items.push_back(std::move(*item));
    }
    return items;
}

// Moves items k + 1 .. n down by one record each, in rising order.
template <class T>
status shift_down(record_file& file, int k, int n) {
    for (int r = k + 1; r <= n; ++r) {
        auto item = file.read<T>(r + 1);
        if (!item) return item.err();
        if (status s = file.write(r, *item); !s.ok()) return s;
    }
    return {};
}

error no_such_item(const char* what, int k, int count) {
    return error{std::string("there is no ") + what + " " + std::to_string(k) + " (the file holds " +
                 std::to_string(count) + ")"};
}

}  // namespace

std::filesystem::path grounds_path(const std::filesystem::path& team_path) {
    std::string path = team_path.string();
    if (team_path.filename().string().size() >= 4) return path.substr(0, path.size() - 4) + "grd";
    return path + ".grd";
}

result<int> read_team_count(const std::filesystem::path& path) {
    auto file = open_db(path);
    if (!file) return file.err();
    return read_count(*file);
}

result<std::vector<team_rec>> list_teams(const std::filesystem::path& path) {
    auto file = open_db(path);
    if (!file) return file.err();
    auto count = read_count(*file);
    if (!count) return count.err();
    return read_items<team_rec>(*file, 1, *count);
}

result<team_rec> read_team(const std::filesystem::path& path, int k) {
    auto file = open_db(path);
    if (!file) return file.err();
    if (k < 1) return no_such_item("team", k, 0);
    return file->read<team_rec>(k + 1);
}

result<int> create_team(const std::filesystem::path& path, int team_count, const team_rec& team) {
    auto file = open_db(path);
    if (!file) return file.err();
    // The team first, then the count: a refused record leaves the file as it was.
    if (status s = file->write(team_count + 2, team); !s.ok()) return s.err();
    if (status s = write_count(*file, team_count + 1); !s.ok()) return s.err();
    return team_count + 1;
}

status save_team(const std::filesystem::path& path, int k, const team_rec& team) {
    auto file = open_db(path);
    if (!file) return file.err();
    if (k < 1) return no_such_item("team", k, 0);
    return file->write(k + 1, team);
}

result<int> delete_team(const std::filesystem::path& path, int k) {
    auto file = open_db(path);
    if (!file) return file.err();
    auto count = read_count(*file);
    if (!count) return count.err();
    if (k < 1 || k > *count) return no_such_item("team", k, *count);
    if (status s = shift_down<team_rec>(*file, k, *count); !s.ok()) return s.err();
    if (status s = write_count(*file, *count - 1); !s.ok()) return s.err();
    return *count - 1;
}

result<int> read_ground_count(const std::filesystem::path& path) {
    auto file = open_db(path);
    if (!file) return file.err();
    return read_count(*file);
}

result<std::vector<ground_rec>> read_grounds(const std::filesystem::path& path, int first, int last) {
    auto file = open_db(path);
    if (!file) return file.err();
    auto count = read_count(*file);
    if (!count) return count.err();
    return read_items<ground_rec>(*file, std::max(first, 1), std::min(last, *count));
}

result<std::vector<ground_rec>> list_grounds(const std::filesystem::path& path) {
    auto file = open_db(path);
    if (!file) return file.err();
    auto count = read_count(*file);
    if (!count) return count.err();
    return read_items<ground_rec>(*file, 1, *count);
}

result<ground_rec> read_ground(const std::filesystem::path& path, int g) {
    auto file = open_db(path);
    if (!file) return file.err();
    if (g < 1) return no_such_item("ground", g, 0);
    return file->read<ground_rec>(g + 1);
}

result<int> create_ground(const std::filesystem::path& path, int ground_count, const ground_rec& ground) {
    auto file = open_db(path);
    if (!file) return file.err();
    // The count goes first here; refuse an over-long record before writing it,
    // so that a count never points at a ground that was not written.
    if (encode(ground).size() > static_cast<std::size_t>(database_record_length))
        return error{"the ground \"" + ground.name + "\" does not fit in a record of " +
                     std::to_string(database_record_length) + " bytes"};
    int new_count = ground_count + 1;
    if (status s = write_count(*file, new_count); !s.ok()) return s.err();
    if (status s = file->write(new_count + 1, ground); !s.ok()) return s.err();
    return new_count;
}

status save_ground(const std::filesystem::path& path, int g, int ground_count, const ground_rec& ground) {
    auto file = open_db(path);
    if (!file) return file.err();
    if (g < 1) return no_such_item("ground", g, ground_count);
    if (encode(ground).size() > static_cast<std::size_t>(database_record_length))
        return error{"the ground \"" + ground.name + "\" does not fit in a record of " +
                     std::to_string(database_record_length) + " bytes"};
    if (status s = write_count(*file, ground_count); !s.ok()) return s;
    return file->write(g + 1, ground);
}

result<int> delete_ground(const std::filesystem::path& path, int g, int ground_count) {
    auto file = open_db(path);
    if (!file) return file.err();
    if (g < 1 || g > ground_count) return no_such_item("ground", g, ground_count);
    if (status s = shift_down<ground_rec>(*file, g, ground_count); !s.ok()) return s.err();
    if (status s = write_count(*file, ground_count - 1); !s.ok()) return s.err();
    return ground_count - 1;
}

result<std::vector<team_rec>> read_game_teams(const std::filesystem::path& team_path) {
    auto file = open_db(team_path);
    if (!file) return file.err();
    auto count = read_count(*file);
    if (!count) return count.err();
    return read_items<team_rec>(*file, 1, std::min(*count, max_game_teams));
}

std::vector<std::string> grounds_for_match(const std::vector<ground_rec>& grounds, const std::string& team1,
                                           const std::string& team2) {
    std::vector<std::string> names;
    for (const auto& g : grounds)
        if (g.home_team == team1 || g.home_team == team2 || g.home_team == neutral_ground)
            names.push_back(g.name);
    return names;
}

const ground_rec* find_ground(const std::vector<ground_rec>& grounds, const std::string& name) {
    auto it = std::find_if(grounds.rbegin(), grounds.rend(), [&](const ground_rec& g) { return g.name == name; });
    return it == grounds.rend() ? nullptr : &*it;
}

}  // namespace bail::db
