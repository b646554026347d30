#pragma once
#include "core/RecordEvent.h"

struct UserLevel {
    int userLevel = 0;
    double userExperience = 0;

    // Raised after every addition of experience; not saved.
    RecordEvent<> onExpAdded;

    // Operations live in core/records/UserLevelOperations.cpp. 100 experience make a level.
    static constexpr int kExperiencePerLevel = 100;
    // Adds, recomputes the level and raises onExpAdded; does not save. A stored level above what the
    // experience makes is never lowered: the experience is first raised to that level's floor.
    void AddExp(double exp);
    // The level from the experience, without adding or raising anything.
    void UpdateLevel();

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("userLevel", self.userLevel);
        v("userExperience", self.userExperience);
    }
    bool operator==(const UserLevel&) const = default;
};
