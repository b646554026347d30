/*
 * Checks how the cloud folder is picked from a flag, an environment variable, a choice kept by an
 * earlier run and a default under the data folder. Named merges flag and variable into one
 * optional name, and Choose applies it and updates the store for the next run. Each table row
 * seeds a store, makes one choice and compares both the folder and the stored result.
 */
#include "platform/local/CloudFolderChoice.h"

#include "platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {
struct ChoiceCase {
    const char* name;
    std::optional<std::string> stored;      // the choice an earlier run kept
    std::optional<std::string> flag;        // --cloud-dir
    const char* environment;                // BLOCKMERGE_CLOUD_DIR
    std::string folder;                     // the folder this run uses
    std::optional<std::string> storedAfter; // the choice kept for the next run
};

// Null and empty differ: null means nothing was named, so a stored choice holds, while an empty
// name erases it and brings back /data/cloud. "/mnt/new/../sync" is stored in its resolved form,
// "/mnt/sync".
const ChoiceCase kCases[] = {
    {"DefaultWhenNothingIsNamed", std::nullopt, std::nullopt, nullptr, "/data/cloud", std::nullopt},
    {"TheFlagIsKept", std::nullopt, "/mnt/sync", nullptr, "/mnt/sync", "/mnt/sync"},
    {"TheVariableIsKept", std::nullopt, std::nullopt, "/mnt/share/", "/mnt/share/", "/mnt/share/"},
    {"TheFlagWinsOverTheVariable", std::nullopt, "/a", "/b", "/a", "/a"},
    {"AStoredChoiceHolds", "/mnt/sync", std::nullopt, nullptr, "/mnt/sync", "/mnt/sync"},
    {"ANewNameReplacesIt", "/mnt/old", "/mnt/new/../sync", nullptr, "/mnt/sync", "/mnt/sync"},
    {"AnEmptyNameGoesBackToTheDefault", "/mnt/sync", "", nullptr, "/data/cloud", std::nullopt},
    {"AnEmptyVariableToo", "/mnt/sync", std::nullopt, "", "/data/cloud", std::nullopt},
};

class CloudFolderChoiceCases : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(CloudFolderChoiceCases, PicksTheFolderAndKeepsTheChoiceBesideTheRecord)
{
    const ChoiceCase& c = GetParam();
    MemoryPreferenceStore store;
    store.SetString("USER", "{}");
    if (c.stored) store.SetString(CloudFolderChoice::kStoreKey, *c.stored);

    const CloudFolderChoice choice =
        CloudFolderChoice::Choose("/data", CloudFolderChoice::Named(c.flag, c.environment), store);

    EXPECT_EQ(choice.folder, c.folder);
    EXPECT_EQ(choice.isDefault, c.folder == "/data/cloud");
    EXPECT_EQ(store.GetString(CloudFolderChoice::kStoreKey), c.storedAfter);
    EXPECT_EQ(store.GetString("USER"), "{}") << "the record itself is not touched";
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CloudFolderChoiceCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CloudFolderChoice, ARelativeNameIsTakenFromTheCurrentFolder)
{
    MemoryPreferenceStore store;
    const CloudFolderChoice choice = CloudFolderChoice::Choose("/data", std::string("sync/bm"), store);
    EXPECT_TRUE(choice.folder.is_absolute()) << choice.folder;
    // Run from /work, the name must become /work/sync/bm.
    EXPECT_EQ(choice.folder, (std::filesystem::current_path() / "sync/bm").lexically_normal());
}
} // namespace
