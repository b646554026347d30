/*
 * Resource blocks move from a pool to the pointer and then into slots, and the slots' contents are
 * turned into a potion that can be brewed. A button press picks a block up, Update moves it and
 * drops it on release, and every drop or slot tap ends in TryCraft, which searches the recipes
 * afresh. GetPotionFromRecipes sets the state that Craft later relies on: canCraft, activeRecipe
 * and the multipliers. Craft then empties the slots and pays for the potions one at a time.
 */
#include "rooms/crafting/CraftingTableController.h"

#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "economy/MultiplierButton.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/LayerMask.h"
#include "platform/Physics.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rooms/crafting/EndCraftSpot.h"
#include "rooms/crafting/InsertCraftSpot.h"
#include "rooms/crafting/PotionController.h"
#include "rooms/crafting/PotionsDatabase.h"
#include "rooms/crafting/RecipeDatabase.h"
#include "rooms/crafting/ResourceBlock.h"
#include "rooms/crafting/ResourceCraftButton.h"
#include "rooms/crafting/ResourcesPoolController.h"
#include "rooms/mining/ResourcesDB.h"
#include "ui/AudioController.h"
#include "ui/MainCameraController.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {
// The ray starts from the main camera through the pointer's screen position, and the list is empty
// when there is no main camera. The mask is every layer with the single ignore-raycast bit
// cleared.
std::vector<RaycastHit> HitsUnderPointer(float maxDistance)
{
    const Camera* camera = Camera::main();
    if (!camera) return {};
    const Vec3 pointer = Input::mousePosition();
    const uint32_t mask = LayerMask::Everything & ~(1u << LayerMask::IgnoreRaycast);
    return Physics::RaycastAll(*camera, {pointer.x, pointer.y}, maxDistance, mask);
}
} // namespace

// The order matters: buttons get their resource type first, because Initialize looks each resource
// up by that type. Slots are collected from the container's children, and children without an
// InsertCraftSpot are skipped.
void CraftingTableController::Awake()
{
    // The table searches its own copy of the recipes. Without a catalogue the pointer stays null
    // and no set of blocks matches.
    if (const auto& catalogue = RecipeDatabase::Instance()) recipes = catalogue->Copy();
    draggableObject = nullptr;
    const auto& resources = ResourcesDB::Instance();
    const size_t kinds = resources ? resources->ResourceElements.size() : 0;
    // Position 0 stands for None, so both lists are walked from 1 and only as far as the shorter
    // one reaches. With 6 catalogue entries and 4 buttons, positions 1 to 3 are linked.
    for (size_t i = 1; i < kinds && i < resourceButtons.size(); ++i) {
        if (!resourceButtons[i]) continue;
        resourceButtons[i]->CraftingTableController = this;
        resourceButtons[i]->type = resources->ResourceElements[i].resourceType;
    }
    CraftSpots.clear();
    if (InsertCraftSpotsContainer)
        for (GameObject* child : InsertCraftSpotsContainer->children())
            if (auto* slot = child->GetComponent<InsertCraftSpot>()) {
                CraftSpots.emplace_back(slot);
                subscriptions.push_back(slot->OnDragEnd.Subscribe([this](InsertCraftSpot& s) { OnDragEndAction(s); }));
                slot->_resourceSetPos = ResourceSetPos;
            }
    if (EndCraftSpot) subscriptions.push_back(EndCraftSpot->OnTryCraft.Subscribe([this] { Craft(); }));
    Initialize();
    for (const auto& button : multiplierButtons)
        if (button)
            subscriptions.push_back(
                button->OnMultiplierChange.Subscribe([this](int wanted) { ChangeMultiplier(wanted); }));
    ShowChosenMultiplier();
    ShowMultiplier(false);
}

void CraftingTableController::ShowChosenMultiplier()
{
    for (const auto& button : multiplierButtons)
        if (button) button->SetChosen(button->multiplierCount == wantedMultiplier);
}

// Each button whose type is in the catalogue gets its data and cell, and its selection is wired to
// InstantiateObject. Each call adds another subscription per button, so Awake runs it once.
void CraftingTableController::Initialize()
{
    const auto& resources = ResourcesDB::Instance();
    if (!resources) return;
    for (size_t i = 1; i < resourceButtons.size(); ++i) {
        ResourceCraftButton* button = resourceButtons[i].get();
        if (!button) continue;
        const ResourceElement* element = resources->GetResource(button->type);
        if (!element) continue;
        button->Initialize(*element);
        button->SetCell(*element);
        subscriptions.push_back(button->OnResourceSelected.Subscribe([this](ResourceType t) { InstantiateObject(t); }));
        button->UnSelect();
    }
}

void CraftingTableController::UnselectAll()
{
    for (size_t i = 1; i < resourceButtons.size(); ++i)
        if (resourceButtons[i]) resourceButtons[i]->UnSelect();
}

