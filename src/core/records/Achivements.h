#pragma once
#include "core/records/Achivement.h"
#include "platform/Event.h"
#include "platform/ScopedStatic.h"

#include <vector>

// Unlocked achievements in order of unlocking; achievement 0 is held from the start.
class Achivements {
public:
    std::vector<Achivement> unlockedAchivements{Achivement(0, false)};

    // Raised with the index whenever an achievement is newly unlocked.
    static inline SceneScoped<Event<int>> onAchivementUnlock;

    // Operations live in core/records/AchivementsOperations.cpp; none of them saves.
    // Appends the achievement and raises onAchivementUnlock unless it is held already.
    bool TryUnlockAchivement(int index);
    // Held? `isRewarded` says whether its reward was claimed (false when not held).
    bool HaveAchivement(int index, bool& isRewarded);
    // Marks a held achievement as rewarded; one not held is left alone.
    void RewardAchivement(int index);

    // Scratch list of ids rebuilt by each query; never saved, empty after every load.
    std::vector<int>& UnlockedAchivementsIds() { return unlockedAchivementsIds; }

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("unlockedAchivements", self.unlockedAchivements);
    }
    bool operator==(const Achivements& other) const { return unlockedAchivements == other.unlockedAchivements; }

private:
    std::vector<int> unlockedAchivementsIds;
};
