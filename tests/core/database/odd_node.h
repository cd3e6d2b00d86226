// A node that is not a regular file, made in a test's own folder where a
// file of the game is expected: a character device that reads as endless
// zeros where the test may make one (that takes the superuser), a named
// pipe otherwise. A reader must refuse either at once, never wait on it or
// read it without end.
#pragma once

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <string>

namespace bail::testing {

enum class odd_node { device, named_pipe, none };

inline odd_node make_odd_node(const std::filesystem::path& path) {
    if (::mknod(path.c_str(), S_IFCHR | 0600, ::makedev(1, 5)) == 0) return odd_node::device;
    if (::mkfifo(path.c_str(), 0600) == 0) return odd_node::named_pipe;
    return odd_node::none;
}

// How a refusal names the node's kind.
inline std::string kind_of(odd_node node) {
    return node == odd_node::device ? "it is a device" : "it is a named pipe";
}

}  // namespace bail::testing
