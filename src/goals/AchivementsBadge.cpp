/*
 * Looks through the user's unlocked achievements for one that is not rewarded yet; saved ids that
 * the catalogue lacks do not count.
 */
#include "goals/AchivementsBadge.h"

#include "core/RuntimeDB.h"
#include "core/records/User.h"
#include "goals/MapAchivementsDatabase.h"

bool AchivementsBadge::RewardWaiting()
{
    const auto& map = MapAchivementsDatabase::Instance();
    if (!RuntimeDB::localUser || !map) return false;
    for (const Achivement& held : RuntimeDB::localUser->userProgress.Achivements.unlockedAchivements)
        if (!held._isRewarded && map->ElementByIndex(held._id)) return true;
    return false;
}
