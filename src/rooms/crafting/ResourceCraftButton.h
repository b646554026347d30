#pragma once
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

class CraftingTableController;
class GameObject;
class SpriteRenderer;
class Text;
struct ResourceElement;

// A 3D resource button on the crafting table: a press puts a block of its resource under the finger.
// While it is active its count follows the wallet on every mining deposit of its kind.
class ResourceCraftButton : public Component {
public:
    static constexpr float kSoundVolume = 0.6f;

    ResourceType type = ResourceType::None;
    Ref<SpriteRenderer> resourceImage;
    GameObject* selectedImage = nullptr; // shown while its resource is dragged
    Ref<Text> resourceCount;
    Ref<::CraftingTableController> CraftingTableController;
    const ResourceElement* resourceElement = nullptr;
    Event<ResourceType> OnResourceSelected;

    void Initialize(const ResourceElement& element);
    void SetCell(const ResourceElement& element);
    void Select();
    void UnSelect();
    void UpdateResourceCount(ResourceType deposited);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCount();
    Subscription press_, deposits_;
};
