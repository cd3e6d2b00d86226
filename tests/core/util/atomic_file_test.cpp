#include "core/util/atomic_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "size_limited_child.h"

namespace bail {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> names_in(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("bail-atomic-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        a = dir / "a.rec";
        b = dir / "a.ptr";
        journal = dir / "a.journal";
    }
    void TearDown() override {
        set_write_fault_hook(nullptr);
        set_folder_lock_wait(default_folder_lock_wait);
        fs::remove_all(dir);
    }
    void write_old() {
        std::ofstream(a, std::ios::trunc) << "old a";
        std::ofstream(b, std::ios::trunc) << "old b";
    }
    joint_save save_new() { return save_files_together(journal, {{a, "new a, longer"}, {b, "new b"}}); }
    // Both files old or both new: never one of each.
    void expect_all_or_nothing(const std::string& what, bool must_be_new) {
        const bool old_pair = slurp(a) == "old a" && slurp(b) == "old b";
        const bool new_pair = slurp(a) == "new a, longer" && slurp(b) == "new b";
        EXPECT_TRUE(must_be_new ? new_pair : old_pair || new_pair)
            << what << ": a holds \"" << slurp(a) << "\", b holds \"" << slurp(b) << "\"";
        EXPECT_EQ(names_in(dir), (std::set<std::string>{"a.rec", "a.ptr"})) << what << ": leftovers";
    }
    fs::path dir, a, b, journal;
};

TEST_F(AtomicFile, ReplacesTheFileAndLeavesNoTemporary) {
    auto target = dir / "a.rec";
    std::ofstream(target) << "old";
    ASSERT_TRUE(save_file_atomically(target, "new contents").ok());
    EXPECT_EQ(slurp(target), "new contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// A single-file save killed before its rename leaves its temporary file; the
// next save of that file replaces it, so that nothing piles up, through a
// link at the target too.
TEST_F(AtomicFile, ASaveKilledBeforeItsRenameLeavesNothingOnceSavedAgain) {
    fs::create_directories(dir / "elsewhere");
    fs::create_symlink(fs::path("elsewhere") / "real.team", dir / "linked.team");
    for (const fs::path& target : {dir / "plain.team", dir / "linked.team"}) {
        const fs::path real = fs::is_symlink(target) ? dir / "elsewhere" / "real.team" : target;
        std::ofstream(real) << "old";
        for (int kill = 1; kill <= 3; ++kill) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                set_write_fault_hook([](save_step s, const fs::path&) -> status {
                    if (s == save_step::rename) ::_exit(0);
                    return {};
                });
                (void)save_file_atomically(target, "half way " + std::to_string(kill));
                ::_exit(1);
            }
            int how = 0;
            ASSERT_EQ(::waitpid(child, &how, 0), child);
            ASSERT_TRUE(WIFEXITED(how) && WEXITSTATUS(how) == 0) << "the child did not stop at its rename";
        }
        EXPECT_EQ(slurp(real), "old") << target;
        int temporaries = 0;
        for (const std::string& name : names_in(real.parent_path())) temporaries += name.ends_with(".tmp");
        EXPECT_EQ(temporaries, 1) << target << ": one temporary file, however many kills";
        ASSERT_TRUE(save_file_atomically(target, "saved").ok()) << target;
        EXPECT_EQ(slurp(real), "saved") << target;
        fs::remove(real);
        EXPECT_TRUE(fs::is_empty(dir / "elsewhere")) << target << ": " << names_in(dir / "elsewhere").size();
    }
    EXPECT_EQ(names_in(dir), (std::set<std::string>{"elsewhere", "linked.team"}));
}

// At the file-size limit a save fails as an ordinary write error: the files
// keep their old bytes and no temporary file, copy or journal stays.
TEST_F(AtomicFile, ASaveAtTheFileSizeLimitFailsAndLeavesNothingBehind) {
    const std::string big(20000, 'x');
    const struct {
        const char* what;
        std::function<std::string()> save;
        const char* names;  // the file the message names
    } cases[] = {
        {"one file", [&] { return save_file_atomically(a, big).message(); }, "a.rec"},
        {"two files, the second too big",
         [&] { return save_files_together(journal, {{a, "new a"}, {b, big}}).outcome.message(); }, "a.ptr"},
        {"two files, the first too big",
         [&] { return save_files_together(journal, {{a, big}, {b, "new b"}}).outcome.message(); }, "a.rec"},
        {"two files as one, the second too big",
         [&] { return save_files_as_one({{a, "new a"}, {b, big}}).message(); }, "a.ptr"},
    };
    for (const auto& c : cases) {
        write_old();
        const std::string said = testing::save_under_size_limit(8192, c.save);
        EXPECT_EQ(said, "cannot write " + std::string(c.names) + ": " + std::strerror(EFBIG)) << c.what;
        EXPECT_EQ(slurp(a), "old a") << c.what;
        EXPECT_EQ(slurp(b), "old b") << c.what;
        EXPECT_EQ(names_in(dir), (std::set<std::string>{"a.rec", "a.ptr"})) << c.what << ": leftovers";
    }
    // Within the limit the same saves go through.
    EXPECT_EQ(testing::save_under_size_limit(8192, [&] { return save_new().outcome.ok() ? "saved" : "failed"; }),
              "saved");
}

// A write or flush that fails names the file being saved as the person knows
// it, once: its name, not its temporary copy's nor its folder's path.
status full_disk_at_write(save_step s, const fs::path&) {
    if (s == save_step::write_temporary) return error{"No space left on device"};
    return {};
}
status full_disk_at_flush(save_step s, const fs::path& file) {
    if (s == save_step::flush_temporary && file.filename() == "a.ptr.new") return error{"No space left on device"};
    return {};
}

TEST_F(AtomicFile, AFailedWriteNamesTheFileBeingSavedOnce) {
    const struct {
        const char* what;
        write_fault_hook fault;
        std::function<status()> save;
        const char* says;
    } cases[] = {
        {"one file, its write", full_disk_at_write, [&] { return save_file_atomically(a, "new a"); },
         "cannot write a.rec: No space left on device"},
        {"one file through a link, its write", full_disk_at_write,
         [&] {
             fs::create_symlink(a, dir / "linked.rec");
             return save_file_atomically(dir / "linked.rec", "new a");
         },
         "cannot write linked.rec: No space left on device"},
        {"two files, the first's write", full_disk_at_write, [&] { return save_new().outcome; },
         "cannot write a.rec: No space left on device"},
        {"two files, the second's flush", full_disk_at_flush, [&] { return save_new().outcome; },
         "cannot write a.ptr: No space left on device"},
    };
    for (const auto& c : cases) {
        write_old();
        set_write_fault_hook(c.fault);
        const status saved = c.save();
        set_write_fault_hook(nullptr);
        EXPECT_EQ(saved.message(), c.says) << c.what;
        EXPECT_EQ(slurp(a), "old a") << c.what;
        EXPECT_EQ(slurp(b), "old b") << c.what;
        fs::remove(dir / "linked.rec");
        EXPECT_EQ(names_in(dir), (std::set<std::string>{"a.rec", "a.ptr"})) << c.what << ": leftovers";
    }
}

// Only a regular file is ever replaced. A target that is a named pipe, a
// folder or a link to either (its links followed) is refused before anything
// is written, by a single save and by a joint save alike, with a message
// naming it; the pipe stays a pipe and no temporary file or journal is left.
TEST_F(AtomicFile, ATargetThatIsNotARegularFileIsRefusedAndLeftAsItIs) {
    const struct {
        const char* what;
        const char* real;  // made in "elsewhere"
        bool linked;       // the target is a link to it
        const char* says;
    } cases[] = {
        {"a named pipe", "pipe", false, "it is a named pipe, not a regular file"},
        {"a link to a named pipe", "pipe", true, "it is a named pipe, not a regular file"},
        {"a folder", "folder", false, "it is a folder"},
        {"a link to a folder", "folder", true, "it is a folder"},
    };
    for (const auto& c : cases) {
        for (const bool together : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (together ? ", saved with another file" : ", saved alone"));
            fs::remove_all(dir);
            fs::create_directories(dir / "elsewhere");
            const fs::path real = c.linked ? dir / "elsewhere" / c.real : a;
            if (std::string(c.real) == "pipe") ASSERT_EQ(::mkfifo(real.c_str(), 0600), 0);
            else fs::create_directory(real);
            if (c.linked) fs::create_symlink(real, a);
            std::ofstream(b) << "old b";

            const status saved =
                together ? save_files_together(journal, {{b, "new b"}, {a, "new a"}}).outcome
                         : save_file_atomically(a, "new a");
            if (together) {
                const status as_one = save_files_as_one({{b, "new b"}, {a, "new a"}});
                EXPECT_EQ(as_one.message(), std::string("cannot save a.rec: ") + c.says) << "saved as one";
            }
            ASSERT_FALSE(saved.ok());
            EXPECT_EQ(saved.message(), std::string("cannot save a.rec: ") + c.says);
            EXPECT_EQ(fs::status(real).type(),
                      std::string(c.real) == "pipe" ? fs::file_type::fifo : fs::file_type::directory);
            if (c.linked) {
                EXPECT_TRUE(fs::is_symlink(a));
            }
            EXPECT_EQ(slurp(b), "old b");
            EXPECT_EQ(names_in(dir), (std::set<std::string>{"a.rec", "a.ptr", "elsewhere"}));
            EXPECT_EQ(names_in(dir / "elsewhere").size(), c.linked ? 1u : 0u);
        }
    }
}

