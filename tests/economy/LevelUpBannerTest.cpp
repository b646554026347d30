#include "economy/LevelUpBanner.h"
#include "board/GameManager.h"
#include "platform/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "rooms/dungeon/DungeonRoomController.h"
#include "scenes/StartupHarness.h"
#include "scenes/templates/LevelUpBannerTemplate.h"

#include <gtest/gtest.h>

namespace {
// The game's real start-up into the main scene, with the shipped level table and room levels.
class LevelUpBannerTest : public ::testing::Test {
protected:
    ~LevelUpBannerTest() override { Application::SetSystemLanguage("English"); }

    void Enter(const std::string& language, bool tutorialDone = true)
    {
        Application::SetSystemLanguage(language);
        User user = ReturningPlayer(300);
        user.userProgress.TutorialProgress.mainTutorialComplete = tutorialDone;
        user.userProgress.TutorialProgress.newTutorialComplete = tutorialDone;
        h.StoreRecord(user);
        h.Start();
        ASSERT_TRUE(h.StepUntil([] { return MainSceneReady::IsSet(); }));
        h.Step(2);
    }
    LevelUpBanner& Banner()
    {
        GameObject* object = h.engine->FindObjectByName(LevelUpBannerTemplate::kName, true);
        if (!object || !object->GetComponent<LevelUpBanner>()) throw std::runtime_error("no level-up banner");
        return *object->GetComponent<LevelUpBanner>();
    }
    // As the board does it: add, and tell the game manager when the level number moved.
    void Gain(double experience)
    {
        UserLevel& level = RuntimeDB::localUser->userProgress.Level;
        const int before = level.userLevel;
        level.AddExp(experience);
        if (level.userLevel != before) GameManager::OnUserLevelChange.Raise();
        h.Step();
    }

    StartupHarness h;
};
} // namespace

// Level 3 of the shipped table raises the board, spawner and dungeon limits and opens the mine.
TEST_F(LevelUpBannerTest, NamesTheNewLevelAndWhatItOpenedThenGoes)
{
    Enter("English");
    LevelUpBanner& banner = Banner();
    EXPECT_FALSE(banner.IsShowing()) << "starting the scene celebrates nothing";
    Gain(250); // 0 -> 2: the spawner limit rises from 1 to 2
    ASSERT_TRUE(banner.IsShowing());
    EXPECT_TRUE(banner.canvas->enabled());
    EXPECT_EQ(banner.title->text, "Level 2!");
    EXPECT_EQ(banner.ShownDescription(), "New cells to buy: spawner +1");

    Gain(50); // -> 3: board 2 -> 4, dungeon 1 -> 2, and the mine's level; it waits its turn
    EXPECT_EQ(banner.title->text, "Level 2!");
    h.StepTo(h.Now() + LevelUpBanner::kShowSeconds + 0.1);
    ASSERT_TRUE(banner.IsShowing());
    EXPECT_EQ(banner.title->text, "Level 3!");
    EXPECT_EQ(banner.ShownDescription(), "New cells to buy: board +2, dungeon +1\nRoom open: Mine");

    Gain(10); // no new level: nothing changes
    EXPECT_EQ(banner.title->text, "Level 3!");
    h.StepTo(h.Now() + LevelUpBanner::kShowSeconds + 0.1);
    EXPECT_FALSE(banner.IsShowing());
    EXPECT_FALSE(banner.canvas->enabled());
}

TEST_F(LevelUpBannerTest, SpeaksRussianAndSaysSoWhenNothingOpened)
{
    Enter("Russian");
    Gain(150); // 0 -> 1: the first row's limits stay
    ASSERT_TRUE(Banner().IsShowing());
    EXPECT_EQ(Banner().title->text, "Уровень 1!");
    EXPECT_EQ(Banner().ShownDescription(), "Сливай дальше: новые уровни открывают клетки и комнаты");
}

// The tutorial's steps each bring a level; its own panels speak then.
TEST_F(LevelUpBannerTest, StaysQuietWhileTheTutorialRuns)
{
    Enter("English", false);
    Gain(100);
    EXPECT_FALSE(Banner().IsShowing());
}

// The chapter's last boss beaten: after the new-mob pop-up of that win, the banner names the next chapter
// and its first boss, with the boss's picture.
TEST_F(LevelUpBannerTest, AChapterWonNamesTheNextChapterAndItsFirstBossAfterTheNewMobPopup)
{
    Enter("Russian");
    UserProgress& progress = RuntimeDB::localUser->userProgress;
    progress.DungeonProgress.Mob = MobReference("ZombieFirst"); // as the win leaves it
    bool popupOpen = true;
    Banner().waitWhile = [&popupOpen] { return popupOpen; };
    DungeonRoomController::onChapterOpened.Raise(MobType::Zombie);
    h.Step();
    EXPECT_FALSE(Banner().IsShowing()) << "the new-mob pop-up first";
    popupOpen = false;
    h.Step();
    ASSERT_TRUE(Banner().IsShowing());
    EXPECT_EQ(Banner().title->text, "Глава пройдена!");
    EXPECT_EQ(Banner().ShownDescription(), "Следующая глава: Зомби\nПервый босс: Зомби 1");
    EXPECT_EQ(Banner().icon->sprite, Banner().mobSprite("ZombieFirst"));
    EXPECT_NE(Banner().icon->sprite, Banner().levelSprite);
}
