// The sentences with which the career files report a failure. They are the
// texts a person reads in the message box, so they are built in one place.
#pragma once

#include <filesystem>
#include <string>

namespace bail::records {

inline constexpr const char* career_file_kind = "career statistics file";
inline constexpr const char* records_book_kind = "records book";

// "The career statistics file world.rec is damaged: <why>."
std::string damaged(const char* kind, const std::filesystem::path& path, const std::string& why);
// "The records book world.ptr could not be read: <why>.", where a `why`
// that begins by naming the file at `path` ("cannot read world.ptr: ") gives
// only its reason.
std::string cannot_read(const char* kind, const std::filesystem::path& path, const std::string& why);
// "The career statistics file world.rec could not be written: <why>."
std::string cannot_write(const char* kind, const std::filesystem::path& path, const std::string& why);

}  // namespace bail::records