// A second open of the folder holds its lock (as another program would):
// a save waits for it no longer than it is told to, then fails saying why,
// and nothing changes. Once the lock is let go the save goes through.
TEST_F(AtomicFile, ASaveGivesUpWhenAnotherProgramHoldsTheFoldersLock) {
    write_old();
    const int other = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    set_folder_lock_wait(std::chrono::milliseconds(200));
    const auto started = std::chrono::steady_clock::now();
    const status saved = save_file_atomically(a, "new a");
    const auto waited = std::chrono::steady_clock::now() - started;
    set_folder_lock_wait(default_folder_lock_wait);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.message(), "cannot save a.rec: another program is saving the database in " + fs::canonical(dir).string());
    EXPECT_GE(waited, std::chrono::milliseconds(200));
    EXPECT_LT(waited, std::chrono::seconds(3));
    {
        folder_lock lock(dir);
        EXPECT_FALSE(lock.held().ok());
    }
    EXPECT_EQ(slurp(a), "old a");
    EXPECT_EQ(names_in(dir), (std::set<std::string>{"a.rec", "a.ptr"}));

    ::close(other);
    ASSERT_TRUE(save_file_atomically(a, "new a").ok());
    EXPECT_EQ(slurp(a), "new a");
}

// A file its owner made read-only is refused by a save, for the superuser
// too, whom the permission bits do not stop: its bytes and its mode stay,
// and nothing is left beside it.
TEST_F(AtomicFile, AReadOnlyFileIsRefusedAndLeftAsItIs) {
    const struct {
        const char* what;
        std::function<status()> save;
        const char* says;
    } cases[] = {
        {"alone", [&] { return save_file_atomically(b, "new b"); }, "cannot save a.ptr: Permission denied"},
        {"as one with another file", [&] { return save_files_as_one({{a, "new a"}, {b, "new b"}}); },
         "cannot save a.ptr: Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write_old();
        ASSERT_EQ(::chmod(b.c_str(), 0444), 0);
        const status saved = c.save();
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.message(), c.says);
        EXPECT_EQ(saved.err().kind, failure::write);
        EXPECT_EQ(slurp(a), "old a");
        EXPECT_EQ(slurp(b), "old b");
        EXPECT_EQ(fs::status(b).permissions(), fs::perms(0444));
        EXPECT_EQ(names_in(dir), (std::set<std::string>{"a.rec", "a.ptr"}));
        ASSERT_EQ(::chmod(b.c_str(), 0644), 0);
    }
}

