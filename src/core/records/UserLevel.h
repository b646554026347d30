#pragma once
#include "core/RecordEvent.h"

struct UserLevel {
    int userLevel = 0;
    double userExperience = 0;

    // Raised after every addition of experience; not saved.
    RecordEvent<> onExpAdded;

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("userLevel", self.userLevel);
        v("userExperience", self.userExperience);
    }
    bool operator==(const UserLevel&) const = default;
};
