/*
 * Checks what the dungeon room shows: the boss's health bar and text, the damage labels and the
 * chapter strip. Each test composes a player record, starts the room with it, and then either lets
 * the fighters strike on their own or deals an exact amount through DamageBossInstant. Labels and
 * hit sounds depend on the static MainCameraController::ActiveRoom, so the tests that expect them
 * set it after the start and before the first hit.
 */
#include "rooms/dungeon/DungeonFixture.h"

#include "core/LargeNumber.h"
#include "platform/SpriteRenderer.h"
#include "ui/LocalizationService.h"
#include "ui/RussianTranslates.h"

namespace {
using DungeonViewsTest = DungeonTest;

// Counts by active object, not by isFree, so it reports what is on screen.
int ShownLabels(FightMobController& view)
{
    int shown = 0;
    for (const auto& label : view.mobTakenDamageController)
        if (label->gameObject().activeSelf()) ++shown;
    return shown;
}

TEST_F(DungeonViewsTest, HitsElsewhereShowNoLabelAndNoSoundButTheBarAndTextAreCurrent)
{
    ASSERT_NO_FATAL_FAILURE(StartFighting(DungeonPlayer({"SlimeFirst", "SlimeSecond"}, "SlimeFirst", 1000)));
    const int sounds = Played(SoundType::getDamage);
    g().StepSeconds(6);
    // Without a hit by now, the checks for no label and no sound would pass for nothing.
    ASSERT_LT(dungeon().mobHealth, 1000);
    EXPECT_EQ(ShownLabels(boss()), 0);
    EXPECT_EQ(Played(SoundType::getDamage), sounds);
    EXPECT_EQ(boss().healthText->text, LargeNumber::ToString(dungeon().mobHealth));
    // The slider holds a float, so the double health is narrowed before the exact comparison.
    EXPECT_EQ(boss().MobHealthSlider->value(), static_cast<float>(dungeon().mobHealth));
    EXPECT_EQ(boss().MobHealthSlider->maxValue, 1000);
}

TEST_F(DungeonViewsTest, AHitOnScreenRaisesAFreeLabelThatFlashesTheBossAndFreesItselfAtItsEnd)
{
    ASSERT_NO_FATAL_FAILURE(StartDungeon(DungeonPlayer({}, "SlimeFirst", 1000)));
    MainCameraController::ActiveRoom = RoomType::Dungeon;
    MobTakenDamageController& first = *boss().mobTakenDamageController[0];
    SpriteRenderer& body = *boss().model->material;
    const Color normal = body.color;

    room().DamageBossInstant(12.5);
    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_EQ(first.takenDamageText->text, "-" + LargeNumber::ToString(12.5));
    EXPECT_EQ(Played(SoundType::getDamage), 1);
    EXPECT_EQ(room().containerAnimator->TriggerHistory().back(), FightMobController::kTakeDamageTrigger);
    g().Step();
    EXPECT_FALSE(first.isFree);
    EXPECT_EQ(body.color, first.textColor);
    EXPECT_EQ(Played(SoundType::attack), 1);

    // The next hit takes the next label.
    room().DamageBossInstant(1);
    EXPECT_EQ(boss().mobTakenDamageController[1]->takenDamageText->text, "-" + LargeNumber::ToString(1));
    g().StepSeconds(0.3);
    EXPECT_EQ(body.color, normal);
    g().StepSeconds(1);
    EXPECT_TRUE(first.isFree);
    EXPECT_EQ(ShownLabels(boss()), 0);
}

TEST_F(DungeonViewsTest, WithEveryLabelBusyAHitShowsNoLabelButStillShakesAndSounds)
{
    ASSERT_NO_FATAL_FAILURE(StartDungeon(DungeonPlayer({}, "SlimeFirst", 1000)));
    MainCameraController::ActiveRoom = RoomType::Dungeon;
    const int labels = static_cast<int>(boss().mobTakenDamageController.size());
    ASSERT_GT(labels, 1);
    for (int i = 0; i < labels; ++i) {
        // The amounts run 1, 2, 3 and so on, so with fewer than 99 labels none of them already
        // reads 99, the hit that must go unshown.
        room().DamageBossInstant(i + 1);
        g().Step();
    }
    ASSERT_EQ(ShownLabels(boss()), labels);
    room().DamageBossInstant(99);
    for (const auto& label : boss().mobTakenDamageController)
        EXPECT_NE(label->takenDamageText->text, "-" + LargeNumber::ToString(99));
    EXPECT_EQ(Played(SoundType::getDamage), labels + 1);
    EXPECT_EQ(room().containerAnimator->TriggerHistory().size(), static_cast<size_t>(labels + 1));
}

TEST_F(DungeonViewsTest, AfterARestartMidFightTheBarStartsFullAtTheHealthLeft)
{
    ASSERT_NO_FATAL_FAILURE(StartDungeon(DungeonPlayer({}, "ZombieSecond", 7, "ZombieFirst")));
    // The maximum is the health left in the record, not the full health of the kind, so the bar
    // reads 7 of 7.
    EXPECT_EQ(boss().MobHealthSlider->maxValue, 7);
    EXPECT_EQ(boss().MobHealthSlider->value(), 7);
    EXPECT_FALSE(boss().MobHealthSlider->interactable);
    EXPECT_EQ(boss().model->material->sprite, "mob/ZombieSecond");
}

TEST_F(DungeonViewsTest, TheChapterStripLocksTheMembersAheadOfTheBossAndTitlesTheChapter)
{
    ASSERT_NO_FATAL_FAILURE(StartDungeon(DungeonPlayer({}, "ZombieFirst", 5, "SlimeLast")));
    ASSERT_EQ(strip->activeMobTypeCollection.size(), 6u);
    const auto locked = [this] {
        std::vector<bool> out;
        for (const auto& slot : strip->ProgressElements) out.push_back(slot->lockedImage->gameObject().activeSelf());
        return out;
    };
    EXPECT_EQ(locked(), (std::vector<bool>{false, true, true, true, true, true}));
    EXPECT_EQ(strip->progressSlider->maxValue, 6);
    // The value counts the members still locked: 6 in the strip less the boss in front gives 5,
    // then 4 once the next one takes over.
    EXPECT_EQ(strip->progressSlider->value(), 5);
    EXPECT_EQ(strip->ProgressElements[2]->mobImage->sprite, "mob/ZombieThird");

    // Exactly the health left: the boss falls and the strip moves on within the call, with no
    // frame stepped.
    room().DamageBossInstant(5);
    EXPECT_EQ(locked(), (std::vector<bool>{false, false, true, true, true, true}));
    EXPECT_EQ(strip->progressSlider->value(), 4);

    // The title: the translation, a colon, a space and the family, all in capitals.
    auto& tables = GameObject::Create("RussianTranslates");
    auto& russian = tables.AddComponent<RussianTranslates>();
    russian.keyPhraseDictionary.dictionary.push_back({DungeonProgressBarController::ACTIVE_CHAPTER_TITLE, "Глава"});
    LocalizationService::ActiveLanguageTranslates = &russian;
    // The strip was filled before this translation was active, so it is filled again to rebuild
    // the title.
    strip->SetCollection(catalogue->ActiveCollection());
    EXPECT_EQ(strip->ChapterNameText->text, "ГЛАВА: ZOMBIE");
    // The active language is static and would outlast this test, so it is cleared for the ones
    // that follow.
    LocalizationService::ActiveLanguageTranslates.reset();
}
} // namespace
