/*
 * Checks how the program's data folder is found, using a throwaway directory tree in place of a
 * real installation. Each case creates folders under the temporary root, calls
 * AssetsFolder::Locate with an optional flag value and an executable path, and compares the folder
 * returned or the error thrown. In the priority case, candidates appear from lowest to highest
 * rank, so each new one has to displace the last.
 */
#include "platform/AssetsFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
namespace fs = std::filesystem;

// An installed tree: <root>/bin/blockmerge, and data folders wherever a case puts them.
class AssetsFolderTest : public ::testing::Test {
protected:
    // The marker file is what makes a folder count as data; a bare directory is refused.
    fs::path Data(const fs::path& folder)
    {
        fs::create_directories(folder);
        std::ofstream(folder / AssetsFolder::kMarkerFile) << "{}";
        return folder;
    }
    fs::path Executable() const { return root.Path() / "bin" / "blockmerge"; }

    TempFolder root;
};
} // namespace

TEST_F(AssetsFolderTest, TakesTheFlagThenBesideTheProgramThenTheInstalledShareFolder)
{
    const fs::path installed = Data(root.Path() / "share" / "blockmerge" / "data");
    EXPECT_EQ(AssetsFolder::Locate(std::nullopt, Executable()), installed);

    const fs::path beside = Data(root.Path() / "bin" / "data");
    EXPECT_EQ(AssetsFolder::Locate(std::nullopt, Executable()), beside);

    const fs::path given = Data(root.Path() / "elsewhere");
    EXPECT_EQ(AssetsFolder::Locate(given.string(), Executable()), given);
}

TEST_F(AssetsFolderTest, RefusesAFolderWithoutTheGamesDataAndSaysWhereItLooked)
{
    fs::create_directories(root.Path() / "bin" / "data"); // empty: not the game's
    // A valid folder that no flag points to, so the search must not come up with it.
    Data(root.Path() / "flagged");
    try {
        AssetsFolder::Locate(std::nullopt, Executable());
        FAIL() << "found data where there is none";
    } catch (const AssetsFolderError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find((root.Path() / "bin" / "data").string()), std::string::npos) << message;
        EXPECT_NE(message.find("share/blockmerge/data"), std::string::npos) << message;
        EXPECT_NE(message.find("--assets"), std::string::npos) << message;
    }
    // A flag that names no data is an error, not a reason to look elsewhere.
    Data(root.Path() / "bin" / "data");
    EXPECT_THROW(AssetsFolder::Locate((root.Path() / "missing").string(), Executable()), AssetsFolderError);
}
