#pragma once
#include <vector>

class GameObject;
class MultiplierControllerPanel;

// The timer panel of every potion kind, on the main screen at the right under the potions button: each
// doubling kind
// shows "BoostReadout:<PotionType>" with its picture and the seconds left ("BoostTime:<PotionType>") while
// its boost runs, the running ones one under the other; the two instant kinds show nothing.
class BoostReadoutsTemplate {
public:
    static constexpr const char* kName = "BoostReadouts";

    // In PotionType order, one per kind.
    static std::vector<MultiplierControllerPanel*> Build(GameObject& hud);
};
