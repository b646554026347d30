/*
 * Follows a player record out of the game as a file and back in. The record's text goes through
 * WriteExport into a folder; ReadFile or CheckText turns a text into a Checked, which holds the
 * record, its text, a summary and the repairs made, or else an error with a key for the panel.
 * StoreImport accepts a good Checked and writes it to a preference store, moving the record it
 * replaces to a backup key. The tests use temporary folders and memory stores, so no running game
 * or record holder is needed.
 */
#include "core/SaveTransfer.h"
#include "core/FixedLocalTime.h"
#include "core/LateGameUser.h"
#include "core/RuntimeDB.h"
#include "core/UserJson.h"
#include "platform/PreferenceStore.h"
#include "support/TempFolder.h"
#include "support/TestAssets.h"
#include "ui/LocalizationTableReader.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
std::string Saved(const User& user)
{
    return UserJson::Write(user);
}

// Binary mode keeps the bytes as given, without newline translation. The stream is a temporary
// that closes at the end of the statement, so the file is complete when the function returns.
void WriteFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// The smallest record that an import accepts. Without both flags CheckText refuses the text
// because of the tutorial, and a test about another rule would fail for the wrong reason.
User Finished()
{
    User user;
    user.userProgress.TutorialProgress.mainTutorialComplete = true;
    user.userProgress.TutorialProgress.newTutorialComplete = true;
    return user;
}

// Fresh records are made at a fixed time, never the wall clock's.
class SaveTransferTest : public ::testing::Test {
    // Not used by name. Its lifetime is what counts: it is constructed before the test body and
    // destroyed after it.
    FixedLocalTime clock_;
};
} // namespace

TEST_F(SaveTransferTest, AnExportReadsBackAsExactlyTheSameRecord)
{
    TempFolder folder;
    const User user = LateGameUser();
    const auto file = SaveTransfer::WriteExport(Saved(user), folder / "exports", "late.json");
    // The exports folder does not exist beforehand, so the export has to create it as well as
    // return the full path.
    EXPECT_EQ(file, folder / "exports" / "late.json");

    const SaveTransfer::Checked checked = SaveTransfer::ReadFile(file);
    ASSERT_TRUE(checked.ok()) << checked.error;
    EXPECT_EQ(checked.user, user);
    EXPECT_EQ(checked.text, Saved(user));
    // The level and the time are literals that belong to LateGameUser, so changing that record
    // means changing them here.
    EXPECT_EQ(checked.summary.level, 57);
    EXPECT_EQ(checked.summary.coins, user.currency.Coins.Value());
    EXPECT_EQ(checked.summary.savedAt, "2024-03-08 23:59:59");
    // A finished export must not leave the partial file beside the real one.
    EXPECT_FALSE(std::filesystem::exists(folder / "exports" / "late.json.partial"));
}

TEST_F(SaveTransferTest, TheChapterIsTheFamilyOfTheDungeonBoss)
{
    User user = Finished();
    // The family is the boss id without its closing rank word: SlimeFirst gives Slime and
    // EnderLast gives Ender. An id with no such word, like Unknown, is passed through whole.
    for (const auto& [boss, chapter] : {std::pair{"SlimeFirst", "Slime"},
                                        {"EnderLast", "Ender"},
                                        {"SkeletonFifth", "Skeleton"},
                                        {"Unknown", "Unknown"}}) {
        user.userProgress.DungeonProgress.Mob._id = boss;
        EXPECT_EQ(SaveTransfer::Summarise(user).chapter, chapter) << boss;
    }
}

