/*
 * Checks the local games services, which keep saved games as files in a cloud folder and also
 * answer sign-in, achievements and scores. A request is queued with a callback, and its answer
 * arrives only when Poll runs. The calls have an order: InitializeInstance, Activate, Authenticate
 * and Poll, and then a saved game must be opened before it is read or committed. SignedInProfile
 * goes through the sign-in and turns each saved-game request into a plain call by polling right
 * after it. Tests then look into the folder too, since a refusal must not disturb the files there.
 */
#include "platform/local/LocalGamesServicesSdk.h"
#include "platform/Log.h"
#include "platform/local/SavedGameName.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {
// A desktop profile signed in with saved games switched on, its answers collected by Poll().
class SignedInProfile {
public:
    // Authenticate throws before Activate, and the sign-in counts only once Poll has delivered it,
    // so the Poll here is what makes the profile ready for requests.
    explicit SignedInProfile(const std::filesystem::path& cloud) : sdk(cloud)
    {
        sdk.InitializeInstance({true});
        sdk.Activate();
        sdk.Authenticate([](bool) {});
        sdk.Poll();
    }

    SavedGameRequestStatus Open(const std::string& name, SavedGameMetadata* game = nullptr)
    {
        // TimeoutError marks a missing answer: if Poll ran no callback, the caller would get this
        // status and fail its comparison. The callback writes into locals of this call, so it must
        // have run before Open returns; Commit and Read depend on the same thing.
        SavedGameRequestStatus status = SavedGameRequestStatus::TimeoutError;
        sdk.OpenWithAutomaticConflictResolution(name, DataSource::ReadCacheOrNetwork,
                                                ConflictResolutionStrategy::UseMostRecentlySaved,
                                                [&](SavedGameRequestStatus s, const SavedGameMetadata& g) {
                                                    status = s;
                                                    if (game) *game = g;
                                                });
        sdk.Poll();
        return status;
    }
    // Without a description the saved game keeps the one it has. The metadata in the answer is
    // dropped, so the caller's game stays as Open filled it.
    SavedGameRequestStatus Commit(const SavedGameMetadata& game, const std::string& bytes,
                                  std::optional<std::string> description)
    {
        SavedGameRequestStatus status = SavedGameRequestStatus::TimeoutError;
        sdk.CommitUpdate(game, {description}, std::vector<uint8_t>(bytes.begin(), bytes.end()),
                         [&](SavedGameRequestStatus s, const SavedGameMetadata&) { status = s; });
        sdk.Poll();
        return status;
    }
    std::string Read(const SavedGameMetadata& game, SavedGameRequestStatus* status = nullptr)
    {
        // Not an empty string, because a new saved game is read as empty and a missing answer has
        // to look different.
        std::string text = "(no answer)";
        sdk.ReadBinaryData(game, [&](SavedGameRequestStatus s, const std::vector<uint8_t>& bytes) {
            if (status) *status = s;
            text.assign(bytes.begin(), bytes.end());
        });
        sdk.Poll();
        return text;
    }

    LocalGamesServicesSdk sdk;
};

// Temporary files a write left in the folder.
std::vector<std::string> TemporaryFiles(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    // Looks at the last extension only and does not descend into folders: "Slot.save.tmp" counts,
    // a folder named "Slot.save" does not.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".tmp") names.push_back(entry.path().filename().string());
    return names;
}

// A missing file reads as empty text, the same as an empty one.
std::string FileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

