/*
 * Records achievements for the local user as the game reports progress, and opens the pop-up for
 * new ones. There are two paths: the Trigger handlers search one catalogue list for a requirement
 * spelled like the enum's name, while UnlockByIndex takes a known index and leaves the pop-up to
 * Announce. A resource can set off a chain, since the potions it makes craftable are unlocked and
 * triggered in turn. OnEnable connects the handlers to the game's events and OnDisable disconnects
 * them.
 */
#include "goals/AchivementsListener.h"

#include "board/BoardEvents.h"
#include "board/MobSO.h"
#include "core/EnumExtensions.h"
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "core/records/User.h"
#include "goals/MapAchivementsDatabase.h"
#include "goals/NewCellPopup.h"
#include "rooms/crafting/PotionReceipe.h"
#include "rooms/crafting/ReceipeDatabase.h"
#include "rooms/dungeon/DungeonRoomController.h"
#include "rooms/mining/ResourceButton.h"

#include <string>

namespace {
using List = std::vector<const AchivementElement*> MapAchivementsDatabase::*;

// The first element of the list whose requirement is the text, unlocked and announced when new.
void Trigger(List list, const std::string& requirement)
{
    const auto& map = MapAchivementsDatabase::Instance();
    // Needs both the catalogue and a user; a trigger that comes before either exists is dropped,
    // not kept for later.
    if (!map || !RuntimeDB::localUser) return;
    for (const AchivementElement* element : (*map).*list) {
        if (element->achivementRequierement != requirement) continue;
        // TryUnlockAchivement comes first in the condition, so the unlock happens whether or not a
        // pop-up exists, and the pop-up opens for a new unlock only.
        if (RuntimeDB::localUser->userProgress.Achivements.TryUnlockAchivement(element->index) &&
            NewCellPopup::Instance)
            NewCellPopup::Instance->InitializeNewPopup(*element);
        return;
    }
}

template <class E> std::string Name(E value)
{
    return std::string(EnumExtensions::GetName(value));
}
} // namespace

void AchivementsListener::OnEnable()
{
    // The returned subscriptions are stored because OnDisable needs them to disconnect; a new
    // event needs a member here and a matching line there.
    mobTypeDefeat_ = DungeonRoomController::onMobTypeDefeat.Subscribe(&TriggerMobDefeatedAchivement);
    chapterOpened_ = DungeonRoomController::onChapterOpened.Subscribe(&TriggerNewChapterAchivement);
    resourceUnlocked_ = ResourceButton::OnResourceUnlocked.Subscribe(&TriggerNewResourceAchivement);
    // The first slime bought opens the first chapter.
    bought_ = BoardEvents::bought.Subscribe([](const MobSO& mob) {
        if (mob.MobType == MobType::Slime) UnlockByIndex(AchivementsConsts::FIRST_CHAPTER_OPEN);
    });
}

void AchivementsListener::OnDisable()
{
    mobTypeDefeat_.Unsubscribe();
    chapterOpened_.Unsubscribe();
    resourceUnlocked_.Unsubscribe();
    bought_.Unsubscribe();
}

void AchivementsListener::TriggerMobDefeatedAchivement(MobType family, MobTier tier)
{
    // Family first, then tier, with nothing between them; catalogue requirements must be written
    // in that order.
    Trigger(&MapAchivementsDatabase::MobDefeatedAchivements, Name(family) + Name(tier));
}

void AchivementsListener::TriggerNewChapterAchivement(MobType family)
{
    Trigger(&MapAchivementsDatabase::ChapterAchivements, Name(family));
}

void AchivementsListener::TriggerNewPotionAchivement(PotionType potion)
{
    Trigger(&MapAchivementsDatabase::PotionAchivements, Name(potion));
}

void AchivementsListener::TriggerNewResourceAchivement(ResourceType resource)
{
    // The resource's own achievement comes first and does not depend on the recipes, so it is
    // tried even when the recipe database is absent.
    Trigger(&MapAchivementsDatabase::ResourceAchivements, Name(resource));
    const auto& recipes = ReceipeDatabase::Instance();
    if (!recipes || !RuntimeDB::localUser) return;
    std::vector<const PotionReceipe*> craftable;
    if (!recipes->UserCanCraft(resource, craftable) || craftable.empty()) return;
    for (const PotionReceipe* recipe : craftable) {
        // The potion is unlocked in the user's record whether or not the catalogue has an
        // achievement for it.
        RuntimeDB::localUser->userProgress.PotionsInfo.UnlockPotion(recipe->outPotion);
        TriggerNewPotionAchivement(recipe->outPotion);
    }
    RuntimeDB::SaveUser();
}

bool AchivementsListener::UnlockByIndex(int index)
{
    // False means either that there is no user or that nothing new was unlocked; callers can't
    // tell the two apart.
    if (!RuntimeDB::localUser || !RuntimeDB::localUser->userProgress.Achivements.TryUnlockAchivement(index))
        return false;
    Announce(index);
    return true;
}

void AchivementsListener::UnlockTutorialPassed()
{
    UnlockByIndex(AchivementsConsts::TUTORIAL_PASSED);
    // Saves even when the achievement was held before, so whatever the caller set in the user's
    // record is written too.
    RuntimeDB::SaveUser();
}

void AchivementsListener::Announce(int index)
{
    const auto& map = MapAchivementsDatabase::Instance();
    if (!map || !NewCellPopup::Instance) return;
    // The lookup goes through the whole catalogue by index, not through one of the lists that
    // Trigger searches.
    if (const AchivementElement* element = map->ElementByIndex(index))
        NewCellPopup::Instance->InitializeNewPopup(*element);
    else
        GameLogger::LogWarning("Achievements: the achievement catalogue has no entry " + std::to_string(index));
}
