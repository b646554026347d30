/*
 * Holds one resource block and reports taps to the crafting table. Pressing empties the slot, and
 * the release raises OnDragEnd, so the table sees the slot already cleared.
 */
#include "rooms/crafting/InsertCraftSpot.h"

#include "platform/GameObject.h"
#include "rooms/crafting/ResourceBlock.h"
#include "rooms/crafting/ResourcesPoolController.h"
#include "rooms/crafting/TableTap.h"
#include "ui/AudioController.h"

void InsertCraftSpot::Awake()
{
    // The table finds slots under the pointer by this tag before it asks for the component.
    gameObject().tag = kTag;
    if (auto* tap = GetComponent<TableTap>()) {
        press_ = tap->onPress.Subscribe([this] { ClearSlot(); });
        tap_ = tap->onTap.Subscribe([this] { OnDragEnd.Raise(*this); });
    }
}

ResourceBlock* InsertCraftSpot::Block() const
{
    return activeObj ? activeObj->GetComponent<ResourceBlock>() : nullptr;
}

// Does not send an earlier block back to the pool, so callers check that activeObj is empty first.
void InsertCraftSpot::SetResource(ResourceBlock* block)
{
    if (!block) return;
    AudioController::PlayOneShotByTypeUI(SoundType::merge, kSoundVolume, HapticType::Selection);
    activeObj = &block->gameObject();
    _resourceType = block->type;
    block->gameObject().SetParent(&gameObject());
    SetResourceSmoothly(block->gameObject());
}

void InsertCraftSpot::ClearSlot()
{
    // Must come before activeObj is reset, since Block() reads it.
    if (ResourceBlock* block = Block())
        if (ResourcesPoolController::Instance) ResourcesPoolController::Instance->SendToPool(*block);
    AudioController::PlayOneShotByTypeUI(SoundType::close, kSoundVolume, HapticType::Selection);
    activeObj = nullptr;
    _resourceType = ResourceType::None;
}
