/*
 * Checks that sentence turns an error clause into shown text: each nonblank line gets its first
 * ASCII letter raised and a full stop unless it already ends with one or a question mark, blank
 * lines stay blank, and an empty clause stays empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/util/result.h"

namespace bail {
namespace {

TEST(Sentence, AClauseReadsAsASentence) {
    struct Case {
        std::string clause, shown;
    };
    const Case cases[] = {
        {"cannot save rep.txt: it is a named pipe, not a regular file",
         "Cannot save rep.txt: it is a named pipe, not a regular file."},
        {"Already a sentence.", "Already a sentence."},
        {"is it?", "Is it?"},
        {"The settings could not be saved.\ncannot save options.mc: Permission denied",
         "The settings could not be saved.\nCannot save options.mc: Permission denied."},
        {"first\n\nsecond", "First.\n\nSecond."},
        {"", ""},
        // Only an ASCII letter is raised: a byte of another alphabet stays.
        {"\xE9t\xE9", "\xE9t\xE9."},
    };
    for (const auto& c : cases) EXPECT_EQ(sentence(c.clause), c.shown) << c.clause;
}

}  // namespace
}  // namespace bail
