/*
 * Runs the start-up on the harness's simulated clock and checks the order of its steps and which
 * record the player ends up with: the stored one, the cloud copy or a fresh one. Each test
 * prepares the store, the scripted services or the settings first, calls Start, and then steps
 * frames, either until RuntimeDB::savingAllowed turns true or for a fixed number. The outcome is
 * read from the static RuntimeDB, the captured log and the call counts of the fakes. A harness
 * resets the statics when it is made, so a second one inside a test would wipe the state of the
 * first.
 */
#include "scenes/StartupHarness.h"

#include "scenes/SODatabasesInstanceService.h"
#include "services/GamesService.h"
#include "support/TempFolder.h"
#include "support/TestAssets.h"

#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

namespace {
// One test expects this line and another expects its absence, so both must search for the same
// text or the second would pass for nothing.
constexpr const char* kAdsInitialising = "Advertising SDK initialization requested";
} // namespace

TEST(StartupSequence, ALocalRecordIsLoadedBeforeSignInAndTheCloudIsReadOnlyToCompare)
{
    StartupHarness h;
    User stored = ReturningPlayer(777);
    stored.userProgress.UserBuffs.earningMultiplier = 2; // the local load resets it
    h.StoreRecord(stored);
    // 99999 coins here against 777 in the store: the coin check below tells which record won.
    h.games->cloudBytes = FakeGamesServicesSdk::Bytes(UserJson::Write(ReturningPlayer(99999)));
    const std::string storedText = h.Stored();

    // Saving stays off until the scene load is launched, whatever state start-up is in.
    h.Start();
    // The predicate runs before each frame, so a flag raised too soon is caught at the state it
    // appeared in. The `<` relies on Loader::State listing its states in start-up order.
    bool savedEarly = false;
    ASSERT_TRUE(h.StepUntil([&] {
        Loader* loader = h.loader();
        if (RuntimeDB::savingAllowed && loader && loader->state() < Loader::State::SceneLoading) savedEarly = true;
        return static_cast<bool>(RuntimeDB::savingAllowed);
    }));
    EXPECT_FALSE(savedEarly);
    EXPECT_EQ(h.loader()->state(), Loader::State::SceneLoading);

    int previous = -1;
    // A missing line gives -1, which is never greater than `previous`, so it fails even in first
    // place, where `previous` is still -1.
    for (const char* line :
         {"Backend initialization started", "Backend services initialized", "Games services initialized", "Login..",
          "Successful login! Attempting to load save file", "Game Parameters Initialized Successfully",
          "Databases Initialized Successfully", kAdsInitialising, "Ads Initialized Successfully"}) {
        const int at = h.LinePosition(line);
        EXPECT_GT(at, previous) << line;
        previous = at;
    }
    // Zero passes too, so the test does not depend on whether the comparing read has gone out by
    // now.
    EXPECT_LE(h.games->Count("read"), 1);
    // StoreRecord goes round the counter by calling the base class, so a write counted here would
    // be the game's own.
    EXPECT_EQ(h.store.writes, 0);
    EXPECT_EQ(h.Stored(), storedText); // the save that the local load asked for wrote nothing

    ASSERT_TRUE(RuntimeDB::localUser);
    EXPECT_EQ(RuntimeDB::localUser->currency.Coins._value, 777);
    EXPECT_EQ(RuntimeDB::localUser->userProgress.UserBuffs.earningMultiplier, 1);
    EXPECT_EQ(GamesService::Instance().signInState(), GamesService::SignInState::Succeeded);
    // The mob catalogue was published after the record existed, so the owned-mob list is filled.
    ASSERT_TRUE(MobsDatabase::Instance());
    EXPECT_EQ(RuntimeDB::localUser->userProgress.OwnedMobsInfo.ownedMobs.size(),
              MobsDatabase::Instance()->MobSO.size());
    EXPECT_TRUE(OfflineEarningDatabase::Instance() && UserProgressDatabase::Instance() &&
                UpgradesDatabase::Instance() && RecipeDatabase::Instance() && ResourcesDB::Instance() &&
                PotionsDatabase::Instance() && MapAchievementsDatabase::Instance());
}

