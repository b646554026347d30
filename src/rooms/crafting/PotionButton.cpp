/*
 * Shows how many potions of one kind the player holds and turns a press into OnPotionClick or the
 * no-potion prompt. Initialize binds the button to its kind, while the subscriptions made in
 * OnEnable keep the number current.
 */
#include "rooms/crafting/PotionButton.h"

#include "core/RuntimeDB.h"
#include "core/registry/ResourceRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "rooms/crafting/CraftingTableController.h"
#include "rooms/crafting/PotionSO.h"
#include "rooms/mining/MiningCellController.h"
#include "ui/NoCurrencyController.h"

#include <algorithm>

// The count is also read at once, since changes made while the button was disabled were not heard.
void PotionButton::OnEnable()
{
    crafted_ = CraftingTableController::OnPotionCraftedSuccessfully.Subscribe([this] { UpdateUI(); });
    // The dungeon's potion button and the tutorial's free potion change counts too.
    counted_ = Inventory::OnPotionsCountChanged.Subscribe([this] { ShowCount(); });
    ShowCount();
}

void PotionButton::OnDisable()
{
    crafted_.Unsubscribe();
    counted_.Unsubscribe();
}

// The inventory holds one entry per potion, so the count is the number of entries of this type;
// without a user it is 0.
int PotionButton::Count() const
{
    if (!RuntimeDB::localUser) return 0;
    const auto& potions = RuntimeDB::localUser->inventory.potions;
    return static_cast<int>(
        std::count_if(potions.begin(), potions.end(), [this](const Potion& p) { return p.PotionType == type; }));
}

void PotionButton::Initialize(const PotionSO& kind)
{
    // Only the address is kept, so the kind must outlive the button.
    kind_ = &kind;
    type = kind.PotionType;
    if (WaterImage) WaterImage->color = kind.LiquidColor();
    if (BG) BG->color = kind.LiquidColor();
    if (BuffImage) BuffImage->sprite = kind.BuffImage;
    ShowCount();
    if (button)
        button->SetOnlyListener([this] {
            if (Count() == 0) {
                if (NoCurrencyController::Instance) NoCurrencyController::Instance->NoPotionPopup(type, 1);
                return;
            }
            if (kind_) OnPotionClick.Raise(*kind_);
            // Listeners may have used the potion during the event, so the count is read again.
            UpdateUI();
        });
    UpdateUI();
}

void PotionButton::UpdateUI()
{
    ShowCount();
    // Makes the crafting table's resource counts current after a craft.
    for (const ResourceRow& resource : ResourceRegistry::Rows()) {
        // With no listeners left there is nobody to tell, and the remaining resources are skipped.
        if (!MiningCellController::OnResourceAdd.HasListeners()) break;
        MiningCellController::OnResourceAdd.Raise(resource.value);
    }
}

void PotionButton::ShowCount()
{
    if (potionsCount) potionsCount->text = std::to_string(Count());
}