TEST(LocalGamesServices, SignInAnswersOnlyOnTheMainLoopAndNeedsAnActivatedPlatform)
{
    TempFolder folder;
    LocalGamesServicesSdk sdk(folder / "cloud");
    EXPECT_THROW(sdk.Authenticate([](bool) {}), std::logic_error);

    sdk.InitializeInstance({true});
    sdk.Activate();
    // Empty until an answer arrives, so "no answer yet" and "refused" stay distinct: the request
    // must be unanswered before Poll and answered true after it.
    std::optional<bool> answer;
    sdk.Authenticate([&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer);
    EXPECT_FALSE(sdk.IsAuthenticated());
    sdk.Poll();
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(sdk.IsAuthenticated());
    sdk.SignOut();
    EXPECT_FALSE(sdk.IsAuthenticated());
}

TEST(LocalGamesServices, ASavedGameKeepsItsBytesAndDescriptionAcrossRuns)
{
    TempFolder folder;
    {
        SignedInProfile profile(folder / "cloud");
        SavedGameMetadata game;
        ASSERT_EQ(profile.Open("Slot_1", &game), SavedGameRequestStatus::Success);
        EXPECT_TRUE(game.isOpen);
        EXPECT_EQ(profile.Read(game), ""); // a new saved game has no bytes
        ASSERT_EQ(profile.Commit(game, "{\"userName\":\"A\"}", "Last save : then"), SavedGameRequestStatus::Success);
        // The second commit passes no description, so the bytes must change to B while "Last save
        // : then" stays. Both commits use the game from a single Open.
        ASSERT_EQ(profile.Commit(game, "{\"userName\":\"B\"}", std::nullopt), SavedGameRequestStatus::Success);
    }
    SignedInProfile later(folder / "cloud");
    SavedGameMetadata game;
    ASSERT_EQ(later.Open("Slot_1", &game), SavedGameRequestStatus::Success);
    EXPECT_EQ(game.description, "Last save : then"); // a commit without a description keeps the old one
    SavedGameRequestStatus status{};
    EXPECT_EQ(later.Read(game, &status), "{\"userName\":\"B\"}");
    EXPECT_EQ(status, SavedGameRequestStatus::Success);
    EXPECT_EQ(FileText(folder / "cloud" / "Slot_1.save"), "{\"userName\":\"B\"}");
    EXPECT_TRUE(TemporaryFiles(folder / "cloud").empty());
}

TEST(LocalGamesServices, AWriteNeverFollowsALinkAtItsTemporaryName)
{
    TempFolder folder;
    SignedInProfile profile(folder / "cloud");
    SavedGameMetadata game;
    ASSERT_EQ(profile.Open("Slot", &game), SavedGameRequestStatus::Success);
    const auto outside = folder / "outside.txt";
    std::ofstream(outside) << "keep me";
    // The link takes the obvious temporary name. A write that opened it would follow it and
    // overwrite outside.txt, and one that renamed it into place would turn the save into a link,
    // so the checks below cover the target, the save and the link itself.
    std::filesystem::create_symlink(outside, folder / "cloud" / "Slot.save.tmp");

    ASSERT_EQ(profile.Commit(game, "{\"userName\":\"A\"}", std::nullopt), SavedGameRequestStatus::Success);

    EXPECT_EQ(FileText(outside), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "cloud" / "Slot.save"));
    EXPECT_EQ(FileText(folder / "cloud" / "Slot.save"), "{\"userName\":\"A\"}");
    // The link is not the game's to remove; the write's own temporary is gone.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "cloud" / "Slot.save.tmp"));
    EXPECT_EQ(TemporaryFiles(folder / "cloud"), std::vector<std::string>{"Slot.save.tmp"});
}

TEST(LocalGamesServices, ADirectoryWhereTheSavedGameShouldBeIsAFailureWithItsPath)
{
    TempFolder folder;
    LogCapture log;
    SignedInProfile profile(folder / "cloud");
    SavedGameMetadata game;
    ASSERT_EQ(profile.Open("Slot", &game), SavedGameRequestStatus::Success);
    // Made after Open, so that the failure arises in the read and the write and not while opening.
    std::filesystem::create_directories(folder / "cloud" / "Slot.save");

    SavedGameRequestStatus status{};
    EXPECT_NO_THROW(profile.Read(game, &status));
    EXPECT_EQ(status, SavedGameRequestStatus::InternalError);
    const std::string path = (folder / "cloud" / "Slot.save").string();
    EXPECT_EQ(log.Count(LogLevel::Error, "Cannot read the saved game " + path + ": it is a directory"), 1);

    // A write cannot replace it either; its temporary file does not stay behind.
    EXPECT_EQ(profile.Commit(game, "x", std::nullopt), SavedGameRequestStatus::InternalError);
    // A file cannot be renamed over a folder, so the write fails only after its bytes are in a
    // temporary file, and that file has to be removed on the failing path too.
    EXPECT_TRUE(TemporaryFiles(folder / "cloud").empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "Cannot write the saved game " + path), 1);
}