TEST(StartupSequence, WithoutALocalRecordTheCloudCopyIsInstalled)
{
    StartupHarness h;
    User cloud = ReturningPlayer(4321);
    cloud.userProgress.TutorialProgress.newTutorialComplete = false; // a local load would drop this record
    h.games->cloudBytes = FakeGamesServicesSdk::Bytes(UserJson::Write(cloud));

    h.Start();
    ASSERT_TRUE(h.StepToEndOfStartUp());

    EXPECT_EQ(h.games->Count("read:TestSave"), 1);
    ASSERT_TRUE(RuntimeDB::localUser);
    // A fresh record has 300 coins, so 4321 shows that the cloud bytes were used.
    EXPECT_EQ(RuntimeDB::localUser->currency.Coins._value, 4321);
    EXPECT_EQ(RuntimeDB::localUser->userName, "Returning");
    EXPECT_FALSE(h.log->Contains(kAdsInitialising)); // the tutorial is not complete
    // The cloud copy is in use from memory; the store has not received it by this point.
    EXPECT_EQ(h.store.writes, 0);
}

TEST(StartupSequence, AFailedCloudLoadStartsAFreshRecord)
{
    StartupHarness h;
    // The failure comes at the opening of the save, which is why no read is expected at the end.
    h.games->openStatus = SavedGameRequestStatus::InternalError;

    h.Start();
    ASSERT_TRUE(h.StepToEndOfStartUp());

    ASSERT_TRUE(RuntimeDB::localUser);
    EXPECT_EQ(RuntimeDB::localUser->userName, "Guest");
    EXPECT_EQ(RuntimeDB::localUser->currency.Coins._value, 300);
    EXPECT_TRUE(h.log->Contains("UNKNOWN LOAD SAVE ERROR"));
    EXPECT_EQ(h.games->Count("read"), 0);
}

TEST(StartupSequence, TheStartUpWaitsForTheBackendCheckWhateverItFound)
{
    StartupHarness h;
    // With no answer set, the check stays open until Complete is called below.
    h.backend->answer.reset();
    h.Start();
    h.Step(120);
    EXPECT_EQ(h.loader()->state(), Loader::State::BackendWait);
    EXPECT_EQ(h.games->Count("initialize"), 0);

    h.backend->Complete(DependencyStatus::UnavailableMissing);
    // The continuation has to run off the test's thread, otherwise the hand-over from another
    // thread to the frame loop would go untested.
    EXPECT_NE(h.backend->continuationThread, std::this_thread::get_id());
    ASSERT_TRUE(h.StepToEndOfStartUp());
    EXPECT_TRUE(h.log->Contains("Could not resolve all backend dependencies: UnavailableMissing"));
    EXPECT_EQ(h.backend->checks, 1);
}

TEST(StartupSequence, AnUnreadableCatalogueStopsTheStartUpWithTheReason)
{
    StartupHarness h;
    TempFolder broken;
    std::filesystem::copy(TestAssets(), broken.Path(), std::filesystem::copy_options::recursive);
    {
        // Well-formed JSON with a number where a list belongs, so the shape check has to catch it.
        // The temporary stream closes at the end of the statement, before the start-up reads the
        // file.
        std::ofstream(broken / SODatabasesInstanceService::kPotionsFile) << "{\"PotionSO\": 3}";
    }
    h.settings.catalogueFolder = broken.Path();

    h.Start();
    // A fixed number of frames, because savingAllowed is expected to stay false.
    h.Step(600);

    EXPECT_FALSE(RuntimeDB::savingAllowed);
    EXPECT_EQ(h.loader()->state(), Loader::State::CatalogueWait);
    EXPECT_TRUE(h.log->Contains("Cannot publish the catalogues: "));
    EXPECT_TRUE(h.log->Contains("potions.json"));
    EXPECT_TRUE(h.log->Contains("\"PotionSO\" must be a list"));
}
