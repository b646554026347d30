/*
 * Looks through the player's held achievements for one that is unrewarded and still on the map; an
 * index the map does not know is skipped, and without a player or map the answer is no.
 */
#include "goals/AchievementsBadge.h"

#include "core/RuntimeDB.h"
#include "core/records/User.h"
#include "goals/MapAchievementsDatabase.h"

bool AchievementsBadge::RewardWaiting()
{
    const auto& map = MapAchievementsDatabase::Instance();
    if (!RuntimeDB::localUser || !map) return false;
    for (const Achievement& held : RuntimeDB::localUser->userProgress.Achievements.unlockedAchievements)
        if (!held._isRewarded && map->ElementByIndex(held._id)) return true;
    return false;
}
