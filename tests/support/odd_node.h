// A node that is not a regular file, made in a test's own folder where a
// file of the game is expected: a character device that reads as endless
// zeros where the test may make one (that takes the superuser), a named
// pipe otherwise. A reader must refuse either at once, never wait on it or
// read it without end; a save must leave it as it is.
//
// Shared by the tests of every folder (the core's, the windows', makedb's):
// include it as "tests/support/odd_node.h".
#pragma once

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <string>

namespace bail::testing {

enum class odd_node { device, named_pipe, none };

// Each kind on its own: false where the system does not let the test make it.
inline bool make_device(const std::filesystem::path& path) {
    return ::mknod(path.c_str(), S_IFCHR | 0600, ::makedev(1, 5)) == 0;
}
inline bool make_named_pipe(const std::filesystem::path& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

inline odd_node make_odd_node(const std::filesystem::path& path) {
    if (make_device(path)) return odd_node::device;
    if (make_named_pipe(path)) return odd_node::named_pipe;
    return odd_node::none;
}

// How a refusal names the node's kind.
inline std::string kind_of(odd_node node) {
    return node == odd_node::device ? "it is a device" : "it is a named pipe";
}

}  // namespace bail::testing
