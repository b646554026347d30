/*
 * Plays the tutorial through to its last step and checks what the end leaves behind: the flags in
 * the live and the stored record, the adverts' start, the open board and the achievement pop-up. A
 * case settles the achievement catalogue first, then calls Start with a fresh User, then
 * PlayToTheEnd, and only then reads the results. The cases differ in the catalogue: one with entry
 * 1, one without it, one never installed.
 */
#include "board/TransitionStrip.h"
#include "goals/MapAchievementsDatabase.h"
#include "goals/NewCellPopup.h"
#include "scenes/TutorialBuilder.h"
#include "services/AdsController.h"
#include "tutorial/TutorialFixture.h"

#include <gtest/gtest.h>

namespace {
class TutorialEndTest : public TutorialTest {
protected:
    // The end as the first session reaches it, with the adverts' owner of the loading scene and the
    // completion event caught.
    void PlayToTheEnd()
    {
        GameObject::Create("AdsController").AddComponent<AdsController>();
        WalkTo(13);
        // Set only once step 13 is reached, so events holds nothing from the steps before and can
        // be compared with a list of exactly one name.
        TutorialManager::Instance->logEvent.Set([this](const std::string& name) { events.push_back(name); });
        Press("okButton:NewPopupCanvas");
        g().StepSeconds(1); // the camera's glide home
    }
    std::vector<std::string> events;
};

// Installs a catalogue with entry 2 and, if asked, entry 1. Entry 2 is there either way, so the
// false case tests a missing entry and not an empty catalogue.
void WithAchievementOne(bool present)
{
    auto catalogue = std::make_shared<MapAchievementsDatabase>();
    const auto add = [&](int index) {
        AchievementElement element;
        element.index = index;
        catalogue->AchievementElements.push_back(element);
    };
    if (present) add(1);
    add(2);
    catalogue->CacheAchievements();
    MapAchievementsDatabase::SetInstance(catalogue);
}
} // namespace

TEST_F(TutorialEndTest, TheEndCompletesTheRecordStartsAdvertsAndLeavesTheBoardPlayable)
{
    WithAchievementOne(true);
    Start(User{});
    PlayToTheEnd();

    EXPECT_FALSE(TutorialManager::Instance);
    EXPECT_EQ(game->Find(TutorialBuilder::kName), nullptr) << "the tutorial removed itself";
    EXPECT_EQ(events, (std::vector<std::string>{TutorialManager::kCompleteEvent}));
    EXPECT_TRUE(progress().TutorialProgress.mainTutorialComplete);
    EXPECT_TRUE(progress().TutorialProgress.newTutorialComplete);
    EXPECT_DOUBLE_EQ(progress().OfflineEarning.maxCoinsAmount, 100);
    EXPECT_DOUBLE_EQ(progress().OfflineEarning.maxGemsAmount, 0);
    EXPECT_TRUE(g().log().Contains("Advertising SDK initialization requested"));
    // The strip has been held hidden since step 9, so the end itself has to release it.
    EXPECT_FALSE(GameManager::Instance->TransitionStrip->forceHide);
    EXPECT_EQ(MainCameraController::ActiveRoom, RoomType::Main) << "the last step's end goes home";

    // Achievement 1 is unlocked, announced and saved with the flags.
    bool rewarded = true;
    // rewarded starts as true, so the false expected next has to be written by HaveAchievement:
    // unlocked, with the reward still to claim.
    EXPECT_TRUE(progress().Achievements.HaveAchievement(1, rewarded));
    EXPECT_FALSE(rewarded);
    EXPECT_TRUE(NewCellPopup::Instance->isEnabled);
    const User stored = UserJson::Read(Stored());
    EXPECT_TRUE(stored.userProgress.TutorialProgress.IsComplete());
    EXPECT_EQ(stored.userProgress.Achievements.unlockedAchievements, progress().Achievements.unlockedAchievements);

    // From now on the game runs as without a tutorial: input on, merges give their own experience only.
    EXPECT_TRUE(RaycastController::IsRaycastEnabled()) << "the last step's end leaves drag input on";
    Press("SpawnButton");
    Press("SpawnButton");
    // Read after both spawns, whose own experience would otherwise count. What remains is half of
    // SlimeThird's MobExperience, without the tutorial's grant of 100.
    const double before = progress().Level.userExperience;
    DragCells("mob:0", "mob:1");
    EXPECT_EQ(progress().MobCells[1].Mob._id, "SlimeThird") << "two of the new spawn kind";
    EXPECT_DOUBLE_EQ(progress().Level.userExperience - before,
                     0.5 * catalogue->GetMobByID("SlimeThird")->MobExperience);
}

// The achievement pop-up wants the catalogue's entry 1; without one the end goes on without it.
TEST_F(TutorialEndTest, WithoutAchievementOneInTheCatalogueTheEndStillCompletes)
{
    WithAchievementOne(false);
    Start(User{});
    PlayToTheEnd();
    EXPECT_FALSE(TutorialManager::Instance);
    EXPECT_TRUE(progress().TutorialProgress.IsComplete());
    EXPECT_TRUE(RaycastController::IsRaycastEnabled());
    EXPECT_FALSE(NewCellPopup::Instance->isEnabled);
    EXPECT_TRUE(g().log().Contains("the achievement catalogue has no entry 1"));
}

// Never calls WithAchievementOne, so the end has no catalogue to look in; the flags must be set
// all the same.
TEST_F(TutorialEndTest, WithoutAnAchievementCatalogueTheEndStillCompletes)
{
    Start(User{});
    PlayToTheEnd();
    EXPECT_FALSE(TutorialManager::Instance);
    EXPECT_TRUE(progress().TutorialProgress.IsComplete());
    EXPECT_FALSE(NewCellPopup::Instance->isEnabled);
}
