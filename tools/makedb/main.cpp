// makedb: writes the default database from its readable text.
//
//   makedb <data folder> <teams folder> [<database name>]
//
// Reads teams.csv and grounds.csv of the data folder, writes <name>.team and
// <name>.grd (name "default" unless given) into the teams folder, and an
// options.mc selecting that database when the folder has none yet.
#include <cstdio>
#include <string>

#include "core/util/atomic_file.h"
#include "default_database.h"

int main(int argc, char** argv) {
    bail::ignore_file_size_signal();
    using namespace bail::makedb;
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: makedb <data folder> <teams folder> [<database name>]\n");
        return 2;
    }
    const std::filesystem::path data_folder = argv[1];
    const std::filesystem::path teams_folder = argv[2];
    const std::string name = argc == 4 ? argv[3] : default_database_name;

    auto source = read_source(data_folder);
    if (!source) {
        std::fprintf(stderr, "makedb: %s\n", source.message().c_str());
        return 1;
    }
    if (auto written = write_database(*source, teams_folder, name); !written) {
        std::fprintf(stderr, "makedb: %s\n", written.message().c_str());
        return 1;
    }
    auto wrote_settings = write_default_settings(teams_folder, name);
    if (!wrote_settings) {
        std::fprintf(stderr, "makedb: %s\n", wrote_settings.message().c_str());
        return 1;
    }
    std::printf("makedb: database \"%s\" with %zu teams and %zu grounds in %s%s\n", name.c_str(),
                source->teams.size(), source->grounds.size(), teams_folder.string().c_str(),
                *wrote_settings ? "; options.mc selects it" : "");
    return 0;
}