// What a killed save left under the temporary name and cannot be removed,
// a folder, is named as what stands in the way, not as the file saved.
TEST_F(AtomicFile, ALeftOverTemporaryThatIsAFolderIsNamedAsInTheWay) {
    const struct {
        const char* what;
        const char* left;  // the folder left over
        std::function<status()> save;
        const char* says;
    } cases[] = {
        {"alone", "a.rec.tmp", [&] { return save_file_atomically(a, "new a"); },
         "cannot write a.rec: a.rec.tmp is in the way, and it is a folder"},
        {"as one", "a.ptr.tmp", [&] { return save_files_as_one({{a, "new a"}, {b, "new b"}}); },
         "cannot write a.ptr: a.ptr.tmp is in the way, and it is a folder"},
        {"together", "a.rec.new", [&] { return save_new().outcome; },
         "cannot write a.rec: a.rec.new is in the way, and it is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir / c.left);
        std::ofstream(dir / c.left / "inside") << "kept";
        write_old();
        EXPECT_EQ(c.save().message(), c.says);
        EXPECT_EQ(slurp(a), "old a");
        EXPECT_EQ(slurp(b), "old b");
        EXPECT_EQ(slurp(dir / c.left / "inside"), "kept");
        EXPECT_EQ(names_in(dir), (std::set<std::string>{"a.rec", "a.ptr", c.left}));
    }
}

// Files saved as one, with no journal: a failure at any step of either file
// (its write, its flush, its rename) leaves both as they were, or both
// missing when neither was there, and nothing beside them; the message names
// the file. With no failure both are replaced.
save_step failing_step{};
std::string failing_name;
status fail_at(save_step step, const fs::path& file) {
    if (step == failing_step && file.filename() == failing_name) return error{"No space left on device"};
    return {};
}

TEST_F(AtomicFile, FilesSavedAsOneAreAllReplacedOrNone) {
    const struct {
        save_step step;
        const char* file;  // as the hook is told it
        const char* says;
    } cases[] = {
        {save_step::write_temporary, "a.rec.tmp", "cannot write a.rec: No space left on device"},
        {save_step::flush_temporary, "a.ptr.tmp", "cannot write a.ptr: No space left on device"},
        {save_step::rename, "a.rec", "cannot replace a.rec: No space left on device"},
        {save_step::rename, "a.ptr", "cannot replace a.ptr: No space left on device"},
    };
    for (const bool were_there : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.file) + (were_there ? "" : ", no files before"));
            fs::remove_all(dir);
            fs::create_directories(dir);
            if (were_there) write_old();
            failing_step = c.step;
            failing_name = c.file;
            set_write_fault_hook(fail_at);
            const status saved = save_files_as_one({{a, "new a, longer"}, {b, "new b"}});
            set_write_fault_hook(nullptr);
            ASSERT_FALSE(saved.ok());
            EXPECT_EQ(saved.message(), c.says);
            EXPECT_EQ(saved.err().kind, failure::write);
            if (were_there) {
                expect_all_or_nothing("failed", false);
                EXPECT_EQ(slurp(a), "old a");
            } else {
                EXPECT_TRUE(fs::is_empty(dir)) << names_in(dir).size();
            }
        }
    }
    // A link to a file elsewhere is replaced where it points and stays a
    // link; a file kept aside by a killed save is cleared away.
    fs::remove_all(dir);
    fs::create_directories(dir / "elsewhere");
    write_old();
    std::ofstream(dir / "elsewhere" / "real.ptr") << "old real";
    fs::remove(b);
    fs::create_symlink(dir / "elsewhere" / "real.ptr", b);
    std::ofstream(dir / "a.rec.old") << "kept by a killed save";
    ASSERT_TRUE(save_files_as_one({{a, "new a, longer"}, {b, "new b"}}).ok());
    EXPECT_EQ(slurp(a), "new a, longer");
    EXPECT_EQ(slurp(dir / "elsewhere" / "real.ptr"), "new b");
    EXPECT_TRUE(fs::is_symlink(b));
    EXPECT_EQ(names_in(dir), (std::set<std::string>{"a.rec", "a.ptr", "elsewhere"}));
    EXPECT_EQ(names_in(dir / "elsewhere"), std::set<std::string>{"real.ptr"});
}

