/*
 * Checks how a font search over a list of folders chooses its files and what its error says.
 * TempDir builds a throwaway folder tree with made-up fonts; the last test searches the machine's
 * own folders and so needs DejaVu Sans installed.
 */
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/FontNotFoundError.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {
struct TempDir {
    fs::path path;
    TempDir()
    {
        path = fs::temp_directory_path() /
               ("fontlocator-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder name is built from the seed and the test name, so a run that was cut short
        // can have left the same folder behind; its files would change which font is found.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    void Touch(const fs::path& relative) const
    {
        fs::create_directories((path / relative).parent_path());
        std::ofstream(path / relative) << "not really a font";
    }
};
} // namespace

TEST(FontLocator, MissingFontNamesThePlacesTriedAndThePackage)
{
    TempDir dir;
    std::vector<fs::path> dirs{dir.path / "a", dir.path / "b"};
    try {
        FontLocator::Find(dirs, false);
        FAIL() << "expected FontNotFoundError";
    } catch (const FontNotFoundError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("DejaVuSans.ttf"), std::string::npos) << what;
        EXPECT_NE(what.find((dir.path / "a").string()), std::string::npos) << what;
        EXPECT_NE(what.find((dir.path / "b").string()), std::string::npos) << what;
        EXPECT_NE(what.find("fonts-dejavu-core"), std::string::npos) << what;
    }
}

TEST(FontLocator, TakesTheFirstFolderWithTheFontAndItsBoldFace)
{
    TempDir dir;
    dir.Touch("second/DejaVuSans.ttf");
    dir.Touch("third/DejaVuSans.ttf");
    dir.Touch("third/DejaVuSans-Bold.ttf");
    // The first folder does not exist and is passed over. The second wins with the regular face
    // alone, and the bold face in the third is not mixed in.
    FontFiles found = FontLocator::Find({dir.path / "first", dir.path / "second", dir.path / "third"}, false);
    EXPECT_EQ(found.regular, dir.path / "second" / "DejaVuSans.ttf");
    EXPECT_TRUE(found.bold.empty()); // bold is then drawn from the regular face

    found = FontLocator::Find({dir.path / "third"}, false);
    EXPECT_EQ(found.bold, dir.path / "third" / "DejaVuSans-Bold.ttf");
}

TEST(FontLocator, FindsTheSystemFont)
{
    FontFiles found = FontLocator::Find(FontLocator::DefaultDirectories(), true);
    EXPECT_EQ(found.regular.filename(), "DejaVuSans.ttf");
    EXPECT_TRUE(fs::is_regular_file(found.regular));
}
