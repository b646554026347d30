#pragma once

class Animator;
class GameObject;
class MobTakenDamageController;
class Text;

// The dungeon's clips. A damage label's "takeDamage": at its start the label is busy and the boss
// flashes, a moment later the boss's colour is back, and the label rises and fades until, at its end, it
// is free and hidden. The boss container's "takeDamage": a short shake.
class DungeonClips {
public:
    static constexpr float kShakeSeconds = 0.25f;
    static constexpr float kShakeReach = 0.12f; // world units to each side

    struct Timing {
        float length = 0.9f;
        float normalColorAt = 0.12f;
        float rise = 70; // over the whole clip: reference pixels for an interface label, else world units
    };

    // `label` rises from where it stands now; `text` fades over the last third.
    static void AddLabel(Animator& animator, MobTakenDamageController& controller, GameObject& label, Text* text,
                         const Timing& timing);
    // `container` shakes about where it stands now.
    static void AddShake(Animator& animator, GameObject& container);
};