// A wait for the folder's lock may be cut short by its holder's own
// condition, asked once a poll; the lock is then as held as after the whole
// wait. A free lock is had at once, the condition never asked.
TEST_F(AtomicFile, AWaitForTheFoldersLockEndsWhenItsConditionSaysSo) {
    set_folder_lock_wait(std::chrono::seconds(5));
    int asked = 0;
    {
        const int other = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(other, 0);
        ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
        folder_lock lock(dir, [&] { return ++asked < 3; });
        ::close(other);
        EXPECT_EQ(lock.held().message(), "another program is saving the database in " + dir.string());
        EXPECT_EQ(asked, 3);
    }
    asked = 0;
    folder_lock lock(dir, [&] { return ++asked < 3; });
    set_folder_lock_wait(default_folder_lock_wait);
    EXPECT_TRUE(lock.held().ok());
    EXPECT_EQ(asked, 0);
}

TEST_F(AtomicFile, AMissingFolderIsAnError) {
    EXPECT_FALSE(save_file_atomically(dir / "no-such-folder" / "x", "x").ok());
    EXPECT_FALSE(save_files_together(dir / "no-such-folder" / "j", {{dir / "no-such-folder" / "x", "x"}}).outcome.ok());
}

// The steps of a joint save of two files, in order: each temporary file
// written and flushed, the journal written and flushed, both renames, the
// journal removed.
const save_step joint_steps[] = {save_step::write_temporary, save_step::flush_temporary, save_step::write_temporary,
                                 save_step::flush_temporary, save_step::write_journal,   save_step::flush_journal,
                                 save_step::rename,          save_step::rename,          save_step::remove_journal};
