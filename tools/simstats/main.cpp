// simstats: plays N seeded computer-versus-computer matches on a database,
// checks every match against the rules a finished match keeps, and prints
// the score statistics with a signature line.
//
//   simstats [--matches N] [--seed S] [--db PATH/TO/NAME.team] [--save-into DIR]
//
// Defaults: 2000 matches, seed 1, the default database in the teams folder
// beside the program. With --save-into every match is also added to the
// career statistics and the records book NAME.rec and NAME.ptr in DIR (new
// files when missing), as the game does at the end of a match; a match saved
// with players left out of full careers is a warning on stderr, and the run
// goes on. Exit status 1 names the failing match, its seed and the rule it
// broke; 2 is a usage or database error.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/records/match_end_save.h"
#include "core/settings/settings.h"
#include "core/util/atomic_file.h"
#include "tools/simstats/simulation.h"

namespace {

std::filesystem::path program_folder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

int usage(const char* why) {
    std::fprintf(stderr, "simstats: %s\nusage: simstats [--matches N] [--seed S] [--db PATH/TO/NAME.team] [--save-into DIR]\n", why);
    return 2;
}

bool parse_number(const char* text, unsigned long long& out) {
    char* end = nullptr;
    if (!text || *text == '\0' || *text == '-') return false;
    out = std::strtoull(text, &end, 10);
    return *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    bail::ignore_file_size_signal();
    unsigned long long matches = 2000, seed = 1;
    std::filesystem::path db = program_folder() / "teams" / "default.team";
    std::filesystem::path save_into;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--matches") {
            if (!parse_number(value, matches) || matches > 10'000'000) return usage("--matches needs a count");
            ++i;
        } else if (arg == "--seed") {
            if (!parse_number(value, seed)) return usage("--seed needs a whole number");
            ++i;
        } else if (arg == "--db") {
            if (!value) return usage("--db needs the path of a .team file");
            db = value;
            ++i;
        } else if (arg == "--save-into") {
            if (!value) return usage("--save-into needs a folder");
            save_into = value;
            ++i;
        } else {
            return usage(("unknown argument " + arg).c_str());
        }
    }
    auto database = bail::simstats::load_database(db);
    if (!database) {
        std::fprintf(stderr, "simstats: %s\n", database.message().c_str());
        return 2;
    }
    std::unique_ptr<bail::records::match_end_saver> saver;
    if (!save_into.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(save_into, ec);
        auto paths = bail::settings::build_paths(save_into, db.stem().string());
        if (!paths) return usage(paths.message().c_str());
        saver = std::make_unique<bail::records::match_end_saver>(paths->rec_path, paths->ptr_path);
    }
    const auto report = bail::simstats::run_matches(*database, static_cast<int>(matches), seed, saver.get());
    for (const std::string& w : report.warnings) std::fprintf(stderr, "simstats: warning: %s\n", w.c_str());
    if (!report.failure.empty()) {
        std::printf("match %d (seed %llu) broke a rule: %s\n", report.failing_match,
                    static_cast<unsigned long long>(report.failing_seed), report.failure.c_str());
        return 1;
    }
    std::fputs(bail::simstats::summary_text(report).c_str(), stdout);
    return 0;
}
