/*
 * Tests that ScopedTempDir makes a fresh, empty folder directly under the system temporary folder
 * with the labelled name, and removes it with nested contents when the owner goes. Two owners with
 * one label get different folders, and a folder that already exists is skipped and left in place.
 */
#include "base/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace velunia {
namespace {

namespace fs = std::filesystem;

TEST(ScopedTempDir, FreshFolderRemovedWithItsContents) {
    fs::path kept;
    {
        ScopedTempDir dir("base-temp");
        ASSERT_TRUE(dir.ok());
        kept = dir.path();
        EXPECT_TRUE(fs::is_directory(kept));
        EXPECT_TRUE(fs::is_empty(kept));
        EXPECT_EQ(kept.parent_path(), fs::temp_directory_path());
        // rfind starting at position 0 matches only at the start, so the folder name must begin
        // with the labelled stem.
        EXPECT_EQ(kept.filename().string().rfind("velunia-base-temp-", 0), 0u) << kept;
        fs::create_directories(kept / "sub");
        std::ofstream(dir.File("sub/f.txt")) << "x";
        std::ofstream(dir.File("g.txt")) << "y";
    }
    EXPECT_FALSE(fs::exists(kept));
}

TEST(ScopedTempDir, NeverSharesAFolderThatExists) {
    ScopedTempDir first("base-temp");
    ScopedTempDir second("base-temp");
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_NE(first.path(), second.path());
    // A folder that was there already (a crashed run's) is skipped, not reused
    // or removed.
    const fs::path next = first.path().parent_path() / "velunia-base-leftover-1";
    // create_directory returns false when the folder already exists; such a folder is left alone,
    // and it is removed afterwards only when this test made it.
    const bool made = fs::create_directory(next); // false: another run's, left alone
    {
        ScopedTempDir third("base-leftover");
        EXPECT_NE(third.path(), next);
    }
    EXPECT_TRUE(fs::exists(next));
    if (made) fs::remove(next);
}

} // namespace
} // namespace velunia
