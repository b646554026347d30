/*
 * Checks that start-up and the autosaves never lose a saved game when this device and the cloud
 * hold different ones. A test puts a record in the local store and a copy in the fake games
 * service, runs start-up, then steps the clock just past an autosave and looks at what was
 * committed. While a choice is pending in CloudCopyChoice nothing is committed; answering it lets
 * the next autosave through and keeps the copy not chosen in the store. That choice is static
 * state, so the fixture resets it around each test.
 */
#include "scenes/StartupHarness.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/CloudCopyChoice.h"
#include "services/CloudSaveDescription.h"
#include "services/CloudSaveEncoding.h"
#include "services/CloudSaveManager.h"
#include "ui/CloudChoicePopup.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {
// One autosave interval. Tests step to the end of start-up plus a number of these plus half a
// second, so that the autosave due at that moment has had time to land.
constexpr double kMinute = Loader::kAutosaveSeconds;

std::string CloudText(const FakeGamesServicesSdk& games)
{
    return {games.cloudBytes.begin(), games.cloudBytes.end()};
}

class StartupCloudCopy : public ::testing::Test {
protected:
    // The choice and the loaded save time are static and would otherwise carry over into the next
    // test.
    StartupCloudCopy() { CloudCopyChoice::Reset(); }
    ~StartupCloudCopy() override
    {
        CloudCopyChoice::Reset();
        RuntimeDB::loadedSaveTime.clear();
    }

    // Through start-up into the main scene; returns the moment start-up ended.
    double StartUp()
    {
        h.Start();
        // EXPECT is used because the ASSERT macros can only return from a function without a
        // result.
        EXPECT_TRUE(h.StepToEndOfStartUp());
        // Taken before the wait for the main scene, since the tests count autosaves from the end
        // of start-up and not from the scene's arrival.
        const double end = h.Now();
        EXPECT_TRUE(h.StepUntil([] { return MainSceneReady::IsSet(); }));
        return end;
    }

    StartupHarness h;
    const std::string good = UserJson::Write(ReturningPlayer(12345));
};

// Two ways for the cloud to be out of reach: sign-in works but the saved-games folder refuses, or
// sign-in gets no answer at all.
struct UnreachableCase {
    const char* name;
    bool signInAnswers; // false: the sign-in times out and only succeeds later
};

// GoogleTest finds this by argument type and prints the case's name in a failure instead of its
// raw bytes. It has to stay in the namespace of the type.
void PrintTo(const UnreachableCase& c, std::ostream* out)
{
    *out << c.name;
}

class CloudUnreachableAtSignIn : public StartupCloudCopy, public ::testing::WithParamInterface<UnreachableCase> {};

// A new device that cannot read the cloud at sign-in plays with a fresh record; once the cloud is back,
// the autosaves read the copy instead of committing over it, and offer it.
TEST_P(CloudUnreachableAtSignIn, TheCopyOutlivesTheAutosavesAndIsOffered)
{
    h.games->cloudBytes = FakeGamesServicesSdk::Bytes(good);
    h.games->cloudDescription = "Last save : 2024-03-01 08:00:00";
    if (GetParam().signInAnswers)
        h.games->openStatus = SavedGameRequestStatus::InternalError; // the folder refused
    else
        h.games->signIn = FakeGamesServicesSdk::SignIn::NeverAnswer;
    const double end = StartUp();
    ASSERT_EQ(RuntimeDB::localUser->currency.Coins._value, 300) << "a fresh record meanwhile";

    // Both are set whichever case is running, so the two continue from the same state.
    h.games->openStatus = SavedGameRequestStatus::Success; // the cloud is back
    h.games->authenticated = true;
    // Past the second autosave: the first chance to commit over the copy and the one after it have
    // both gone by.
    h.StepTo(end + 2 * kMinute + 0.5);

    EXPECT_EQ(CloudText(*h.games), good) << "the copy is intact after two autosaves";
    // No commit at all, as opposed to one that happened to write the same bytes.
    EXPECT_EQ(h.games->Count("commit"), 0);
    EXPECT_GE(h.games->Count("read"), 1);
    ASSERT_TRUE(CloudCopyChoice::Pending());
    EXPECT_EQ(CloudCopyChoice::Cloud().coins, 12345);
    EXPECT_EQ(CloudCopyChoice::Cloud().savedAt, "2024-03-01 08:00:00");
    EXPECT_EQ(CloudCopyChoice::ThisDevice().coins, RuntimeDB::localUser->currency.Coins._value);
    EXPECT_EQ(h.store.GetString(CloudCopyChoice::kCloudCopyKey).value_or(""), good);
    EXPECT_TRUE(h.log->Contains("Nothing is committed to the cloud"));

    // Taking the copy puts 12345 coins into play and moves the fresh record to the local-copy key.
    // Nothing is pending any more, so the third autosave makes the first commit, and it carries
    // the cloud's coins.
    CloudCopyChoice::TakeCloudCopy();
    h.Step(3);
    EXPECT_EQ(RuntimeDB::localUser->currency.Coins._value, 12345);
    EXPECT_TRUE(h.store.HasKey(CloudCopyChoice::kLocalCopyKey));
    h.StepTo(end + 3 * kMinute + 0.5);
    EXPECT_EQ(h.games->Count("commit"), 1);
    EXPECT_EQ(UserJson::Read(CloudText(*h.games)).currency.Coins._value, 12345);
}