// Three refusals with three statuses: saved games switched off give InternalError, a signed-out
// player AuthenticationError, and a game that was not opened BadInputError.
TEST(LocalGamesServices, RequestsFailWithThePlatformsStatusWhenTheyCannotBeServed)
{
    TempFolder folder;
    LocalGamesServicesSdk sdk(folder / "cloud");
    sdk.InitializeInstance({false}); // saved games not enabled
    sdk.Activate();
    sdk.Authenticate([](bool) {});
    sdk.Poll();
    SavedGameRequestStatus status{};
    sdk.OpenWithAutomaticConflictResolution("Slot", DataSource::ReadNetworkOnly,
                                            ConflictResolutionStrategy::UseLongestPlaytime,
                                            [&](SavedGameRequestStatus s, const SavedGameMetadata&) { status = s; });
    sdk.Poll();
    EXPECT_EQ(status, SavedGameRequestStatus::InternalError);

    SignedInProfile profile(folder / "cloud");
    profile.sdk.SignOut();
    EXPECT_EQ(profile.Open("Slot"), SavedGameRequestStatus::AuthenticationError);

    SignedInProfile other(folder / "cloud");
    SavedGameMetadata closed{"Slot", "", false};
    EXPECT_EQ(other.Commit(closed, "x", std::nullopt), SavedGameRequestStatus::BadInputError);
    SavedGameRequestStatus read{};
    other.Read(closed, &read);
    EXPECT_EQ(read, SavedGameRequestStatus::BadInputError);
}

TEST(LocalGamesServices, ANameThatCouldLeaveTheCloudFolderIsRefusedBeforeAnyFileIsTouched)
{
    // The length limit is tried on both sides: kMaxLength characters pass and one more fails. The
    // name with a zero byte is given its length of 8, since the literal alone would end at "nul"
    // and lose the byte under test.
    const std::pair<std::string, bool> names[] = {
        {"BlockMergeSave", true},
        {"save-1.v2_final~", true},
        {std::string(SavedGameName::kMaxLength, 'a'), true},
        {"", false},
        {std::string(SavedGameName::kMaxLength + 1, 'a'), false},
        {"..", false},
        {".", false},
        {".hidden", false},
        {"../escaped", false},
        {"a/b", false},
        {"a\\b", false},
        {"/etc/passwd", false},
        {"with space", false},
        {std::string("nul\0byte", 8), false},
        {"caf\xC3\xA9", false},
    };
    TempFolder folder;
    LogCapture log;
    // The cloud folder lies one level down, so that "../escaped" would land in inner, where the
    // walk at the end still finds it.
    SignedInProfile profile(folder / "inner" / "cloud");
    for (const auto& [name, valid] : names) {
        EXPECT_EQ(SavedGameName::IsValid(name), valid) << name;
        SavedGameMetadata game;
        const auto status = profile.Open(name, &game);
        EXPECT_EQ(status == SavedGameRequestStatus::Success, valid) << name;
        if (!valid) {
            EXPECT_EQ(status, SavedGameRequestStatus::BadInputError) << name;
            EXPECT_TRUE(log.Contains("The saved-game name \"" + name + "\" is refused")) << name;
            // Even a forged open game of that name is not written.
            EXPECT_EQ(profile.Commit({name, "", true}, "x", "d"), SavedGameRequestStatus::BadInputError) << name;
        }
    }
    // Nothing was written beside the cloud folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        if (entry.is_regular_file()) {
            EXPECT_EQ(entry.path().parent_path(), folder / "inner" / "cloud") << entry.path();
        }
}