const int commit_step = 8;  // the second rename: from here on one file has changed
int chosen_step = 0;
int steps_seen = 0;
std::vector<save_step> seen;
status fail_at_chosen_step(save_step s, const fs::path&) {
    seen.push_back(s);
    if (++steps_seen == chosen_step) return error{"injected failure"};
    return {};
}
status die_at_chosen_step(save_step, const fs::path&) {
    if (++steps_seen == chosen_step) ::_exit(0);
    return {};
}

// The save of new bytes with its step n failing.
template <class Save>
joint_save failing_at_step(int n, Save save) {
    steps_seen = 0;
    chosen_step = n;
    set_write_fault_hook(fail_at_chosen_step);
    joint_save saved = save();
    set_write_fault_hook(nullptr);
    return saved;
}

TEST_F(AtomicFile, AFailureAtAnyStepLeavesBothFilesOldOrBothNewOnceFinished) {
    write_old();
    seen.clear();
    steps_seen = 0;
    chosen_step = 0;
    set_write_fault_hook(fail_at_chosen_step);
    ASSERT_TRUE(save_new().outcome.ok());
    EXPECT_EQ(seen, std::vector<save_step>(std::begin(joint_steps), std::end(joint_steps)));

    for (int n = 1; n <= static_cast<int>(std::size(joint_steps)); ++n) {
        const std::string what = "failure at step " + std::to_string(n);
        write_old();
        steps_seen = 0;
        chosen_step = n;
        set_write_fault_hook(fail_at_chosen_step);
        const joint_save saved = save_new();
        set_write_fault_hook(nullptr);
        if (n < commit_step) {
            // Before anything changed: withdrawn whole, nothing left behind.
            EXPECT_FALSE(saved.outcome.ok()) << what;
            EXPECT_FALSE(saved.committed) << what;
            expect_all_or_nothing(what, false);
            EXPECT_EQ(slurp(a), "old a") << what;
        } else if (n == commit_step) {
            EXPECT_FALSE(saved.outcome.ok()) << what;
            EXPECT_TRUE(saved.committed) << what;
            EXPECT_EQ(slurp(a), "new a, longer") << what;
            EXPECT_TRUE(fs::exists(journal)) << what;
        } else {
            EXPECT_TRUE(saved.outcome.ok()) << what << ": both files are in place";
        }
        ASSERT_TRUE(finish_saving_together(journal, {a, b}).ok()) << what;
        expect_all_or_nothing(what, n >= commit_step);
    }
}

