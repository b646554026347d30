#pragma once
#include "platform/Event.h"
#include "rooms/crafting/CraftSpot.h"

struct PotionSO;
class PotionController;
class SpriteRenderer;

// The end of the crafting table, where the brewable potion is shown; a tap on it asks for the craft.
class EndCraftSpot : public CraftSpot {
public:
    static constexpr float kSoundVolume = 0.5f;

    Vec3 ObjPosition{-0.01f, 1.302f, 1.102f};
    Vec3 ObjRotation{52.2f, 1.302f, 1.102f}; // degrees; the flat table turns about z only
    Ref<SpriteRenderer> activeMat;           // the shown potion's liquid
    Event<> OnTryCraft;

    // Replaces the shown potion with this one.
    void SetPotion(PotionController& potion);
    // Idle animation; the liquid and the foam in the kind's two colours.
    void SetWaterTexture(PotionController& potion, const PotionSO& kind);

protected:
    void Awake() override;

private:
    Subscription tap_;
};
