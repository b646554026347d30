#pragma once

class GameObject;
class MobController;

// The one mob model every board kind is shown on ("MobModel"): the body picture skinned per kind, a
// sparkle effect in the kind's colour, two hand slots with a pickaxe and a sword each (hidden on the
// board), and the clips the game logic fires: "Idle", "Activate", "Sell" (whose end returns the model to
// the pool), "ResetStates", and the fighting swing while "isMobFighting" is set (it plays the attack sound
// at the hit). Clips pose the body, never the model's own transform, which belongs to the cell and the drag.
class MobModelTemplate {
public:
    static constexpr const char* kName = "MobModel";
    static constexpr float kBodySize = 1.2f;
    static constexpr int kBodySortingOrder = 10;
    static constexpr float kSellSeconds = 0.35f;

    static MobController& Build(GameObject& parent);
};