TEST(LocalGamesServices, AchievementsAndScoresNeedASignedInPlayer)
{
    TempFolder folder;
    SignedInProfile profile(folder / "cloud");
    std::vector<bool> answers;
    profile.sdk.IncrementAchievement("first", 2, [&](bool ok) { answers.push_back(ok); });
    profile.sdk.ReportScore(10, "spawner", "t", [&](bool ok) { answers.push_back(ok); });
    profile.sdk.ReportScore(7, "spawner", "t", [&](bool ok) { answers.push_back(ok); });
    LeaderboardScoreData data;
    profile.sdk.LoadScores("spawner", LeaderboardStart::PlayerCentered, 10, LeaderboardCollection::Public,
                           LeaderboardTimeSpan::AllTime, [&](const LeaderboardScoreData& d) { data = d; });
    // One Poll answers everything queued so far, and LoadScores, asked last, already sees both
    // reports. The 7 is answered with true, but the board keeps the 10.
    profile.sdk.Poll();
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(profile.sdk.AchievementSteps("first"), 2);
    ASSERT_TRUE(data.valid);
    ASSERT_EQ(data.scores.size(), 1u);
    EXPECT_EQ(data.scores[0].value, 10); // the best score stays

    profile.sdk.SignOut();
    profile.sdk.IncrementAchievement("first", 1, [&](bool ok) { answers.push_back(ok); });
    profile.sdk.Poll();
    // Three true answers are already in the list, so a missing answer would leave back() true and
    // fail here as well.
    EXPECT_FALSE(answers.back());
    EXPECT_EQ(profile.sdk.AchievementSteps("first"), 2);
}

TEST(LocalGamesServices, AFileOverTheSizeLimitIsRefusedKeptAndLogged)
{
    TempFolder folder;
    LogCapture log;
    SignedInProfile profile(folder / "cloud");
    SavedGameMetadata game;
    ASSERT_EQ(profile.Open("Slot", &game), SavedGameRequestStatus::Success);
    const auto file = folder / "cloud" / "Slot.save";
    {
        std::ofstream(file) << "{}";
    }
    // One byte over the limit must be refused, and further down exactly the limit must be read,
    // which pins the comparison.
    std::filesystem::resize_file(file, LocalGamesServicesSdk::kMaxSaveBytes + 1); // sparse: no disk used

    SavedGameRequestStatus status{};
    EXPECT_EQ(profile.Read(game, &status), "");
    EXPECT_EQ(status, SavedGameRequestStatus::InternalError);
    EXPECT_TRUE(log.Contains("is larger than")) << "the refusal names the limit";
    EXPECT_EQ(std::filesystem::file_size(file), LocalGamesServicesSdk::kMaxSaveBytes + 1) << "the file is kept";

    // At the limit it is still read; an oversized description is not taken for one.
    std::filesystem::resize_file(file, LocalGamesServicesSdk::kMaxSaveBytes);
    EXPECT_EQ(profile.Read(game, &status).size(), LocalGamesServicesSdk::kMaxSaveBytes);
    EXPECT_EQ(status, SavedGameRequestStatus::Success);
    {
        // An oversized description must not cost the player the save: the game still opens, only
        // with an empty description.
        std::ofstream(folder / "cloud" / "Slot.description")
            << std::string(LocalGamesServicesSdk::kMaxDescriptionBytes + 1, 'd');
    }
    ASSERT_EQ(profile.Open("Slot", &game), SavedGameRequestStatus::Success);
    EXPECT_TRUE(game.description.empty());
}