// Takes a free block from the pool, dresses it as the chosen resource and makes it the dragged
// one. With no pool, container or free block, nothing new is picked up.
void CraftingTableController::InstantiateObject(ResourceType type)
{
    UnselectAll();
    for (size_t i = 1; i < resourceButtons.size(); ++i)
        if (resourceButtons[i] && resourceButtons[i]->type == type) {
            resourceButtons[i]->Select();
            break;
        }
    auto* pool = ResourcesPoolController::Instance.get();
    ResourceBlock* block = pool && ResourcesContainer ? pool->GetFreeResource(*ResourcesContainer) : nullptr;
    if (!block) return;
    block->type = type;
    if (block->mesh && ResourcesDB::Instance()) block->mesh->sprite = ResourcesDB::Instance()->GetResourceTexture(type);
    // Only one block is in hand at a time, so one still being dragged goes back to the pool before
    // the new one replaces it.
    if (draggableObject) pool->SendToPool(*draggableObject);
    draggableObject = block;
    // Under the finger from the first frame.
    if (const auto hits = HitsUnderPointer(std::numeric_limits<float>::max()); !hits.empty())
        block->transform().SetPosition(hits.front().point);
}

// Works only while a block is in hand. A release over a slot hands the block to OnDragEndAction
// and ends the frame's work. A release elsewhere does not drop the block: in the crafting room it
// goes on following the pointer.
void CraftingTableController::Update()
{
    if (!draggableObject) return;
    if (Input::GetMouseButtonUp(0)) {
        for (const RaycastHit& hit : HitsUnderPointer(kMaxDropDistance))
            if (hit.gameObject->tag == InsertCraftSpot::kTag)
                if (auto* slot = hit.gameObject->GetComponent<InsertCraftSpot>()) {
                    OnDragEndAction(*slot);
                    return;
                }
    }
    if (MainCameraController::ActiveRoom == RoomType::Crafting) {
        const auto hits = HitsUnderPointer(std::numeric_limits<float>::max());
        if (!hits.empty()) {
            Vec3 point = hits.front().point;
            // The block keeps its own depth; only x and y follow the point that was hit.
            point.z = draggableObject->transform().position().z;
            draggableObject->transform().SetPosition(point);
        }
        return;
    }
    // Reached only when another room is active: the block in hand goes back to the pool and no
    // button stays selected.
    if (ResourcesPoolController::Instance) ResourcesPoolController::Instance->SendToPool(*draggableObject);
    draggableObject = nullptr;
    UnselectAll();
}

// One release can arrive here twice, from Update and from the slot's own OnDragEnd. That does no
// harm: after the first call the slot is full and the hand is empty, so the second only repeats
// the search.
void CraftingTableController::OnDragEndAction(InsertCraftSpot& slot)
{
    // A full slot keeps its block, and the dragged one stays in hand.
    if (!slot.activeObj && draggableObject) {
        slot.SetResource(draggableObject.get());
        draggableObject = nullptr;
        UnselectAll();
    }
    // Runs even when nothing was dropped, because a press may just have emptied the slot and the
    // earlier match no longer holds.
    TryCraft();
}

// Puts the bottle made by GetPotionFromRecipes on the end spot and colours it by activePotionSo,
// which that call has just set. When there is no potion to show, the multiplier text is cleared as
// well.
void CraftingTableController::TryCraft()
{
    PotionController* potion = nullptr;
    if (!GetPotionFromRecipes(potion)) {
        ShowMultiplier(false);
        return;
    }
    if (!EndCraftSpot) return;
    EndCraftSpot->SetPotion(*potion);
    activePotion = potion;
    if (const PotionSO* kind = PotionsDatabase::Find(activePotionSo)) EndCraftSpot->SetWaterTexture(*potion, *kind);
}

bool CraftingTableController::GetPotionFromRecipes(PotionController*& potion)
{
    // Cleared before anything else, so each early return below leaves the table unable to craft.
    canCraft = false;
    potion = nullptr;
    std::vector<ResourceType> kinds;
    for (const auto& slot : CraftSpots)
        if (slot && slot->_resourceType != ResourceType::None) kinds.push_back(slot->_resourceType);
    activeResourceToCraft.clear();
    activeRecipe = nullptr;

    PotionType matched = PotionType::None;
    const PotionRecipe* recipe = nullptr;
    if (!recipes || !recipes->GetPotionByRecipe(kinds, matched, &recipe)) {
        // The slots no longer make a potion, so the bottle on show is hidden and forgotten.
        if (activePotion) activePotion->gameObject().SetActive(false);
        activePotion = nullptr;
        return false;
    }
    // The recipe that matched the slots, not merely the first one brewing the same potion.
    activeRecipe = recipe;
    std::vector<ResourceToCraft> ingredients;
    RecipeDatabase::GetPotionPrice(*recipe, ingredients);
    SetMultiplierCount(ingredients);
    activeResourceToCraft = ingredients;

    const PotionSO* kind = PotionsDatabase::Find(matched);
    // A recipe can match and still give no bottle. The result is then false, and TryCraft hides
    // the multiplier that was shown just above.
    if (!kind || !potionTemplate || !EndCraftSpot) return false;
    potion = potionTemplate(EndCraftSpot->gameObject(), *kind);
    if (!potion) return false;
    canCraft = true;
    activePotionSo = matched;
    return true;
}