TEST_F(AtomicFile, AKillAtAnyStepLeavesBothFilesOldOrBothNewOnceFinished) {
    for (int n = 1; n <= static_cast<int>(std::size(joint_steps)); ++n) {
        const std::string what = "killed at step " + std::to_string(n);
        write_old();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            steps_seen = 0;
            chosen_step = n;
            set_write_fault_hook(die_at_chosen_step);
            (void)save_new();
            ::_exit(1);
        }
        int how = 0;
        ASSERT_EQ(::waitpid(child, &how, 0), child);
        ASSERT_TRUE(WIFEXITED(how) && WEXITSTATUS(how) == 0) << what << ": the child did not stop there";
        ASSERT_TRUE(finish_saving_together(journal, {a, b}).ok()) << what;
        // Once the journal is written whole (a kill leaves what was written
        // to the system) the save is finished; before that it is withdrawn.
        expect_all_or_nothing(what, n >= 6);
        if (n < 6) {
            EXPECT_EQ(slurp(a), "old a") << what;
        }
    }
}

TEST_F(AtomicFile, AJournalThatIsCutShortOrNamesOtherFilesIsWithdrawn) {
    write_old();
    const struct {
        const char* what;
        std::string (*spoil)(const std::string& journal_text);
    } cases[] = {
        {"cut short", [](const std::string& t) { return t.substr(0, t.size() - 3); }},
        {"cut before its end line", [](const std::string& t) { return t.substr(0, t.rfind("end ")); }},
        {"one byte changed", [](const std::string& t) { std::string s = t; s[s.size() / 2] ^= 1; return s; }},
        {"empty", [](const std::string&) { return std::string(); }},
    };
    for (const auto& c : cases) {
        write_old();
        // A committed save, then its first file put back as it was before
        // the renames: both temporary files and the journal are there.
        ASSERT_TRUE(failing_at_step(commit_step, [&] { return save_new(); }).committed);
        fs::rename(a, fs::path(a.string() + ".new"));
        std::ofstream(a, std::ios::trunc) << "old a";
        const std::string text = slurp(journal);
        std::ofstream(journal, std::ios::trunc | std::ios::binary) << c.spoil(text);
        EXPECT_TRUE(finish_saving_together(journal, {a, b}).ok()) << c.what;
        expect_all_or_nothing(c.what, false);
        EXPECT_EQ(slurp(a), "old a") << c.what;
    }
    // A whole journal whose second new copy never reached the disk (a power
    // cut before the folder was flushed): withdrawn while nothing changed.
    write_old();
    ASSERT_TRUE(failing_at_step(commit_step, [&] { return save_new(); }).committed);
    fs::rename(a, fs::path(a.string() + ".new"));
    std::ofstream(a, std::ios::trunc) << "old a";
    fs::remove(fs::path(b.string() + ".new"));
    EXPECT_TRUE(finish_saving_together(journal, {a, b}).ok());
    expect_all_or_nothing("a lost copy", false);
    EXPECT_EQ(slurp(a), "old a");

    // A whole journal for other files does not move these.
    ASSERT_TRUE(failing_at_step(commit_step, [&] { return save_new(); }).committed);
    EXPECT_TRUE(finish_saving_together(journal, {dir / "x.rec", dir / "x.ptr"}).ok());
    EXPECT_FALSE(fs::exists(journal));
}

// The journal as the game wrote it before it named its files relative to its
// folder: each file by its absolute name. Such journals may still be on disk.
std::string absolute_journal(const std::vector<std::pair<fs::path, std::string>>& files) {
    std::string text = "bailgame joint save 1\n" + std::to_string(files.size()) + "\n";
    for (const auto& [path, bytes] : files)
        text += std::to_string(bytes.size()) + " " + std::to_string(journal_checksum(bytes)) + " " +
                std::to_string(path.string().size()) + " " + path.string() + "\n";
    return text + "end " + std::to_string(journal_checksum(text)) + "\n";
}

