// The game's settings: the five values of `options.mc`, the four database
// paths built from the database name, the database list and the two colour
// conversions of the HTML colours.
//
// The settings file lives in the `teams` folder beside the executable (tests
// pass their own folder). It holds five lines, each ended by CR LF, in this
// order: photo folder, database name, HTML font colour, HTML background
// colour, font name. Each line is its value exactly as held in memory (no
// quotes, no key names); lines are read with CR LF or a bare LF.
//
// Texts are single-byte Windows-1252 as stored on file; `path_from_text`
// and `text_from_path` turn them into file-system paths and back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/result.h"

namespace bail::settings {

inline constexpr std::string_view options_file_name = "options.mc";
// The longest value a line of the settings file holds: the longest path a
// folder can have. A longer line makes the file unreadable.
inline constexpr std::size_t max_setting_length = 4096;

// The five values of the settings file, in file order.
struct settings {
    std::string photo_path;        // folder of the player photographs
    std::string db_name;           // base name of the current database
    std::string html_font_colour;  // RRGGBB, upper-case hexadecimal
    std::string html_back_colour;  // RRGGBB
    std::string html_font_name;    // "Arial" whenever the configuration window writes it
};

// The full paths of the current database's four files. All empty until the
// settings are first set (a first start whose configuration window was
// closed without OK keeps them empty).
struct database_paths {
    std::filesystem::path team_path;    // <teams>/<db_name>.team
    std::filesystem::path ground_path;  // <teams>/<db_name>.grd
    std::filesystem::path rec_path;     // <teams>/<db_name>.rec
    std::filesystem::path ptr_path;     // <teams>/<db_name>.ptr

    bool operator==(const database_paths&) const = default;
};

// The settings the whole game shares for a run: made once by the program,
// passed by reference to the windows, set only by the menu's loading and the
// configuration window's OK.
struct game_settings {
    std::filesystem::path teams_folder;  // where options.mc and the databases live
    settings values;
    database_paths paths;

    bool has_paths() const { return !paths.team_path.empty(); }
};

// --- Folders and paths ------------------------------------------------------

// The `teams` folder beside the program.
std::filesystem::path teams_folder(const std::filesystem::path& program_folder);
// <teams>/options.mc
std::filesystem::path options_path(const std::filesystem::path& teams_folder);

// A database name may be stored and used only when it names files inside the
// `teams` folder: not empty or blank (only blanks, tabs and the like), no "/"
// or "\", no "..", and no wildcard "*" or "?" (a file dialog's pattern such
// as "*.team" is not a name). The game's settings and Rosterkit's New File
// both hold to this one rule.
bool is_valid_db_name(std::string_view db_name);

// The four paths for a database name; an error for a name that
// `is_valid_db_name` refuses.
result<database_paths> build_paths(const std::filesystem::path& teams_folder, std::string_view db_name);

// A Windows-1252 text (a setting) as a file-system path, and back. The way
// back fails for a path with a character outside the code page.
std::filesystem::path path_from_text(std::string_view cp1252);
result<std::string> text_from_path(const std::filesystem::path& path);

// --- The settings file ------------------------------------------------------

// Reads options.mc from the folder, storing each of the five values into
// `into` the moment it has been read. Fails when the folder or the file is
// missing, it is not a regular file, it cannot be opened, a line is longer
// than `max_setting_length`, or it ends before the fifth line; the
// values read before the failure stay in `into`. Anything after the fifth
// line is ignored; an empty line is a valid empty value.
status read_options(const std::filesystem::path& teams_folder, settings& into);

// The file's bytes: five lines, each ended by CR LF.
std::string options_text(const settings& values);

// Writes options.mc whole into the folder (temporary file, then renamed into
// place), so a failed write leaves any earlier file as it was.
status write_options(const std::filesystem::path& teams_folder, const settings& values);

// The values a new settings file starts from for a database: no photo
// folder, the configuration window's design colours of the sample line
// (green "00FF00" on black "000000") and its font "Arial".
settings default_settings(std::string db_name);

// What the menu's loading found; `message` says why it did not load.
struct load_result {
    enum class outcome {
        loaded,            // the values read and the paths built
        unreadable,        // the file is missing, short or names no valid database
        missing_database,  // the file names a database whose teams file does not exist
    };
    outcome what = outcome::loaded;
    std::string message;

    explicit operator bool() const { return what == outcome::loaded; }
};

// The menu's loading: read options.mc from `game.teams_folder` into
// `game.values` and build `game.paths`. On failure (unreadable or short file,
// a database name that `is_valid_db_name` refuses, a database whose teams
// file does not exist) the paths are left as they were and the values read
// so far stay. Nothing is created: a database that has gone is not made
// anew by being named in the file.
load_result load_settings(game_settings& game);

// The configuration window's OK: takes the new values, builds the paths and
// writes the file. The values and paths are set even when the write fails
// (the returned error says why), so the choice holds for this run.
status apply_settings(game_settings& game, settings values);

// --- Database list ----------------------------------------------------------

// The databases of the `teams` folder: N is listed exactly when the folder
// holds the regular files N.team and N.grd (exact, case-sensitive names) and
// N is a valid database name that the settings file can hold. Sorted
// alphabetically without regard to case (ties in byte order). A folder that
// cannot be read gives an empty list. Neither file is opened.
std::vector<std::string> list_databases(const std::filesystem::path& teams_folder);

// --- Colours ------------------------------------------------------------------

// A colour value is red + 256 x green + 65536 x blue (each 0 to 255).

// The value's text: six upper-case hexadecimal digits, red, green, blue
// (33023 gives "FF8000"). Only the low 24 bits of the value are used.
std::string change_to_hex(std::int32_t the_color1);

// The value of an RRGGBB text (upper- or lower-case digits). A pair cut short
// by the end of the text is read from the digits that are there; a pair with
// no digit, or with a character that is not a hexadecimal digit, is an error.
// Characters after the sixth are not read.
result<std::int32_t> change_to_rgb(std::string_view the_color);

}  // namespace bail::settings
