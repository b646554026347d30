#pragma once

class GameObject;
class PotionController;
struct PotionSO;

// The bottle the crafting table shows: "potion" (the kind's picture) over "potion/Water" (a glow in the
// liquid colour) and "Foam". Its "Crafted" animation lifts it away and ends by hiding it.
class PotionModelTemplate {
public:
    static constexpr float kSize = 1.6f;
    static constexpr int kSortingOrder = 40;
    static constexpr float kCraftedSeconds = 0.6f;

    static PotionController& Build(GameObject& parent, const PotionSO& kind);
};