// A save cut between its two renames is finished wherever its folder has
// gone since: the journal names its files relative to its own folder.
TEST_F(AtomicFile, ASaveCutBetweenItsRenamesIsFinishedAfterItsFolderIsMoved) {
    const fs::path moved = dir.string() + "-moved";
    fs::remove_all(moved);
    const auto cut_between_renames = [&] {
        write_old();
        ASSERT_TRUE(failing_at_step(commit_step, [&] { return save_new(); }).committed);
        ASSERT_EQ(slurp(a), "new a, longer");
        ASSERT_EQ(slurp(b), "old b");
    };
    cut_between_renames();
    const std::string text = slurp(journal);
    EXPECT_NE(text.find(" a.rec\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(dir.string()), std::string::npos) << "no folder in the journal: " << text;

    fs::rename(dir, moved);
    EXPECT_TRUE(finish_saving_together(moved / "a.journal", {moved / "a.rec", moved / "a.ptr"}).ok());
    EXPECT_EQ(slurp(moved / "a.rec"), "new a, longer");
    EXPECT_EQ(slurp(moved / "a.ptr"), "new b");
    EXPECT_EQ(names_in(moved), (std::set<std::string>{"a.rec", "a.ptr"}));
    fs::rename(moved, dir);

    // A journal of the earlier form, naming this database's own files, is
    // still finished; one naming files that are not these is withdrawn.
    for (bool in_place : {true, false}) {
        const std::string what = in_place ? "an absolute journal in place" : "an absolute journal of another folder";
        cut_between_renames();
        const fs::path named = in_place ? dir : moved;
        std::ofstream(journal, std::ios::trunc | std::ios::binary)
            << absolute_journal({{named / "a.rec", "new a, longer"}, {named / "a.ptr", "new b"}});
        EXPECT_TRUE(finish_saving_together(journal, {a, b}).ok()) << what;
        EXPECT_EQ(slurp(b), in_place ? "new b" : "old b") << what;
        EXPECT_EQ(names_in(dir), (std::set<std::string>{"a.rec", "a.ptr"})) << what << ": leftovers";
    }
}

TEST_F(AtomicFile, ALeftOverTemporaryFileIsRemovedAndNeverPilesUp) {
    write_old();
    std::ofstream(dir / "a.rec.new") << "half a";
    std::ofstream(dir / "a.ptr.new") << "half";
    EXPECT_TRUE(finish_saving_together(journal, {a, b}).ok());
    expect_all_or_nothing("leftovers without a journal", false);
    // With nothing left over, finishing touches nothing.
    EXPECT_TRUE(finish_saving_together(journal, {a, b}).ok());
    expect_all_or_nothing("nothing to finish", false);
}

TEST_F(AtomicFile, ASavedFileKeepsItsPermissionsAndALinkStaysALink) {
    fs::create_directories(dir / "elsewhere");
    const fs::path real_a = dir / "elsewhere" / "real.rec";
    std::ofstream(real_a) << "old a";
    ::chmod(real_a.c_str(), 0640);
    fs::create_symlink(fs::path("elsewhere") / "real.rec", a);  // a relative link
    std::ofstream(b) << "old b";
    ::chmod(b.c_str(), 0604);

    ASSERT_TRUE(save_new().outcome.ok());
    EXPECT_TRUE(fs::is_symlink(a));
    EXPECT_EQ(slurp(real_a), "new a, longer");
    EXPECT_EQ(fs::status(real_a).permissions(), fs::perms(0640));
    EXPECT_EQ(fs::status(b).permissions(), fs::perms(0604));
    EXPECT_EQ(names_in(dir / "elsewhere"), std::set<std::string>{"real.rec"});

    ASSERT_TRUE(save_file_atomically(a, "single").ok());
    EXPECT_TRUE(fs::is_symlink(a));
    EXPECT_EQ(slurp(real_a), "single");
    EXPECT_EQ(fs::status(real_a).permissions(), fs::perms(0640));
}

}  // namespace
}  // namespace bail
