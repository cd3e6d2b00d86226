#include "core/records/file_messages.h"

#include "core/util/input_file.h"

namespace bail::records {

namespace {

std::string sentence(const char* kind, const std::filesystem::path& path, const char* verb,
                     const std::string& why) {
    std::string s = "The ";
    s += kind;
    s += ' ';
    s += path.filename().string();
    s += verb;
    s += why;
    if (s.empty() || s.back() != '.') s += '.';
    return s;
}

}  // namespace

std::string damaged(const char* kind, const std::filesystem::path& path, const std::string& why) {
    return sentence(kind, path, " is damaged: ", why);
}

std::string cannot_read(const char* kind, const std::filesystem::path& path, const std::string& why) {
    // The sentence names the file already: a reason that names it again
    // ("cannot read world.rec: Permission denied") gives only what follows.
    const std::string naming_it = "cannot read " + shown_file_name(path) + ": ";
    return sentence(kind, path, " could not be read: ", why.starts_with(naming_it) ? why.substr(naming_it.size()) : why);
}

std::string cannot_write(const char* kind, const std::filesystem::path& path, const std::string& why) {
    return sentence(kind, path, " could not be written: ", why);
}

}  // namespace bail::records
