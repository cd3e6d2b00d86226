/*
 * Reads and writes the five-line settings file in the teams folder, checks database names and
 * turns them into the four database paths, lists the databases there, and converts HTML colours
 * between value and text. Settings texts stay Windows-1252 in memory and are converted to UTF-8
 * only to become paths. load_settings reads the file, builds the paths from the name read, then
 * looks for the teams file; apply_settings builds the paths first, stores values and paths, then
 * writes the file. Any failure before the paths are stored leaves the caller's paths untouched.
 */
#include "core/settings/settings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

#include "core/util/atomic_file.h"
#include "core/util/code_page.h"
#include "core/util/input_file.h"

namespace bail::settings {

namespace fs = std::filesystem;

fs::path teams_folder(const fs::path& program_folder) { return program_folder / "teams"; }

fs::path options_path(const fs::path& teams_folder) { return teams_folder / std::string(options_file_name); }

bool is_valid_db_name(std::string_view db_name) {
    // Blanks alone are no name: " \t\n\v\f\r" and the no-break space (0xA0).
    if (db_name.find_first_not_of(" \t\n\v\f\r\xA0") == std::string_view::npos) return false;
    // Either separator would let the name reach a file outside the teams folder; ".." is refused
    // anywhere in the name, so "a..b" is refused as well.
    if (db_name.find('/') != std::string_view::npos) return false;
    if (db_name.find('\\') != std::string_view::npos) return false;
    if (db_name.find("..") != std::string_view::npos) return false;
    // Wildcards: a file dialog's pattern ("*.team") is not a name.
    if (db_name.find_first_of("*?") != std::string_view::npos) return false;
    // A name is also a file name: a NUL byte would cut it short.
    if (db_name.find('\0') != std::string_view::npos) return false;
    return true;
}

// The path is built from a u8string so its characters are read as UTF-8 whatever the platform's
// narrow encoding is.
fs::path path_from_text(std::string_view cp1252) {
    const std::string utf8 = cp1252_to_utf8(cp1252);
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

result<std::string> text_from_path(const fs::path& path) {
    const std::u8string u8 = path.u8string();
    // The conversion fails only for a character Windows-1252 cannot hold; the message then shows
    // the path in UTF-8.
    auto text = utf8_to_cp1252(std::string_view(reinterpret_cast<const char*>(u8.data()), u8.size()));
    if (!text) return error{"The path \"" + std::string(u8.begin(), u8.end()) +
                            "\" holds a character that the settings file cannot store."};
    return *text;
}

result<database_paths> build_paths(const fs::path& teams_folder, std::string_view db_name) {
    if (!is_valid_db_name(db_name))
        return error{"\"" + cp1252_to_utf8(db_name) + "\" is not a database name in the teams folder."};
    // The name is checked before it is converted; "Demo" gives teams/Demo.team, Demo.grd, Demo.rec
    // and Demo.ptr.
    const std::string base = cp1252_to_utf8(db_name);
    auto file = [&](const char* extension) {
        const std::string name = base + extension;
        return teams_folder / fs::path(std::u8string(name.begin(), name.end()));
    };
    return database_paths{file(".team"), file(".grd"), file(".rec"), file(".ptr")};
}

status read_options(const fs::path& teams_folder, settings& into) {
    const fs::path path = options_path(teams_folder);
    // Five lines at their longest; whatever follows is never read.
    constexpr std::size_t line_room = max_setting_length + 2;  // the value, CR, LF
    auto file = input_file::open_if_present(path);
    // A call that succeeds but holds no file, because the file is absent, is reported as not
    // openable, like any other opening failure.
    if (file && !file->has_value()) return error{"The settings file " + path.string() + " cannot be opened."};
    if (!file) return error{"The settings file cannot be opened: " + file.message() + "."};
    auto text = (*file)->read(0, 5 * line_room + 1);
    if (!text) return error{"The settings file cannot be read: " + text.message() + "."};

    // Each value is stored the moment its line is read, so a failure leaves the earlier values in
    // place.
    std::array<std::string*, 5> slots{&into.photo_path, &into.db_name, &into.html_font_colour,
                                      &into.html_back_colour, &into.html_font_name};
    std::string_view rest = *text;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A line ends at LF; the CR of a CR LF ending is not part of the value.
        // The last line may end without either.
        if (rest.empty())
            return error{"The settings file " + path.string() + " ends after " + std::to_string(i) +
                         " of its five lines."};
        // For "abc\r\ndef", line is "abc" and rest is "def". A last line without LF takes the
        // whole rest. So "a\nb\nc\nd\n" fails at the fifth value, while an empty fifth value with
        // its own CR LF is read.
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.size() > max_setting_length)
            return error{"The settings file " + path.string() + " cannot be read: its line " + std::to_string(i + 1) +
                         " is longer than any setting can be."};
        *slots[i] = std::string(line);
    }
    return {};
}

// For the defaults with database "Demo" this gives "\r\nDemo\r\n00FF00\r\n000000\r\nArial\r\n";
// the empty photo path still takes a line.
std::string options_text(const settings& values) {
    std::string text;
    for (const std::string* v : {&values.photo_path, &values.db_name, &values.html_font_colour,
                                 &values.html_back_colour, &values.html_font_name}) {
        text += *v;
        text += "\r\n";
    }
    return text;
}

