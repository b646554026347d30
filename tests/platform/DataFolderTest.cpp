/*
 * Checks the two steps that settle where data is kept: Resolve picks a path from the flag, the XDG
 * value and the home folder, and Prepare creates that folder and makes sure it can be used.
 * Resolve takes its inputs as arguments, so no environment variable has to be changed. Prepare
 * works on real directories inside a temporary folder.
 */
#include "platform/DataFolder.h"

#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
TEST(DataFolderTest, ResolvesFlagThenXdgThenHome)
{
    // The flag is taken as given, even when relative, while the other two sources get a suffix. An
    // xdg value that is null, empty or relative is passed over in favour of home.
    const struct {
        std::optional<std::string> flag;
        const char* xdg;
        const char* home;
        fs::path expected;
    } cases[] = {
        {"saves", "/xdg", "/home/p", "saves"},
        {"/abs/dir", nullptr, nullptr, "/abs/dir"},
        {std::nullopt, "/xdg", "/home/p", "/xdg/blockmerge"},
        {std::nullopt, "", "/home/p", "/home/p/.local/share/blockmerge"},
        {std::nullopt, nullptr, "/home/p", "/home/p/.local/share/blockmerge"},
        {std::nullopt, "relative/xdg", "/home/p", "/home/p/.local/share/blockmerge"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataFolder::Resolve(c.flag, c.xdg, c.home), c.expected)
            << (c.flag ? *c.flag : "-") << " " << (c.xdg ? c.xdg : "-");
}

TEST(DataFolderTest, RefusesWhenNothingNamesAFolder)
{
    // An empty flag does not count as an absent one: it is an error even though both fallbacks are
    // usable.
    EXPECT_THROW(DataFolder::Resolve(std::string(), "/xdg", "/home/p"), DataFolderError);
    try {
        DataFolder::Resolve(std::nullopt, nullptr, "");
        ADD_FAILURE() << "resolved without any folder";
    } catch (const DataFolderError& e) {
        EXPECT_NE(std::string(e.what()).find("--data-dir"), std::string::npos) << e.what();
    }
}

TEST(DataFolderTest, PrepareCreatesNestedFoldersAndLeavesNothingBehind)
{
    TempFolder temp;
    const fs::path wanted = temp / "a/b/blockmerge";

    const fs::path prepared = DataFolder::Prepare(wanted);

    EXPECT_TRUE(prepared.is_absolute());
    EXPECT_TRUE(fs::is_directory(wanted));
    EXPECT_TRUE(fs::is_empty(wanted));
    EXPECT_EQ(DataFolder::Prepare(wanted), prepared); // an existing folder is fine
}

TEST(DataFolderTest, PrepareExplainsWhyAFolderCannotBeUsed)
{
    TempFolder temp;
    std::ofstream(temp / "file") << "x";
    // The second path goes through a regular file, so no directory can be created there.
    const struct {
        fs::path folder;
        const char* expected;
    } cases[] = {
        {temp / "file", "is not a folder"},
        {temp / "file" / "below", "cannot create data folder"},
    };
    for (const auto& c : cases) {
        try {
            DataFolder::Prepare(c.folder);
            ADD_FAILURE() << "prepared " << c.folder;
        } catch (const DataFolderError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.folder.string()), std::string::npos) << e.what();
        }
    }
}

TEST(DataFolderTest, PrepareRefusesAReadOnlyFolder)
{
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    TempFolder temp;
    fs::create_directory(temp / "locked");
    fs::permissions(temp / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(DataFolder::Prepare(temp / "locked"), DataFolderError);
    // EXPECT_THROW does not end the test, so the permissions are restored even when it fails.
    fs::permissions(temp / "locked", fs::perms::owner_all);
}
} // namespace