TEST(LocalGamesServices, ConflictCopiesASyncToolLeftAreReadWithTheirDescriptionsAndNeverRemoved)
{
    const std::pair<std::string, bool> names[] = {
        {"Slot.sync-conflict-20300101-090000-ABCDEFG.save", true}, // Syncthing
        {"Slot (conflicted copy 2030-01-01 090000).save", true},   // Nextcloud
        {"Slot (laptop's conflicted copy 2030-01-01).save", true}, // Dropbox
        {"Slot_conflict-20300101-090000.save", true},              // ownCloud
        {"Slot.save", false},
        {"Slot.save.tmp", false},
        {"Slot (1).save", false},
        {"Other.sync-conflict-20300101-090000-ABCDEFG.save", false},
        {"Slot.sync-conflict-20300101-090000-ABCDEFG.description", false},
    };
    TempFolder folder;
    const auto cloud = folder / "cloud";
    SignedInProfile profile(cloud);
    SavedGameMetadata game;
    ASSERT_EQ(profile.Open("Slot", &game), SavedGameRequestStatus::Success);
    // Each file holds its own name as its text, so a copy's bytes show which file they were read
    // from, and a later change to a file is noticed.
    for (const auto& [name, conflict] : names) {
        EXPECT_EQ(LocalGamesServicesSdk::IsConflictCopy("Slot", name), conflict) << name;
        std::ofstream(cloud / name) << name;
    }
    std::ofstream(cloud / "Slot (conflicted copy 2030-01-01 090000).description") << "Last save : x on laptop";

    std::vector<SavedGameConflict> copies;
    profile.sdk.ReadConflictCopies(game, [&](const std::vector<SavedGameConflict>& c) { copies = c; });
    EXPECT_TRUE(copies.empty()) << "answered on the main loop only";
    profile.sdk.Poll();
    ASSERT_EQ(copies.size(), 4u);
    for (const SavedGameConflict& copy : copies) {
        EXPECT_EQ(std::string(copy.bytes.begin(), copy.bytes.end()), copy.name + ".save");
        // A sync tool renames the description with its saved game, when both were in conflict.
        std::string description;
        // Two of the four copies have a description with the same stem beside them; the other two
        // must come back with an empty one.
        if (copy.name == "Slot (conflicted copy 2030-01-01 090000)") description = "Last save : x on laptop";
        if (copy.name == "Slot.sync-conflict-20300101-090000-ABCDEFG") description = copy.name + ".description";
        EXPECT_EQ(copy.description, description) << copy.name;
    }
    EXPECT_LT(copies.front().name, copies.back().name) << "in one order on every device";

    // Committing the saved game leaves every other file as it was, the sync tool's too.
    ASSERT_EQ(profile.Commit(game, "{}", "Last save : y"), SavedGameRequestStatus::Success);
    for (const auto& [name, conflict] : names) {
        // Slot.save is the one file the commit may change; "Slot.save.tmp" has to stay too, though
        // it looks like a leftover of a write.
        if (name != "Slot.save") {
            EXPECT_EQ(FileText(cloud / name), name);
        }
    }
}

TEST(LocalGamesServices, ANamedFolderThatIsMissingIsNeverMadeAndIsReadOnceItIsBack)
{
    TempFolder folder;
    LogCapture log;
    const auto share = folder / "share";
    // The last argument, false, is what forbids making the folder; the profiles built from a path
    // alone get theirs made for them.
    LocalGamesServicesSdk sdk(share, "Local Player", false);
    sdk.InitializeInstance({true});
    sdk.Activate();
    sdk.Authenticate([](bool) {});
    sdk.Poll();
    // Used twice on one signed-in sdk, so the second call shows that the folder is looked for
    // again and not remembered as missing.
    const auto open = [&] {
        SavedGameRequestStatus status = SavedGameRequestStatus::TimeoutError;
        sdk.OpenWithAutomaticConflictResolution(
            "Slot", DataSource::ReadCacheOrNetwork, ConflictResolutionStrategy::UseMostRecentlySaved,
            [&](SavedGameRequestStatus s, const SavedGameMetadata&) { status = s; });
        sdk.Poll();
        return status;
    };

    EXPECT_EQ(open(), SavedGameRequestStatus::InternalError);
    EXPECT_FALSE(std::filesystem::exists(share)) << "an unmounted share's mount point is not written";
    EXPECT_TRUE(log.Contains("The cloud folder " + share.string() + " is not there"));

    std::filesystem::create_directories(share);
    {
        std::ofstream(share / "Slot.save") << "{\"userName\":\"A\"}";
    }
    EXPECT_EQ(open(), SavedGameRequestStatus::Success);
}
