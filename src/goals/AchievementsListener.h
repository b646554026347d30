#pragma once
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Event.h"

struct AchievementElement;

// Turns milestones into achievements: the board's first slime bought, the dungeon's boss and chapter events
// and the mining room's resource unlocks while enabled, and the triggers that other parts of the game call. A new
// achievement is announced by the achievement pop-up.
class AchievementsListener : public Component {
public:
    static void TriggerMobDefeatedAchievement(MobType family, MobTier tier);
    static void TriggerNewChapterAchievement(MobType family);
    // Also unlocks, and triggers the achievement of, every potion the resource makes craftable; then saves.
    static void TriggerNewResourceAchievement(ResourceType resource);
    static void TriggerNewPotionAchievement(PotionType potion);

    // Unlocks the element of a fixed index and announces it when new; true if it was new. Does not save.
    static bool UnlockByIndex(int index);
    // The end of the tutorial: unlocks and announces TUTORIAL_PASSED, then saves, so the unlock is not
    // left to a later save. Call it after the tutorial's own flags are set.
    static void UnlockTutorialPassed();
    // Opens the achievement pop-up with the element of that index, if the catalogue has one.
    static void Announce(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription mobTypeDefeat_;
    Subscription chapterOpened_;
    Subscription resourceUnlocked_;
    Subscription bought_;
};
