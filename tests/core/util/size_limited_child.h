// Runs a save in a child process under a file-size limit (`ulimit -f`), with
// the limit's signal handled the way every program of the game handles it.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "core/util/atomic_file.h"

namespace bail::testing {

// What `save` said (its message, or "saved"), or how the child ended when it
// never got to say it.
inline std::string save_under_size_limit(rlim_t limit, const std::function<std::string()>& save) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no child";
    if (child == 0) {
        ::close(pipe_ends[0]);
        ignore_file_size_signal();
        const rlimit small{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0) ::_exit(2);
        const std::string said = save();
        // The limit is on files; the pipe takes the whole answer.
        if (::write(pipe_ends[1], said.data(), said.size()) != static_cast<ssize_t>(said.size())) ::_exit(3);
        ::_exit(0);
    }
    ::close(pipe_ends[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe_ends[0]);
    int how = 0;
    ::waitpid(child, &how, 0);
    if (WIFSIGNALED(how)) return "killed by signal " + std::to_string(WTERMSIG(how));
    if (!WIFEXITED(how) || WEXITSTATUS(how) != 0) return "child failed with " + std::to_string(WEXITSTATUS(how));
    return said;
}

}  // namespace bail::testing
