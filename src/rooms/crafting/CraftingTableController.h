#pragma once
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ScopedStatic.h"
#include "rooms/crafting/PotionRecipe.h"

#include <functional>
#include <memory>
#include <vector>

class Button;
class EndCraftSpot;
class GameObject;
class InsertCraftSpot;
class MultiplierButton;
class PotionController;
class RecipeDatabase;
class ResourceBlock;
class ResourceCraftButton;
class Text;
struct PotionSO;

// The crafting table: resource blocks dropped into its slots are matched against the recipes; when one
// matches and the wallet pays for it at least once, its potion stands on the end spot with "x" and how
// many one craft brews (the chosen multiplier, or fewer if the wallet pays for fewer); a tap brews them.
class CraftingTableController : public Component {
public:
    static constexpr float kMaxDropDistance = 100;
    static constexpr float kPickVolume = 0.6f;
    static constexpr float kCraftVolume = 0.5f;

    // By resource catalogue position; position 0 (None) has none.
    std::vector<Ref<ResourceCraftButton>> resourceButtons;
    GameObject* InsertCraftSpotsContainer = nullptr;
    std::vector<Ref<InsertCraftSpot>> CraftSpots;
    Ref<::EndCraftSpot> EndCraftSpot;
    Vec3 ResourceSetPos;
    GameObject* ResourcesContainer = nullptr;
    Ref<Text> ActiveCraftMultiplierText;
    std::vector<Ref<MultiplierButton>> multiplierButtons;
    Ref<ResourceBlock> draggableObject;

    int activeMultiplier = 1;
    int wantedMultiplier = 1;
    int shownMultiplier = 1;
    Ref<PotionController> activePotion;
    PotionType activePotionSo = PotionType::None;
    std::vector<ResourceToCraft> activeResourceToCraft;
    bool canCraft = false;

    // The advert offer of more potions; nothing opens it yet.
    GameObject* DoublePotionsPanel = nullptr;
    Ref<Button> DoublePotionsAdButton;
    Ref<Button> CloseDoublePotionsPanel;
    // Shows a rewarded advert and runs the action once it is earned; set by the scene.
    std::function<void(std::function<void()>)> showRewardedAd;

    // Makes a potion kind's bottle under the parent; set by the scene.
    std::function<PotionController*(GameObject& parent, const PotionSO& kind)> potionTemplate;

    static inline SceneScoped<Event<>> OnPotionCraftedSuccessfully;

    void Initialize();
    void InstantiateObject(ResourceType type);
    void OnDragEndAction(InsertCraftSpot& slot);
    void TryCraft();
    bool GetPotionFromRecipes(PotionController*& potion);
    void SetMultiplierCount(const std::vector<ResourceToCraft>& ingredients);
    void ChangeMultiplier(int wanted);
    void Craft();
    // One potion of the matched recipe for its ingredients; false, and nothing taken or added, when the
    // wallet cannot pay for it.
    bool AddPotionToUser();
    void EnableDoublePotionForAdPanel(int count);

    const PotionRecipe* ActiveRecipe() const { return activeRecipe; }

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowMultiplier(bool shown);
    void ShowChosenMultiplier();
    void UnselectAll();

    std::shared_ptr<RecipeDatabase> recipes; // the table's own copy
    const PotionRecipe* activeRecipe = nullptr;
    std::vector<Subscription> subscriptions;
};
