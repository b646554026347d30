/*
 * Keeps the list of unlocked ids and their claimed flags. An unlock runs the lookup first and
 * appends only on a miss, always as unclaimed.
 */
#include "core/records/Achivements.h"

#include <algorithm>

bool Achivements::TryUnlockAchivement(int index)
{
    bool isRewarded = false;
    if (HaveAchivement(index, isRewarded)) return false;
    unlockedAchivements.emplace_back(index, false);
    onAchivementUnlock.Raise(index);
    return true;
}

bool Achivements::HaveAchivement(int index, bool& isRewarded)
{
    // Without this, ids from the previous query would pile up in the scratch list.
    unlockedAchivementsIds.clear();
    for (const Achivement& achivement : unlockedAchivements) unlockedAchivementsIds.push_back(achivement._id);
    isRewarded = false;
    if (std::find(unlockedAchivementsIds.begin(), unlockedAchivementsIds.end(), index) == unlockedAchivementsIds.end())
        return false;
    for (const Achivement& achivement : unlockedAchivements)
        if (achivement._id == index) {
            isRewarded = achivement._isRewarded;
            // The first entry with the id decides, and RewardAchivement marks that same one.
            break;
        }
    return true;
}

void Achivements::RewardAchivement(int index)
{
    for (Achivement& achivement : unlockedAchivements)
        if (achivement._id == index) {
            achivement._isRewarded = true;
            return;
        }
}
