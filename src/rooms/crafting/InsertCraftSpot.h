#pragma once
#include "platform/Event.h"
#include "rooms/crafting/CraftSpot.h"

class ResourceBlock;

// A slot of the crafting table. A tap on it empties it; the release of that tap (or of a drag ending on
// it) raises OnDragEnd, on which the table drops the dragged block in and looks for a recipe again.
class InsertCraftSpot : public CraftSpot {
public:
    static constexpr const char* kTag = "InsertCraftSpot";
    static constexpr float kSoundVolume = 0.5f;

    Event<InsertCraftSpot&> OnDragEnd;

    void SetResource(ResourceBlock* block);
    void ClearSlot();
    ResourceBlock* Block() const;

protected:
    void Awake() override;

private:
    Subscription press_, tap_;
};
