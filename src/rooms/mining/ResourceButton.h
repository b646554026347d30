#pragma once
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/ScopedStatic.h"

#include <string>

class Button;
class CellController;
class Image;
class Text;
struct Currency;
struct ResourceElement;

// One entry of the resource panel: picks its resource for the cell when unlocked, offers it for its
// price when locked.
class ResourceButton : public Component {
public:
    static constexpr float kSelectVolume = 0.6f;
    static constexpr float kUnlockVolume = 0.5f;

    // Raised after a resource was unlocked and saved; the achievements hear it.
    static inline SceneScoped<Event<ResourceType>> OnResourceUnlocked;

    ResourceType type = ResourceType::None;
    Ref<Image> resourceImage;
    Ref<Text> resourceName; // optional: the translated name of the resource
    Ref<Button> selectButton;
    Ref<Button> unlockButton;
    Ref<Text> UnlockPriceText;
    Ref<Image> CoinsImage;
    Ref<Image> GemsImage;

    // Sets the type and names the entry and its buttons after it ("ResourceButton:Coal", ":select",
    // ":unlock"), so scripts and tests can press them.
    void SetType(ResourceType resourceType);
    void SetCell(const ResourceElement& element, CellController& cell);
    void SetResourceToCell(CellController& cell);
    void UnlockResource(CellController& cell, const Currency& price);

    static std::string EntryName(ResourceType type);
    // The text-table key of a resource's name: "resource_Coal".
    static std::string NameKey(ResourceType type);
};
