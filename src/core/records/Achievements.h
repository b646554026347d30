#pragma once
#include "core/records/Achievement.h"
#include "platform/Event.h"
#include "platform/ScopedStatic.h"

#include <vector>

// Unlocked achievements in order of unlocking; achievement 0 is held from the start.
class Achievements {
public:
    std::vector<Achievement> unlockedAchievements{Achievement(0, false)};

    // Raised with the index whenever an achievement is newly unlocked.
    static inline SceneScoped<Event<int>> onAchievementUnlock;

    // Operations live in core/records/AchievementsOperations.cpp; none of them saves.
    // Appends the achievement and raises onAchievementUnlock unless it is held already.
    bool TryUnlockAchievement(int index);
    // Held? `isRewarded` says whether its reward was claimed (false when not held).
    bool HaveAchievement(int index, bool& isRewarded);
    // Marks a held achievement as rewarded; one not held is left alone.
    void RewardAchievement(int index);

    // Scratch list of ids rebuilt by each query; never saved, empty after every load.
    std::vector<int>& UnlockedAchievementsIds() { return unlockedAchievementsIds; }

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("unlockedAchivements", self.unlockedAchievements);
    }
    bool operator==(const Achievements& other) const { return unlockedAchievements == other.unlockedAchievements; }

private:
    std::vector<int> unlockedAchievementsIds;
};