// Every kind of text that is not a finished player's saved game is refused, with a reason that says so.
TEST_F(SaveTransferTest, RefusesWhatIsNotASavedGameWithTheReason)
{
    const std::string good = Saved(Finished());
    std::string wrongType = good;
    // The 13 is the length of the piece replaced, from the opening quote to the 0. If the writer
    // put the level out differently, the search would find nothing and replace would throw, so the
    // case cannot quietly lose its damage.
    wrongType.replace(wrongType.find("\"userLevel\":0"), 13, "\"userLevel\":\"ten\"");
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty", "", "empty"},
        {"huge", std::string(SaveTransfer::kMaxBytes + 1, ' '), "too big"},
        {"not UTF-8", "{\"userName\":\"\xff\xfe\"}", "not UTF-8"},
        {"not JSON", "USER=level 10", "not JSON"},
        {"cut short", good.substr(0, good.size() / 2), "not JSON"},
        {"an array", "[1,2,3]", "not a saved game"},
        {"another object", "{\"name\":\"a shopping list\"}", "not a saved game"},
        {"progress not an object", "{\"currency\":{},\"userProgress\":[]}", "not a saved game"},
        {"a member of the wrong type", wrongType, "wrong type"},
        {"tutorial unfinished", Saved(User{}), "tutorial"},
    };
    // The panel shows its message by key, so each refusal must also have an entry in the English
    // table. A new kind of error needs a text there before this test passes.
    const auto english = LocalizationTableReader::ReadFile(TestAssets() / "localization" / "en.json");
    for (const auto& c : cases) {
        const SaveTransfer::Checked checked = SaveTransfer::CheckText(c.text);
        EXPECT_FALSE(checked.ok()) << c.name;
        EXPECT_NE(checked.error.find(c.reason), std::string::npos) << c.name << ": " << checked.error;
        EXPECT_TRUE(english.Find(checked.errorKey)) << c.name << ": the panel has no text for " << checked.errorKey;
    }
    // The undamaged text passes, so the refusals of its cut and retyped variants come from the
    // damage and not from the base record.
    EXPECT_TRUE(SaveTransfer::CheckText(good).ok());
}

TEST_F(SaveTransferTest, AFileTooBigIsRefusedBeforeItIsRead)
{
    TempFolder folder;
    const auto file = folder / "big.json";
    WriteFile(file, "{");
    // Resizing stretches the file to one byte over the limit without building that much content in
    // memory.
    std::filesystem::resize_file(file, SaveTransfer::kMaxBytes + 1);
    EXPECT_NE(SaveTransfer::ReadFile(file).error.find("too big"), std::string::npos);
    EXPECT_NE(SaveTransfer::ReadFile(folder / "missing.json").error.find("no file"), std::string::npos);
    // A folder exists as a path but is no regular file, so it gets the same reason as a missing
    // one.
    EXPECT_NE(SaveTransfer::ReadFile(folder.Path()).error.find("no file"), std::string::npos) << "a folder";
}

TEST_F(SaveTransferTest, ExportsGoOnlyIntoTheExportFolderUnderAPlainName)
{
    TempFolder folder;
    // Empty and dot names, climbing paths, subfolders, an absolute path and a backslash are
    // covered. The backslash separates folders on Windows, so it is refused like the slash.
    for (const char* name : {"", ".", "..", "../up.json", "a/b.json", "/etc/passwd", "a\\b.json"}) {
        EXPECT_FALSE(SaveTransfer::IsPlainName(name)) << name;
        EXPECT_THROW(SaveTransfer::WriteExport("{}", folder / "exports", name), std::runtime_error) << name;
    }
    EXPECT_TRUE(SaveTransfer::IsPlainName("blockmerge-save-20240309-170542.json"));
    // This is where "../up.json" would have landed when resolved from the exports folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "up.json"));
}

TEST_F(SaveTransferTest, TheNewestExportIsTheOneWhoseNameSortsLast)
{
    TempFolder folder;
    EXPECT_FALSE(SaveTransfer::NewestExport(folder / "exports")) << "no folder yet";
    // The stamps in the names run from year to second with fixed widths, so sorting by name is
    // sorting by time: 20241201 comes after 20240309. The files are written in another order,
    // which keeps the time of writing from giving the right answer by chance. The notes file sorts
    // last but is not an export and has to be passed over.
    for (const char* name : {"blockmerge-save-20240309-170542.json", "blockmerge-save-20241201-080000.json",
                             "blockmerge-save-20240101-000000.json", "zzz-notes.txt"})
        SaveTransfer::WriteExport("{}", folder / "exports", name);
    const auto newest = SaveTransfer::NewestExport(folder / "exports");
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->filename(), "blockmerge-save-20241201-080000.json");
}

