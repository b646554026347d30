/*
 * Turns game events into achievement unlocks for the local user. Handlers for defeated mobs,
 * chapters, potions and resources turn enum values into text and look for that text among the
 * requirements of one catalogue list; the first match is unlocked and, when new, shown in the
 * pop-up. Fixed milestones skip the search and go by index through UnlockByIndex and Announce. The
 * triggers are static and work on the shared user and catalogue, so they run without an enabled
 * listener; enabling adds the event subscriptions.
 */
#include "goals/AchievementsListener.h"

#include "board/BoardEvents.h"
#include "board/MobSO.h"
#include "core/EnumExtensions.h"
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "core/records/User.h"
#include "goals/MapAchievementsDatabase.h"
#include "goals/NewCellPopup.h"
#include "rooms/crafting/PotionRecipe.h"
#include "rooms/crafting/RecipeDatabase.h"
#include "rooms/dungeon/DungeonRoomController.h"
#include "rooms/mining/ResourceButton.h"

#include <string>

namespace {
using List = std::vector<const AchievementElement*> MapAchievementsDatabase::*;

// The first element of the list whose requirement is the text, unlocked and announced when new.
void Trigger(List list, const std::string& requirement)
{
    const auto& map = MapAchievementsDatabase::Instance();
    if (!map || !RuntimeDB::localUser) return;
    for (const AchievementElement* element : (*map).*list) {
        // The comparison is exact, so the catalogue text must match the enum name letter for
        // letter, case included.
        if (element->achievementRequirement != requirement) continue;
        // The unlock is tried before the pop-up is looked at, so a scene without a pop-up still
        // records the achievement.
        if (RuntimeDB::localUser->userProgress.Achievements.TryUnlockAchievement(element->index) &&
            NewCellPopup::Instance)
            NewCellPopup::Instance->InitializeNewPopup(*element);
        // Stops at the first match even when it was already held; a later element with the same
        // requirement is not tried.
        return;
    }
}

template <class E> std::string Name(E value)
{
    return std::string(EnumExtensions::GetName(value));
}
} // namespace

void AchievementsListener::OnEnable()
{
    mobTypeDefeat_ = DungeonRoomController::onMobTypeDefeat.Subscribe(&TriggerMobDefeatedAchievement);
    chapterOpened_ = DungeonRoomController::onChapterOpened.Subscribe(&TriggerNewChapterAchievement);
    resourceUnlocked_ = ResourceButton::OnResourceUnlocked.Subscribe(&TriggerNewResourceAchievement);
    // The first slime bought opens the first chapter.
    bought_ = BoardEvents::bought.Subscribe([](const MobSO& mob) {
        // Later slimes come through here too; UnlockByIndex returns false once the achievement is
        // held, so nothing is announced again.
        if (mob.MobType == MobType::Slime) UnlockByIndex(AchievementsConsts::FIRST_CHAPTER_OPEN);
    });
}

void AchievementsListener::OnDisable()
{
    mobTypeDefeat_.Unsubscribe();
    chapterOpened_.Unsubscribe();
    resourceUnlocked_.Unsubscribe();
    bought_.Unsubscribe();
}

void AchievementsListener::TriggerMobDefeatedAchievement(MobType family, MobTier tier)
{
    // The two names are joined with no separator: a family named "Slime" and a tier named "Boss"
    // would need the requirement "SlimeBoss".
    Trigger(&MapAchievementsDatabase::MobDefeatedAchievements, Name(family) + Name(tier));
}

void AchievementsListener::TriggerNewChapterAchievement(MobType family)
{
    Trigger(&MapAchievementsDatabase::ChapterAchievements, Name(family));
}

void AchievementsListener::TriggerNewPotionAchievement(PotionType potion)
{
    Trigger(&MapAchievementsDatabase::PotionAchievements, Name(potion));
}

void AchievementsListener::TriggerNewResourceAchievement(ResourceType resource)
{
    Trigger(&MapAchievementsDatabase::ResourceAchievements, Name(resource));
    const auto& recipes = RecipeDatabase::Instance();
    if (!recipes || !RuntimeDB::localUser) return;
    std::vector<const PotionRecipe*> craftable;
    // Both the answer and the filled list are checked, so the loop and the save below run for at
    // least one recipe.
    if (!recipes->UserCanCraft(resource, craftable) || craftable.empty()) return;
    for (const PotionRecipe* recipe : craftable) {
        RuntimeDB::localUser->userProgress.PotionsInfo.UnlockPotion(recipe->outPotion);
        TriggerNewPotionAchievement(recipe->outPotion);
    }
    // One save after the loop covers the whole batch of potions.
    RuntimeDB::SaveUser();
}

bool AchievementsListener::UnlockByIndex(int index)
{
    if (!RuntimeDB::localUser || !RuntimeDB::localUser->userProgress.Achievements.TryUnlockAchievement(index))
        return false;
    // Reached for a new unlock only, which keeps repeated calls from opening the pop-up again.
    Announce(index);
    return true;
}

void AchievementsListener::UnlockTutorialPassed()
{
    UnlockByIndex(AchievementsConsts::TUTORIAL_PASSED);
    RuntimeDB::SaveUser();
}

void AchievementsListener::Announce(int index)
{
    const auto& map = MapAchievementsDatabase::Instance();
    // Without a catalogue or a pop-up this ends silently; the warning below is kept for an index
    // the catalogue lacks.
    if (!map || !NewCellPopup::Instance) return;
    if (const AchievementElement* element = map->ElementByIndex(index))
        NewCellPopup::Instance->InitializeNewPopup(*element);
    else
        GameLogger::LogWarning("Achievements: the achievement catalogue has no entry " + std::to_string(index));
}
