/*
 * Makes the text of an achievement from its type: a translated phrase plus the name of what earns
 * it, or the translation of its own key.
 */
#include "goals/AchievementElement.h"

#include "ui/LocalizationService.h"

#include <array>

bool AchievementElement::GetDescription(std::string& text) const
{
    switch (AchievementType) {
    case AchievementType::MobDefeated: {
        text = LocalizationService::GetTranslate(kMobDefeatedKey) + " " +
               LocalizationService::WithFamilyName(achievementRequirement) + "!";
        // The tier word goes; a Last tier keeps its own.
        static constexpr std::array<const char*, 5> kTiers{"First!", "Second!", "Third!", "Fourth!", "Fifth!"};
        // The "!" belongs to the match, so a tier word elsewhere in the name stays. "Second!", for
        // example, is seven characters replaced by one, and the loop stops after the first tier
        // found.
        for (const char* tier : kTiers) {
            const auto at = text.find(tier);
            if (at == std::string::npos) continue;
            text.replace(at, std::char_traits<char>::length(tier), "!");
            break;
        }
        return true;
    }
    case AchievementType::ChapterUnlocked:
        text = LocalizationService::GetTranslate(kChapterUnlockedKey) + " " +
               LocalizationService::FamiliesName(achievementRequirement) + "!";
        return true;
    default:
        // Without a key the caller's string is left untouched, and ShownDescription falls back to
        // the plain description.
        if (translationKey.empty()) return false;
        text = LocalizationService::GetTranslate(translationKey);
        return true;
    }
}

std::string AchievementElement::ShownDescription() const
{
    std::string text;
    return GetDescription(text) ? text : description;
}
