// How a requested match went: the one answer that the way into a match gives
// its asker (the set-up window, every tournament fixture), so that nobody has
// to guess it from the last-result fields.
#pragma once

namespace bail::engine {

enum class match_outcome {
    finished,    // played to its end; the last-result fields hold its result
    unfinished,  // its windows opened, but it was left before its end
    refused,     // it did not start (a side or the ground cannot play, a file cannot be read); a message said why
};

}  // namespace bail::engine