TEST_F(SaveTransferTest, AnImportKeepsTheRecordItReplacesUnderTheBackupKey)
{
    MemoryPreferenceStore store;
    store.SetString(RuntimeDB::kUserKey, "the old record");
    // A backup from an earlier import is already in place. The new import must move it to the key
    // ending in .1 before the plain backup key takes the record now being replaced, otherwise the
    // older one would be lost.
    store.SetString(SaveTransfer::kReplacedKey, "an older import's old record");
    const SaveTransfer::Checked checked = SaveTransfer::CheckText(Saved(LateGameUser()));
    SaveTransfer::StoreImport(store, checked);
    EXPECT_EQ(store.GetString(RuntimeDB::kUserKey), Saved(LateGameUser()));
    EXPECT_EQ(store.GetString(SaveTransfer::kReplacedKey), "the old record");
    EXPECT_EQ(store.GetString(std::string(SaveTransfer::kReplacedKey) + ".1"), "an older import's old record");
    EXPECT_TRUE(store.HasKey(RuntimeDB::kSavedAtKey));

    // A refused file cannot be stored at all.
    EXPECT_THROW(SaveTransfer::StoreImport(store, SaveTransfer::CheckText("")), std::logic_error);
    EXPECT_EQ(store.GetString(RuntimeDB::kUserKey), Saved(LateGameUser()));
}

TEST_F(SaveTransferTest, AnImportIsHeldToTheRecordLimitsAndKeepsTheFilesTextWhenItWasCut)
{
    User player = Finished();
    // Two limits are broken in one record: 3000 tasks where 100 are kept, and an offline cap below
    // zero, which becomes 0. That gives the two repairs counted below, with the task list as the
    // second.
    player.userProgress.Tasks.DailyTasksProgress.Tasks.resize(3000);
    player.userProgress.OfflineEarning.maxCoinsAmount = -1e308;
    const std::string text = Saved(player);
    const SaveTransfer::Checked checked = SaveTransfer::CheckText(text);
    ASSERT_TRUE(checked.ok()) << checked.error;
    EXPECT_EQ(checked.user.userProgress.Tasks.DailyTasksProgress.Tasks.size(), RecordBounds::kMaxTasks);
    EXPECT_EQ(checked.user.userProgress.OfflineEarning.maxCoinsAmount, 0);
    ASSERT_EQ(checked.repairs.size(), 2u);
    EXPECT_NE(checked.repairs[1].find("3000 entries, the first 100 are kept"), std::string::npos) << checked.repairs[1];

    MemoryPreferenceStore store;
    SaveTransfer::StoreImport(store, checked);
    // The two keys get different texts: the user key gets the one that fits the limits, and the
    // repaired key gets the file's own text, with its 3000 tasks.
    EXPECT_EQ(store.GetString(RuntimeDB::kUserKey), checked.text);
    EXPECT_EQ(store.GetString(RuntimeDB::kRepairedKey), text);

    MemoryPreferenceStore untouched;
    SaveTransfer::StoreImport(untouched, SaveTransfer::CheckText(Saved(Finished())));
    EXPECT_FALSE(untouched.HasKey(RuntimeDB::kRepairedKey)) << "nothing cut, nothing kept";
}

TEST_F(SaveTransferTest, TheStoredTextIsExportedRepairedAndNothingWhenItCannotBeRead)
{
    MemoryPreferenceStore store;
    // An empty store and an unreadable text both give no value, so a caller cannot export
    // something that would not read back.
    EXPECT_FALSE(SaveTransfer::StoredText(store));
    store.SetString(RuntimeDB::kUserKey, "not json");
    EXPECT_FALSE(SaveTransfer::StoredText(store));
    // This record has no finished tutorial, yet the result has the repaired name Test and not the
    // fresh Guest. Exporting therefore mends the stored record without applying the rule that
    // drops it on load.
    store.SetString(RuntimeDB::kUserKey, "{\"userName\":null,\"userProgress\":{\"TransitionCells\":[]}}");
    const auto text = SaveTransfer::StoredText(store);
    ASSERT_TRUE(text);
    const User exported = UserJson::Read(*text);
    EXPECT_EQ(exported.userName, "Test");
    EXPECT_EQ(exported.userProgress.TransitionCells.size(), 4u);
}
