#pragma once
#include "goals/AchievementType.h"

#include <string>
#include <vector>

// Fixed indexes that other parts of the game unlock by number.
struct AchievementsConsts {
    static constexpr int TUTORIAL_PASSED = 1;
    static constexpr int FIRST_CHAPTER_OPEN = 2;
};

// One achievement of the catalogue: how it is earned, what earns it, and its index (saved as "_id").
// The map's lines and prerequisites name other elements by index.
struct AchievementElement {
    static constexpr const char* kMobDefeatedKey = "achievement_mob_defeated";
    static constexpr const char* kChapterUnlockedKey = "achievement_chapter_unlocked";

    ::AchievementType AchievementType = ::AchievementType::None;
    std::string achievementRequirement;
    int index = 0;
    std::string sprite;
    std::string description; // shown when GetDescription has no text
    std::string translationKey;
    std::vector<int> unlocksAccessTo;
    std::vector<int> cannotUnlockWithout;

    // The localised text; false when the element has none of its own (show `description` instead).
    bool GetDescription(std::string& text) const;
    // GetDescription's text, else `description`.
    std::string ShownDescription() const;
};
