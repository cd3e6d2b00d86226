#include "core/records/file_messages.h"

#include "core/util/input_file.h"
#include "core/util/result.h"

namespace bail::records {

namespace {

// "The <kind> <file><verb><why>.", the file named by its name.
std::string file_sentence(const char* kind, const std::filesystem::path& path, const char* verb,
                          const std::string& why) {
    return sentence(std::string("The ") + kind + " " + shown_file_name(path) + verb + why);
}

}  // namespace

std::string damaged(const char* kind, const std::filesystem::path& path, const std::string& why) {
    return file_sentence(kind, path, " is damaged: ", why);
}

std::string cannot_read(const char* kind, const std::filesystem::path& path, const std::string& why) {
    // The sentence names the file already: a reason that names it again
    // ("cannot read world.rec: Permission denied") gives only what follows.
    const std::string naming_it = "cannot read " + shown_file_name(path) + ": ";
    return file_sentence(kind, path, " could not be read: ",
                         why.starts_with(naming_it) ? why.substr(naming_it.size()) : why);
}

std::string cannot_write(const char* kind, const std::filesystem::path& path, const std::string& why) {
    return file_sentence(kind, path, " could not be written: ", why);
}

}  // namespace bail::records
