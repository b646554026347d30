#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Animator;
class SpriteRenderer;

// The bottle the crafting table shows on its end spot.
class PotionController : public Component {
public:
    static constexpr const char* kIdleTrigger = "Idle";
    static constexpr const char* kCraftedTrigger = "Crafted";

    Ref<Animator> animator;
    Ref<SpriteRenderer> liquid; // "potion/Water"
    Ref<SpriteRenderer> foam;

    // Shows the bottle and plays its crafted animation, which ends by hiding it.
    void OnCrafted();
    void Disable();
};
