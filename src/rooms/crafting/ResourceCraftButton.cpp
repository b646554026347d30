/*
 * Runs a resource button of the crafting table: a press raises OnResourceSelected with the
 * button's resource, and the count shown comes from the wallet. The press subscription is made
 * once in Awake, while the one for mining deposits lasts from OnEnable to OnDisable.
 */
#include "rooms/crafting/ResourceCraftButton.h"

#include "core/LargeNumber.h"
#include "core/RuntimeDB.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "rooms/crafting/TableTap.h"
#include "rooms/mining/MiningCellController.h"
#include "rooms/mining/ResourceElement.h"
#include "ui/AudioController.h"

void ResourceCraftButton::Awake()
{
    if (auto* tap = GetComponent<TableTap>())
        press_ = tap->onPress.Subscribe([this] {
            AudioController::PlayOneShotByTypeUI(SoundType::none, kSoundVolume, HapticType::Selection);
            OnResourceSelected.Raise(type);
        });
}

void ResourceCraftButton::OnEnable()
{
    deposits_ = MiningCellController::OnResourceAdd.Subscribe([this](ResourceType t) { UpdateResourceCount(t); });
    // Deposits made while the button was disabled went unheard, so the count is read afresh.
    ShowCount();
}

void ResourceCraftButton::OnDisable()
{
    deposits_.Unsubscribe();
}

// Keeps a pointer to the element, which must outlive its use here, and redraws nothing; SetCell
// sets the picture and count.
void ResourceCraftButton::Initialize(const ResourceElement& element)
{
    resourceElement = &element;
    type = element.resourceType;
}

void ResourceCraftButton::SetCell(const ResourceElement& element)
{
    type = element.resourceType;
    if (resourceImage) resourceImage->sprite = element.sprite;
    ShowCount();
}

void ResourceCraftButton::Select()
{
    if (selectedImage) selectedImage->SetActive(true);
}

void ResourceCraftButton::UnSelect()
{
    if (selectedImage) selectedImage->SetActive(false);
}

void ResourceCraftButton::UpdateResourceCount(ResourceType deposited)
{
    if (deposited == type) ShowCount();
}

void ResourceCraftButton::ShowCount()
{
    if (!resourceCount || !RuntimeDB::localUser) return;
    const SmartValue<double>* held = RuntimeDB::localUser->miningCurrency.GetUserResource(type);
    resourceCount->text = LargeNumber::ToString(held ? held->Value() : 0);
}