INSTANTIATE_TEST_SUITE_P(Cases, CloudUnreachableAtSignIn,
                         ::testing::Values(UnreachableCase{"ReadRefused", true},
                                           UnreachableCase{"SignInTimedOut", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupCloudCopy, AnUnreadableLocalRecordGivesWayToTheCloudCopy)
{
    // A record cut off in the middle of a string, which cannot be parsed. The qualified call goes
    // to the base class's SetString, past any version of it in the store's own class.
    h.store.MemoryPreferenceStore::SetString(RuntimeDB::kUserKey, "{\"userName\":\"Ret");
    h.games->cloudBytes = FakeGamesServicesSdk::Bytes(good);
    const double end = StartUp();

    EXPECT_EQ(RuntimeDB::localUser->currency.Coins._value, 12345);
    // The broken text is kept unchanged under a key of its own. With no readable record on this
    // side there is nothing to choose between, so the cloud copy is played and no choice is
    // pending.
    EXPECT_EQ(h.store.GetString(RuntimeDB::kUnreadableKey).value_or(""), "{\"userName\":\"Ret");
    h.StepTo(end + kMinute + 0.5);
    EXPECT_EQ(UserJson::Read(CloudText(*h.games)).currency.Coins._value, 12345);
    EXPECT_FALSE(CloudCopyChoice::Pending());
}

// One row per relation between the two saves. The field offered is the expected outcome: true when
// the player has to choose, false when this device may commit over the cloud copy.
struct TwoDevicesCase {
    const char* name;
    const char* cloudSavedAt;
    bool offered;
    // What this device noted of its last commit: nothing (an older version), the cloud copy, or another.
    enum class LastCommit { Unknown, TheCloudCopy, Another } lastCommit = LastCommit::Unknown;
};

void PrintTo(const TwoDevicesCase& c, std::ostream* out)
{
    *out << c.name;
}

class TwoDevices : public StartupCloudCopy, public ::testing::WithParamInterface<TwoDevicesCase> {};

// This device saved at 10:00 with 55 coins; the cloud holds 99999 coins from another save.
TEST_P(TwoDevices, ACopySavedLaterIsOfferedAndBothAreKept)
{
    const TwoDevicesCase& c = GetParam();
    h.StoreRecord(ReturningPlayer(55));
    h.store.MemoryPreferenceStore::SetString(RuntimeDB::kSavedAtKey, "2024-03-09 10:00:00");
    const std::string theirs = UserJson::Write(ReturningPlayer(99999));
    h.games->cloudBytes = FakeGamesServicesSdk::Bytes(theirs);
    h.games->cloudDescription = std::string("Last save : ") + c.cloudSavedAt;
    if (c.lastCommit != TwoDevicesCase::LastCommit::Unknown)
        h.store.MemoryPreferenceStore::SetString(
            CloudSaveManager::kLastCommittedKey,
            CloudSaveEncoding::Fingerprint(c.lastCommit == TwoDevicesCase::LastCommit::TheCloudCopy ? theirs : "{}"));
    const double end = StartUp();

    EXPECT_EQ(RuntimeDB::localUser->currency.Coins._value, 55) << "this device's record is played meanwhile";
    // Stops the test on a mismatch, as the rest takes a different path for each outcome.
    ASSERT_EQ(CloudCopyChoice::Pending(), c.offered);
    h.StepTo(end + kMinute + 0.5);
    if (!c.offered) {
        // The cloud copy is this device's own older one: committed over, but kept first and said so.
        EXPECT_EQ(h.games->Count("commit"), 1);
        EXPECT_EQ(UserJson::Read(CloudText(*h.games)).currency.Coins._value, 55);
        EXPECT_EQ(h.store.GetString(CloudCopyChoice::kCloudCopyKey).value_or(""), theirs);
        EXPECT_TRUE(h.log->Contains(std::string("kept under \"") + CloudCopyChoice::kCloudCopyKey));
        return;
    }
    EXPECT_EQ(h.games->Count("commit"), 0) << "held back while the player chooses";
    EXPECT_EQ(CloudCopyChoice::ThisDevice().coins, 55);
    EXPECT_EQ(CloudCopyChoice::Cloud().coins, 99999);
    // The expected time goes through the same reader as the description, so the rows with a device
    // name or an unreadable time need no expected value of their own.
    EXPECT_EQ(CloudCopyChoice::Cloud().savedAt,
              CloudSaveDescription::Read(std::string("Last save : ") + c.cloudSavedAt).savedAt);

    CloudCopyChoice::KeepThisDevice();
    // One interval later the answer is in, so the autosave that was held back now writes 55 coins
    // over the cloud's 99999.
    h.StepTo(end + 2 * kMinute + 0.5);
    EXPECT_EQ(UserJson::Read(CloudText(*h.games)).currency.Coins._value, 55);
    EXPECT_EQ(h.store.GetString(CloudCopyChoice::kCloudCopyKey).value_or(""), theirs) << "the other copy is kept";
}

TEST_F(StartupCloudCopy, ThePopUpShowsBothCopiesAndTheCloudOneCanBeTaken)
{
    User ours = ReturningPlayer(55);
    ours.userProgress.Level.userLevel = 3;
    h.StoreRecord(ours);
    h.store.MemoryPreferenceStore::SetString(RuntimeDB::kSavedAtKey, "2024-03-09 10:00:00");
    User theirs = ReturningPlayer(777);
    theirs.userProgress.Level.userLevel = 9;
    h.games->cloudBytes = FakeGamesServicesSdk::Bytes(UserJson::Write(theirs));
    h.games->cloudDescription = "Last save : 2024-03-09 12:00:00 on laptop";
    StartUp();
    h.Step(2);

    // The pop-up is found even when it is not shown, so isEnabled tells whether the player sees
    // it.
    CloudChoicePopup* popup = h.engine->FindObjectOfType<CloudChoicePopup>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isEnabled);
    const std::string mine = popup->thisDeviceText->text, cloud = popup->cloudText->text;
    // Only the start of this side's text is compared. The cloud side is compared whole: 12:00:00
    // is shown as 12:00, followed by the device's name.
    EXPECT_EQ(mine.find("This device\nLevel 3, 55 coins"), 0u) << mine;
    EXPECT_EQ(cloud, "Cloud\nLevel 9, 777 coins, saved 2024-03-09 12:00 on laptop");

    ASSERT_TRUE(popup->takeCloudButton->Click());
    h.Step(5);
    EXPECT_FALSE(CloudCopyChoice::Pending());
    EXPECT_EQ(RuntimeDB::localUser->currency.Coins._value, 777);
    EXPECT_EQ(RuntimeDB::localUser->userProgress.Level.userLevel, 9);
    const User kept = UserJson::Read(h.store.GetString(CloudCopyChoice::kLocalCopyKey).value_or(""));
    EXPECT_EQ(kept.currency.Coins._value, 55) << "this device's record as it was played";
    EXPECT_EQ(kept.userProgress.Level.userLevel, 3);
    // Five frames may or may not have been enough to rebuild the scene, so it steps on only if
    // needed. The pop-up is looked up anew because the first one belonged to the replaced scene.
    EXPECT_TRUE(MainSceneReady::IsSet() || h.StepUntil([] { return MainSceneReady::IsSet(); }));
    CloudChoicePopup* rebuilt = h.engine->FindObjectOfType<CloudChoicePopup>(true);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_FALSE(rebuilt->isEnabled) << "the main scene is built again from the cloud record, without the pop-up";
}

// A sync tool left a conflict copy beside the cloud copy; another device wrote both.
TEST_F(StartupCloudCopy, ConflictCopiesAreOfferedAfterTheCloudCopyAndAnsweredOnce)
{
    h.StoreRecord(ReturningPlayer(55));
    h.store.MemoryPreferenceStore::SetString(RuntimeDB::kSavedAtKey, "2024-03-09 10:00:00");
    const std::string cloud = UserJson::Write(ReturningPlayer(4000));
    const std::string conflict = UserJson::Write(ReturningPlayer(777));
    h.games->cloudBytes = FakeGamesServicesSdk::Bytes(cloud);
    h.games->cloudDescription = "Last save : 2024-03-09 08:00:00 on laptop";
    // The first conflict copy differs from both other records. The second has the same 55 coins as
    // this device's record and must be dropped, which leaves the cloud copy and one conflict copy
    // to answer.
    h.games->conflicts = {
        {"TestSave.sync-conflict-20240309-113000-LAPTOP", "Last save : 2024-03-09 11:30:00 on laptop",
         FakeGamesServicesSdk::Bytes(conflict)},
        {"TestSave (conflicted copy)", "", FakeGamesServicesSdk::Bytes(UserJson::Write(ReturningPlayer(55)))},
    };
    const double end = StartUp();
    h.Step(2);

    ASSERT_EQ(CloudCopyChoice::PendingCount(), 2u) << "the copy equal to this device's record is not offered";
    CloudChoicePopup* popup = h.engine->FindObjectOfType<CloudChoicePopup>(true);
    ASSERT_NE(popup, nullptr);
    // The cloud copy comes up first although the conflict copy was saved later, at 11:30 against
    // 08:00. The count of 4000 is shortened to 4.00K, while 777 further down is shown in full.
    EXPECT_EQ(popup->cloudText->text, "Cloud\nLevel 0, 4.00K coins, saved 2024-03-09 08:00 on laptop");
    ASSERT_TRUE(popup->keepThisDeviceButton->Click());
    h.Step(2);
    ASSERT_TRUE(popup->isEnabled) << "the conflict copy comes up next";
    EXPECT_EQ(popup->cloudText->text,
              "Conflict copy (sync tool)\nLevel 0, 777 coins, saved 2024-03-09 11:30 on laptop");
    h.StepTo(end + kMinute + 0.5);
    EXPECT_EQ(h.games->Count("commit"), 0) << "held back until every copy is answered";

    ASSERT_TRUE(popup->keepThisDeviceButton->Click());
    h.StepTo(end + 2 * kMinute + 0.5);
    EXPECT_FALSE(CloudCopyChoice::Pending());
    EXPECT_EQ(h.games->Count("commit"), 1);
    // Both copies not kept are in the store; the sync tool's file is left alone and not offered again.
    EXPECT_EQ(h.store.GetString(CloudCopyChoice::kCloudCopyKey).value_or(""), conflict);
    // The key holds the copy put aside last, the conflict one; the cloud copy put aside before it
    // has moved on to the same key with .1 added.
    EXPECT_EQ(h.store.GetString(std::string(CloudCopyChoice::kCloudCopyKey) + ".1").value_or(""), cloud);
    EXPECT_TRUE(CloudCopyChoice::ConflictAnswered(conflict));
    // Reads the cloud again with the conflict copies still in place. An answered copy is
    // recognised by its text, so the choice does not open a second time.
    CloudSaveManager::Instance().LoadFromCloud(nullptr);
    h.Step(5);
    EXPECT_FALSE(CloudCopyChoice::Pending());
}

// This device saved at 10:00, so 12:00 is later and 09:00 earlier. An earlier copy is passed over
// only if nothing points to another writer: a device name, a fingerprint that does not match, or a
// time that cannot be read each lead to an offer. The names become part of the test names, so they
// must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, TwoDevices,
                         ::testing::Values(TwoDevicesCase{"CloudSavedLater", "2024-03-09 12:00:00", true},
                                           TwoDevicesCase{"CloudSavedEarlier", "2024-03-09 09:00:00", false},
                                           // This device wrote that copy: its exit commit was the last to land.
                                           TwoDevicesCase{"CloudSavedEarlierByThisDevice", "2024-03-09 09:00:00", false,
                                                          TwoDevicesCase::LastCommit::TheCloudCopy},
                                           // Not what this device last committed: someone else wrote it.
                                           TwoDevicesCase{"CloudSavedEarlierButNotCommittedHere", "2024-03-09 09:00:00",
                                                          true, TwoDevicesCase::LastCommit::Another},
                                           // Another computer whose clock runs behind this one's.
                                           TwoDevicesCase{"OtherDeviceClockBehind", "2024-03-09 09:00:00 on laptop",
                                                          true},
                                           TwoDevicesCase{"CloudTimeUnknown", "yesterday", true}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
