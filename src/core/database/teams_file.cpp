#include "core/database/teams_file.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include "core/database/record_file.h"
#include "core/util/input_file.h"

namespace bail::db {
namespace {

namespace fs = std::filesystem;

// What a file counts, for the messages.
struct item_kind {
    const char* items;  // "teams"
    const char* item;   // "team"
    const char* blank;  // what a blank one lacks
    const char* needs;  // why a blank one is not stored
};
constexpr item_kind teams{"teams", "team", "with no name and no players",
                          "A team needs a name or at least one player."};
constexpr item_kind grounds{"grounds", "ground", "with no name and no home team",
                            "A ground needs a name, a home team or a rating."};

// "the teams file default.team is damaged: ..."
error damaged(const fs::path& path, const item_kind& kind, const std::string& why) {
    return error{std::string("the ") + kind.items + " file " + shown_file_name(path) + " is damaged: " + why,
                 failure::damaged};
}

template <class T>
status refuse_blank(const T& item, const item_kind& kind) {
    if (is_blank_record(encode(item))) return error{kind.needs};
    return {};
}

// A count is part of the file's layout: negative, or claiming items whose
// records lie wholly past the end of the file, the file is damaged. A last
// item cut short by the end of the file is still held (it reads zero-filled).
status check_count(const fs::path& path, int count, std::uintmax_t size, const item_kind& kind) {
    if (count < 0) return damaged(path, kind, "its count is " + std::to_string(count));
    if (count > 0 && !holds_record(size, database_record_length, count + 1)) {
        const int held = std::max(records_held(size, database_record_length) - 1, 0);
        return damaged(path, kind, "it counts " + std::to_string(count) + " " + kind.items + " but holds only " +
                                 std::to_string(held));
    }
    return {};
}

// A count that reaches past the real items into records of zeros (the hole
// of a sparse or padded file) is damage too, named by the first such record;
// nothing after it is read. Items 1 to `last` are looked at.
status check_no_blank_item(record_file& file, int count, const item_kind& kind, int last) {
    auto blank = file.first_blank_record(2, last + 1);
    if (!blank) return blank.err();
    if (*blank == 0) return {};
    return damaged(file.path(), kind,
                   "it counts " + std::to_string(count) + " " + kind.items + ", but " + kind.item + " " +
                       std::to_string(*blank - 1) + " (record " + std::to_string(*blank) + ") is blank, " + kind.blank);
}

result<record_file> open_db(const fs::path& path, const item_kind& kind) {
    return record_file::open(path, database_record_length, std::string(kind.items) + " file");
}

// Record 1, checked against the file's size, and the items it counts
// checked for holes as far as item `last` (all of them unless given): a
// reading of one item, or of a page, looks no further than what it reads,
// so that reading team k of a long file reads about k records, not the whole
// file each time.
result<int> read_count(record_file& file, const item_kind& kind, int last = std::numeric_limits<int>::max()) {
    auto count = file.read<std::int16_t>(1);
    if (!count) return count.err();
    if (status s = check_count(file.path(), *count, file.size(), kind); !s) return s.err();
    if (status s = check_no_blank_item(file, *count, kind, std::min<int>(*count, last)); !s) return s.err();
    return static_cast<int>(*count);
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

error no_such_item(const char* what, int k, int count) {
    return error{std::string("there is no ") + what + " " + std::to_string(k) + " (the file holds " +
                 std::to_string(count) + ")"};
}

// A teams or grounds file about to be changed: read as far as its count
// (or the count the caller holds, when that is larger) covers, a missing
// file being empty, with both counts checked against the whole file. The
// change is made in memory and saved in one step, so that a step that fails
// part-way leaves the file, its count and its length as they were; what lay
// past the counted items is not written back.
struct edit {
    fs::path path;
    const item_kind* kind;  // for the messages
    record_image image{database_record_length};
    int count = 0;  // record 1 as the file holds it

    static result<edit> load(const fs::path& path, const item_kind& kind, int caller_count = 0) {
        edit e{path, &kind};
        auto file = open_db(path, kind);
        if (!file) return file.err();
        auto count = read_count(*file, kind);
        if (!count) return count.err();
        if (status s = check_count(path, caller_count, file->size(), kind); !s) return s.err();
        e.count = *count;
        auto image = file->read_image(std::max(e.count, caller_count) + 1);
        if (!image) return image.err();
        e.image = std::move(*image);
        return e;
    }

    template <class T>
    result<T> read(int n) const {
        auto value = image.read<T>(n);
        if (!value) return damaged(path, *kind, value.message());
        return value;
    }

    template <class T>
    status write(int n, const T& value) {
        if (status s = image.write(n, value); !s)
            return error{"record " + std::to_string(n) + " of " + path.filename().string() + ": " + s.message()};
        return {};
    }

    status write_count(int new_count) { return write<std::int16_t>(1, static_cast<std::int16_t>(new_count)); }

    // Moves items k + 1 .. n down by one record each, in rising order.
    template <class T>
    status shift_down(int k, int n) {
        for (int r = k + 1; r <= n; ++r) {
            auto item = read<T>(r + 1);
            if (!item) return item.err();
            if (status s = write(r, *item); !s) return s;
        }
        return {};
    }

    status save() const { return image.save(path); }
};

}  // namespace

status check_not_blank(const team_rec& team) { return refuse_blank(team, teams); }
status check_not_blank(const ground_rec& ground) { return refuse_blank(ground, grounds); }

std::filesystem::path grounds_path(const std::filesystem::path& team_path) {
    std::string path = team_path.string();
    if (team_path.filename().string().size() >= 4) return path.substr(0, path.size() - 4) + "grd";
    return path + ".grd";
}

status create_empty_file(const fs::path& path) {
    std::error_code ec;
    if (fs::status(path, ec).type() != fs::file_type::not_found) return {};
    return record_image(database_record_length).save(path);
}

result<int> read_team_count(const fs::path& path) {
    auto file = open_db(path, teams);
    if (!file) return file.err();
    return read_count(*file, teams);
}

result<std::vector<team_rec>> list_teams(const fs::path& path) {
    auto file = open_db(path, teams);
    if (!file) return file.err();
    auto count = read_count(*file, teams);
    if (!count) return count.err();
    return read_items<team_rec>(*file, 1, *count);
}

result<std::vector<team_rec>> read_teams(const fs::path& path, int first, int last) {
    auto file = open_db(path, teams);
    if (!file) return file.err();
    auto count = read_count(*file, teams, last);
    if (!count) return count.err();
    return read_items<team_rec>(*file, std::max(first, 1), std::min(last, *count));
}

result<team_rec> read_team(const fs::path& path, int k) {
    auto file = open_db(path, teams);
    if (!file) return file.err();
    auto count = read_count(*file, teams, k);
    if (!count) return count.err();
    if (k < 1) return no_such_item("team", k, *count);
    return file->read<team_rec>(k + 1);
}

result<int> create_team(const fs::path& path, int team_count, const team_rec& team) {
    if (status s = check_not_blank(team); !s) return s.err();
    auto file = edit::load(path, teams, team_count);
    if (!file) return file.err();
    if (status s = file->write(team_count + 2, team); !s) return s.err();
    if (status s = file->write_count(team_count + 1); !s) return s.err();
    if (status s = file->save(); !s) return s.err();
    return team_count + 1;
}

status save_team(const fs::path& path, int k, const team_rec& team) {
    if (status s = check_not_blank(team); !s) return s;
    auto file = edit::load(path, teams);
    if (!file) return file.err();
    if (k < 1 || k > file->count) return no_such_item("team", k, file->count);
    if (status s = file->write(k + 1, team); !s) return s;
    return file->save();
}

result<int> delete_team(const fs::path& path, int k) {
    auto file = edit::load(path, teams);
    if (!file) return file.err();
    const int count = file->count;
    if (k < 1 || k > count) return no_such_item("team", k, count);
    if (status s = file->shift_down<team_rec>(k, count); !s) return s.err();
    if (status s = file->write_count(count - 1); !s) return s.err();
    if (status s = file->save(); !s) return s.err();
    return count - 1;
}

result<int> read_ground_count(const fs::path& path) {
    auto file = open_db(path, grounds);
    if (!file) return file.err();
    return read_count(*file, grounds);
}

result<std::vector<ground_rec>> read_grounds(const fs::path& path, int first, int last) {
    auto file = open_db(path, grounds);
    if (!file) return file.err();
    auto count = read_count(*file, grounds, last);
    if (!count) return count.err();
    return read_items<ground_rec>(*file, std::max(first, 1), std::min(last, *count));
}

result<std::vector<ground_rec>> list_grounds(const fs::path& path) {
    auto file = open_db(path, grounds);
    if (!file) return file.err();
    auto count = read_count(*file, grounds);
    if (!count) return count.err();
    return read_items<ground_rec>(*file, 1, *count);
}

result<ground_rec> read_ground(const fs::path& path, int g) {
    auto file = open_db(path, grounds);
    if (!file) return file.err();
    auto count = read_count(*file, grounds, g);
    if (!count) return count.err();
    if (g < 1) return no_such_item("ground", g, *count);
    return file->read<ground_rec>(g + 1);
}

namespace {

status check_ground_storable(const ground_rec& ground) {
    if (status s = check_not_blank(ground); !s) return s;
    if (encode(ground).size() > static_cast<std::size_t>(database_record_length))
        return error{"the ground \"" + ground.name + "\" does not fit in a record of " +
                     std::to_string(database_record_length) + " bytes"};
    return {};
}

}  // namespace

result<int> create_ground(const fs::path& path, int ground_count, const ground_rec& ground) {
    if (status s = check_ground_storable(ground); !s) return s.err();
    auto file = edit::load(path, grounds, ground_count);
    if (!file) return file.err();
    const int new_count = ground_count + 1;
    if (status s = file->write_count(new_count); !s) return s.err();
    if (status s = file->write(new_count + 1, ground); !s) return s.err();
    if (status s = file->save(); !s) return s.err();
    return new_count;
}

status save_ground(const fs::path& path, int g, int ground_count, const ground_rec& ground) {
    if (status s = check_ground_storable(ground); !s) return s;
    auto file = edit::load(path, grounds, ground_count);
    if (!file) return file.err();
    if (g < 1 || g > ground_count) return no_such_item("ground", g, ground_count);
    if (status s = file->write_count(ground_count); !s) return s;
    if (status s = file->write(g + 1, ground); !s) return s;
    return file->save();
}

result<int> delete_ground(const fs::path& path, int g, int ground_count) {
    auto file = edit::load(path, grounds, ground_count);
    if (!file) return file.err();
    if (g < 1 || g > ground_count) return no_such_item("ground", g, ground_count);
    if (status s = file->shift_down<ground_rec>(g, ground_count); !s) return s.err();
    if (status s = file->write_count(ground_count - 1); !s) return s.err();
    if (status s = file->save(); !s) return s.err();
    return ground_count - 1;
}

result<std::vector<team_rec>> read_game_teams(const fs::path& team_path) {
    // The game cannot list or play a match without its teams file.
    std::error_code ec;
    if (!fs::exists(team_path, ec))
        return error{"The teams file " + team_path.filename().string() + " cannot be found.", failure::read};
    auto file = open_db(team_path, teams);
    if (!file) return file.err();
    auto count = read_count(*file, teams);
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

const team_rec* find_team(const std::vector<team_rec>& teams, const std::string& name) {
    auto it = std::find_if(teams.begin(), teams.end(), [&](const team_rec& t) { return t.name == name; });
    return it == teams.end() ? nullptr : &*it;
}

const ground_rec* find_ground(const std::vector<ground_rec>& grounds, const std::string& name) {
    auto it = std::find_if(grounds.rbegin(), grounds.rend(), [&](const ground_rec& g) { return g.name == name; });
    return it == grounds.rend() ? nullptr : &*it;
}

}  // namespace bail::db
