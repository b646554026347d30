/*
 * Checks how the game's catalogues are read from JSON and published as shared instances at launch.
 * The service's Init runs as a task: it waits a frame, then publishes copies that it holds itself,
 * and either sets databasesInitialized or records a failure. The instances are static, so the
 * fixture clears them before and after each of its tests. The last test needs no game, since it
 * only feeds bad text to the readers.
 */
#include "core/CatalogueError.h"
#include "scenes/SODatabasesInstanceService.h"
#include "scenes/StartupHarness.h"
#include "support/TempFolder.h"
#include "support/TestAssets.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
// The publisher alone, in a game whose record already exists.
class CataloguePublisher : public ::testing::Test {
protected:
    // The game member is already built when this body runs, so objects can be created in it. The
    // user record has to exist before publishing, because the mob catalogue fills its owned-mob
    // list.
    CataloguePublisher()
    {
        StartupHarness::ResetStatics();
        RuntimeDB::localUser = std::make_unique<User>();
        GameObject& object = GameObject::Create("SODatabasesInstanceService");
        service = &object.AddComponent<SODatabasesInstanceService>();
        service->catalogueFolder = TestAssets();
    }
    // Runs before the game member is destroyed, so the statics are cleared while the game still
    // exists.
    ~CataloguePublisher() override { StartupHarness::ResetStatics(); }

    // One step is enough, because Init publishes on the first frame after it is started. A test
    // that looks at the state in between starts the task itself.
    void Publish()
    {
        service->StartTask(service->Init());
        game.Step();
    }

    TestGame game;
    // Not owned: the component belongs to its game object.
    SODatabasesInstanceService* service = nullptr;
};
} // namespace

TEST_F(CataloguePublisher, PublishesRunTimeCopiesOneFrameAfterLaunch)
{
    auto asset = OfflineEarningDatabase::FromJsonText(R"({"maxCoinsList": [1, 2.5], "maxGemsList": [3]})", "asset");
    service->earningDatabase = asset;
    auto achievements = MapAchievementsDatabase::FromJsonText(
        R"({"AchivementElements": [{"AchivementType": "ChapterUnlocked", "achivementRequierement": "Zombie",
                                    "index": 2}]})",
        "asset");
    service->achievementsDatabase = achievements;

    service->StartTask(service->Init());
    // Starting the task publishes nothing yet; the work is done in the step that follows.
    EXPECT_FALSE(service->databasesInitialized);
    EXPECT_FALSE(MobsDatabase::Instance());
    game.Step();
    ASSERT_TRUE(service->databasesInitialized);

    // What is published is a copy held by the service, never the asset itself.
    ASSERT_TRUE(OfflineEarningDatabase::Instance());
    EXPECT_NE(OfflineEarningDatabase::Instance(), asset);
    EXPECT_EQ(OfflineEarningDatabase::Instance(), service->earningDatabase);
    EXPECT_EQ(OfflineEarningDatabase::Instance()->maxCoinsList, (std::vector<double>{1, 2.5}));
    // Emptying the published list must leave the asset's two entries alone, which shows that the
    // list was copied too and is not shared.
    OfflineEarningDatabase::Instance()->maxCoinsList.clear();
    EXPECT_EQ(asset->maxCoinsList.size(), 2u);

    ASSERT_TRUE(MapAchievementsDatabase::Instance());
    // The chapter list is derived from the single element in the JSON, and it is filled on the
    // copy only: the asset's own list stays empty.
    EXPECT_EQ(MapAchievementsDatabase::Instance()->ChapterAchievements.size(), 1u); // cached before publishing
    EXPECT_TRUE(achievements->ChapterAchievements.empty());

    // The mob catalogue came from data/ and filled the player's owned-mob list.
    ASSERT_TRUE(MobsDatabase::Instance());
    EXPECT_EQ(RuntimeDB::localUser->userProgress.OwnedMobsInfo.ownedMobs.size(),
              MobsDatabase::Instance()->MobSO.size());
    EXPECT_TRUE(UserProgressDatabase::Instance() && UpgradesDatabase::Instance() && RecipeDatabase::Instance() &&
                ResourcesDB::Instance() && PotionsDatabase::Instance());
}

// An instance set beforehand wins: the service neither replaces it nor keeps a catalogue of its
// own for it, so its pointer stays null, and publishing still counts as complete.
TEST_F(CataloguePublisher, ACataloguePublishedAlreadyIsLeftInPlace)
{
    auto earlier = std::make_shared<UserProgressDatabase>();
    UserProgressDatabase::SetInstance(earlier);
    Publish();
    EXPECT_TRUE(service->databasesInitialized);
    EXPECT_EQ(UserProgressDatabase::Instance(), earlier);
    EXPECT_EQ(service->userProgressDatabase, nullptr);
}

// An empty folder makes the offline earnings file the one reported. The failure is kept in the
// service and logged, and no offline earnings catalogue is left published.
TEST_F(CataloguePublisher, AMissingFileStopsPublishingAndSaysWhich)
{
    TempFolder empty;
    service->catalogueFolder = empty.Path();
    Publish();
    EXPECT_FALSE(service->databasesInitialized);
    EXPECT_NE(service->failure.find("offline_earning.json"), std::string::npos);
    EXPECT_TRUE(game.log().Contains("Cannot publish the catalogues: "));
    EXPECT_FALSE(OfflineEarningDatabase::Instance());
}

TEST(StartupCatalogueFiles, CataloguesRefuseEntriesTheyCannotUseRatherThanDropThem)
{
    // Only a CatalogueError counts as a refusal; an exception of another type escapes and fails
    // the test. ADD_FAILURE does not stop the run, so the remaining cases are still tried. The
    // expected text is a part of the message, such as the entry's path with its index from zero.
    const auto refuses = [](auto load, const char* text, const char* expected) {
        try {
            load(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const CatalogueError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    };
    refuses([](const char* t) { RecipeDatabase::FromJsonText(t, "recipes.json"); }, R"({"Receipes": [{}]})",
            "recipes.json: Receipes[0]");
    refuses([](const char* t) { ResourcesDB::FromJsonText(t, "resources.json"); }, R"({"ResourceElements": [1]})",
            "resources.json: ResourceElements");
    refuses([](const char* t) { PotionsDatabase::FromJsonText(t, "potions.json"); }, R"({})",
            "\"PotionSO\" is missing");
    refuses([](const char* t) { OfflineEarningDatabase::FromJsonText(t, "offline.json"); },
            R"({"maxCoinsList": [-1], "maxGemsList": []})", "maxCoinsList[0]");
    // A number written as a string is refused, not converted.
    refuses([](const char* t) { OfflineEarningDatabase::FromJsonText(t, "offline.json"); },
            R"({"maxCoinsList": ["1"], "maxGemsList": []})", "must be a number");
    // The list is present but empty, which is a different fault from the missing key above and has
    // its own message.
    refuses([](const char* t) { PotionsDatabase::FromJsonText(t, "potions.json"); }, R"({"PotionSO": []})",
            "one kind of each");
    // A number no double holds is bad data too, not an error of the JSON library's own.
    refuses([](const char* t) { OfflineEarningDatabase::FromJsonText(t, "offline.json"); },
            R"({"maxCoinsList": [1e400], "maxGemsList": []})", "offline.json: not valid JSON");
}
