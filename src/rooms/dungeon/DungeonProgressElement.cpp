/*
 * Shows one mob's picture, sets its lock, and hands back 1 or 0 so the strip can add the slots up.
 */
#include "rooms/dungeon/DungeonProgressElement.h"

#include "board/MobPicture.h"
#include "board/MobsDatabase.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"

void DungeonProgressElement::Init(const MobSO& mob, int& unlocked)
{
    if (mobImage) mobImage->sprite = MobPicture::SpriteId(mob);
    const auto& catalogue = MobsDatabase::Instance();
    unlocked = catalogue && catalogue->IsMobUnlocked(mob.id()) ? 1 : 0;
    if (lockedImage) lockedImage->gameObject().SetActive(unlocked == 0);
}