// The scarcest ingredient sets the limit. If the wallet covers one ingredient 3 times and another
// 5 times, activeMultiplier is 3; a wanted 10 then shows x3, and a wanted 1 shows x1.
void CraftingTableController::SetMultiplierCount(const std::vector<ResourceToCraft>& ingredients)
{
    if (ingredients.empty() || !RuntimeDB::localUser) return;
    const MiningCurrency& wallet = RuntimeDB::localUser->miningCurrency;
    int least = std::numeric_limits<int>::max();
    for (const ResourceToCraft& ingredient : ingredients)
        least = std::min(least, wallet.CanBuyCount(ingredient.resourceType, ingredient.resourceCount));
    activeMultiplier = least;
    shownMultiplier = std::min(activeMultiplier, wantedMultiplier);
    ShowMultiplier(true);
}

// The choice is remembered even when no recipe is matched. The count is worked out again only
// while there are ingredients to price.
void CraftingTableController::ChangeMultiplier(int wanted)
{
    wantedMultiplier = wanted;
    ShowChosenMultiplier();
    if (!activeResourceToCraft.empty()) SetMultiplierCount(activeResourceToCraft);
}

void CraftingTableController::ShowMultiplier(bool shown)
{
    if (ActiveCraftMultiplierText)
        ActiveCraftMultiplierText->text = shown ? "x" + std::to_string(shownMultiplier) : std::string();
}

// Brews shownMultiplier potions, the number the player sees, rather than the wanted number.
void CraftingTableController::Craft()
{
    if (!canCraft) return;
    const int count = shownMultiplier;
    // Brewing nothing is no craft: no sound, no event, the table stays as it is.
    if (count < 1 || !activeRecipe) return;
    for (const auto& slot : CraftSpots)
        if (slot && slot->activeObj) slot->ClearSlot();
    if (activePotion) activePotion->OnCrafted();
    // Cleared before brewing, so another tap does nothing until a new match sets it again.
    canCraft = false;
    activePotion = nullptr;
    int brewed = 0;
    for (int i = 0; i < count; ++i)
        if (AddPotionToUser()) ++brewed;
    ShowMultiplier(false);
    // The sound, the event and the save need at least one potion that was really paid for.
    if (brewed == 0) return;
    AudioController::PlayOneShotByTypeUI(SoundType::upgrade, kCraftVolume, HapticType::Selection);
    OnPotionCraftedSuccessfully.Raise();
    RuntimeDB::SaveUser();
}

// The first loop only checks and the second only takes. With a recipe of 2 and 3 units and a
// wallet of 5 and 3, the first call leaves 3 and 0; the next stops at the second ingredient with
// nothing taken.
bool CraftingTableController::AddPotionToUser()
{
    if (!activeRecipe || !RuntimeDB::localUser) return false;
    MiningCurrency& wallet = RuntimeDB::localUser->miningCurrency;
    // All or nothing: a potion is never brewed from part of its ingredients.
    for (const ResourceToCraft& ingredient : activeRecipe->resourceTypes) {
        const SmartValue<double>* held = wallet.GetUserResource(ingredient.resourceType);
        if (!held || held->Value() < ingredient.resourceCount) return false;
    }
    for (const ResourceToCraft& ingredient : activeRecipe->resourceTypes)
        wallet.WithdrawResource(ingredient.resourceType, ingredient.resourceCount);
    RuntimeDB::localUser->inventory.AddPotion(activeRecipe->outPotion);
    return true;
}

// Each call replaces the listeners of both buttons, so the advert button uses the count of the
// latest call.
void CraftingTableController::EnableDoublePotionForAdPanel(int count)
{
    if (DoublePotionsPanel) DoublePotionsPanel->SetActive(true);
    GameObject* panel = DoublePotionsPanel;
    if (CloseDoublePotionsPanel)
        CloseDoublePotionsPanel->SetOnlyListener([panel] {
            if (panel) panel->SetActive(false);
        });
    if (DoublePotionsAdButton)
        DoublePotionsAdButton->SetOnlyListener([this, count] {
            if (!showRewardedAd) return;
            // The reward comes later, when the table may be gone, so it is held through a Ref and
            // tested again before brewing.
            Ref<CraftingTableController> self(this);
            showRewardedAd([self, count] {
                if (!self) return;
                for (int i = 0; i < count; ++i) self->AddPotionToUser();
            });
        });
}