// Every value is checked before the disk is touched, so a refused value leaves the file as it was.
status write_options(const fs::path& teams_folder, const settings& values) {
    for (const std::string* v : {&values.photo_path, &values.db_name, &values.html_font_colour,
                                 &values.html_back_colour, &values.html_font_name}) {
        // A line break inside a value would shift every later line.
        if (v->find_first_of("\r\n") != std::string::npos)
            return error{"A setting holds a line break and cannot be written to " +
                         std::string(options_file_name) + "."};
        // Nor is a line written that the reading would refuse.
        if (v->size() > max_setting_length)
            return error{"A setting is too long to be written to " + std::string(options_file_name) + "."};
    }
    std::error_code ec;
    // Any error in checking the folder also makes is_directory false, and so gives the same
    // message.
    if (!fs::is_directory(teams_folder, ec))
        return error{"The folder " + teams_folder.string() + " does not exist."};
    return save_file_atomically(options_path(teams_folder), options_text(values));
}

settings default_settings(std::string db_name) {
    return settings{"", std::move(db_name), "00FF00", "000000", "Arial"};
}

load_result load_settings(game_settings& game) {
    using outcome = load_result::outcome;
    // A read that fails partway has already changed game.values, but game.paths stays untouched.
    if (auto read = read_options(game.teams_folder, game.values); !read) return {outcome::unreadable, read.message()};
    auto paths = build_paths(game.teams_folder, game.values.db_name);
    if (!paths) return {outcome::unreadable, paths.message()};
    // Only a teams file that is certainly not there counts as missing; a
    // folder that cannot be searched is left to the readers to report.
    std::error_code ec;
    if (fs::status(paths->team_path, ec).type() == fs::file_type::not_found) {
        const std::string& name = game.values.db_name;
        return {outcome::missing_database, "The database \"" + name + "\" named in the settings file cannot be found: "
                                            "the teams folder holds no file " + name + ".team.\n"
                                            "Please choose a database."};
    }
    // The paths are stored only after every check has passed.
    game.paths = std::move(*paths);
    return {};
}

status apply_settings(game_settings& game, settings values) {
    // An invalid name returns here, before the values or the paths change; a failed write comes
    // later and so keeps both.
    auto paths = build_paths(game.teams_folder, values.db_name);
    if (!paths) return paths.err();
    game.values = std::move(values);
    game.paths = std::move(*paths);
    return write_options(game.teams_folder, game.values);
}

namespace {

bool is_file(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Compares byte by byte after std::tolower in the current C locale; a shorter prefix sorts first,
// so "ab" comes before "abc".
int compare_ignoring_case(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return 0;
}

}  // namespace

std::vector<std::string> list_databases(const fs::path& teams_folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // An unopenable folder gives an empty list rather than an error.
    fs::directory_iterator it(teams_folder, ec);
    if (ec) return names;
    for (const fs::directory_entry& entry : it) {
        const std::u8string file = entry.path().filename().u8string();
        const std::u8string extension = u8".team";
        // A file named just ".team" is skipped, since its base would be empty.
        if (file.size() <= extension.size() || !file.ends_with(extension)) continue;
        if (!is_file(entry.path())) continue;
        const std::u8string base = file.substr(0, file.size() - extension.size());
        // The ground file must have the same base and the exact extension, and must be a regular
        // file.
        if (!is_file(teams_folder / fs::path(base + u8".grd"))) continue;
        auto name = utf8_to_cp1252(std::string_view(reinterpret_cast<const char*>(base.data()), base.size()));
        // Bases that fall outside the code page, or fail the name rule, are left out silently.
        if (!name || !is_valid_db_name(*name)) continue;
        names.push_back(std::move(*name));
    }
    // Case is ignored first, and byte order breaks the tie, so "Demo" ('D' is 0x44) comes before
    // "demo" ('d' is 0x64).
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int c = compare_ignoring_case(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

std::string change_to_hex(std::int32_t the_color1) {
    // Only the low 24 bits count: -1 gives "FFFFFF", and 65536 gives blue 1, so "000001".
    const std::uint32_t c = static_cast<std::uint32_t>(the_color1) & 0xFFFFFFu;
    const std::uint32_t blue = c / 65536;
    const std::uint32_t green = (c - blue * 65536) / 256;
    const std::uint32_t red = c - blue * 65536 - green * 256;
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint32_t part : {red, green, blue}) {
        text += digits[part / 16];
        text += digits[part % 16];
    }
    return text;
}

result<std::int32_t> change_to_rgb(std::string_view the_color) {
    auto digit = [](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        return -1;
    };
    std::int32_t value = 0;
    std::int32_t weight = 1;
    // Pairs are read at offsets 0, 2 and 4 with weights 1, 256 and 65536, so the first pair is
    // red. "8000FF" gives 128 + 255 × 65536 = 16711808. "FF80F" reads its last pair as "F", giving
    // 255 + 128 × 256 + 15 × 65536 = 1016063, and "FF80" fails.
    for (std::size_t start = 0; start < 6; start += 2) {
        const std::string_view pair = start < the_color.size() ? the_color.substr(start, 2) : std::string_view{};
        if (pair.empty())
            return error{"\"" + std::string(the_color) + "\" is not a colour: it has fewer than three parts."};
        int part = 0;
        for (char ch : pair) {
            const int d = digit(ch);
            if (d < 0) return error{"\"" + std::string(the_color) + "\" is not a colour: it holds a character "
                                    "that is not a hexadecimal digit."};
            part = part * 16 + d;
        }
        value += part * weight;
        weight *= 256;
    }
    return value;
}

}  // namespace bail::settings
