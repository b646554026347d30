// The greedy player collects what its goals have earned: the daily tasks' rewards and the achievements'.
#include "app/simulation/GreedyPlayer.h"

#include "app/simulation/PlaySession.h"
#include "core/RuntimeDB.h"
#include "core/records/User.h"

bool GreedyPlayer::ClaimGoals()
{
    if (session_.Seconds() < nextGoalsLook_) return false;
    nextGoalsLook_ = session_.Seconds() + 120;
    bool claimed = false;
    if (Hand("click DailyTasksButton")) {
        for (std::string claim; !(claim = session_.FirstStartingWith("ClaimRewardButton:")).empty();) {
            if (!Hand("click " + claim)) break;
            claimed = true;
        }
        Hand("click closeButton:DailyTasksPanel");
    }
    std::vector<int> unclaimed;
    for (const auto& achievement : Record().userProgress.Achievements.unlockedAchievements)
        if (!achievement._isRewarded) unclaimed.push_back(achievement._id);
    if (unclaimed.empty() || !Hand("click AchievementsButton")) return claimed;
    for (int id : unclaimed) {
        // Only the part of the map on screen can be pressed.
        if (!Hand("click AchivementMapPlaceholder:" + std::to_string(id))) continue;
        if (session_.Shows("_getRewardButton")) claimed = Hand("click _getRewardButton") || claimed;
        if (session_.Shows("closeButton:AchivementDescription")) Hand("click closeButton:AchivementDescription");
    }
    Hand("click closeButton:AchievementsPanel");
    return claimed;
}
