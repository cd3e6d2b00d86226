#include "core/util/atomic_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace bail {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("bail-atomic-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        set_write_fault_hook(nullptr);
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(AtomicFile, ReplacesTheFileAndLeavesNoTemporary) {
    auto target = dir / "a.rec";
    std::ofstream(target) << "old";
    ASSERT_TRUE(save_file_atomically(target, "new contents").ok());
    EXPECT_EQ(slurp(target), "new contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

int writes_before_fault = 0;
status fail_on_second_write(const fs::path&) {
    if (writes_before_fault-- > 0) return {};
    return error{"disk full"};
}

TEST_F(AtomicFile, AFailedWriteLeavesEveryTargetUnchanged) {
    auto a = dir / "a.rec", b = dir / "b.ptr";
    std::ofstream(a) << "old a";
    std::ofstream(b) << "old b";
    writes_before_fault = 1;
    set_write_fault_hook(fail_on_second_write);
    status s = save_files_atomically({{a, "new a"}, {b, "new b"}});
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(s.message(), "disk full");
    EXPECT_EQ(slurp(a), "old a");
    EXPECT_EQ(slurp(b), "old b");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(AtomicFile, AMissingFolderIsAnError) {
    EXPECT_FALSE(save_file_atomically(dir / "no-such-folder" / "x", "x").ok());
}

}  // namespace
}  // namespace bail
