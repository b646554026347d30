/*
 * Unlocks, looks up and rewards achievements by linear search of the unlocked list. Unlocking asks
 * the lookup first, so a held id adds no second entry and raises nothing.
 */
#include "core/records/Achievements.h"

#include <algorithm>

bool Achievements::TryUnlockAchievement(int index)
{
    bool isRewarded = false;
    if (HaveAchievement(index, isRewarded)) return false;
    unlockedAchievements.emplace_back(index, false);
    // Raised after the append, so a listener that queries this record already finds the
    // achievement held.
    onAchievementUnlock.Raise(index);
    return true;
}

bool Achievements::HaveAchievement(int index, bool& isRewarded)
{
    unlockedAchievementsIds.clear();
    for (const Achievement& achievement : unlockedAchievements) unlockedAchievementsIds.push_back(achievement._id);
    // Cleared before the search, so a caller's old true does not survive a miss.
    isRewarded = false;
    if (std::find(unlockedAchievementsIds.begin(), unlockedAchievementsIds.end(), index) ==
        unlockedAchievementsIds.end())
        return false;
    for (const Achievement& achievement : unlockedAchievements)
        if (achievement._id == index) {
            isRewarded = achievement._isRewarded;
            break;
        }
    return true;
}

void Achievements::RewardAchievement(int index)
{
    for (Achievement& achievement : unlockedAchievements)
        if (achievement._id == index) {
            achievement._isRewarded = true;
            return;
        }
}
