#pragma once

class Animator;
class GameObject;
class MobTakenDamageController;
class Text;

// The damage label's "takeDamage" clip: at its start the label is busy and the boss flashes, a moment
// later the boss's colour is back, and the label rises and fades until, at its end, it is free and hidden.
class DamageLabelClips {
public:
    struct Timing {
        float length = 0.9f;
        float normalColorAt = 0.12f;
        float rise = 70; // over the whole clip: reference pixels for an interface label, else world units
    };

    // `label` rises from where it stands now; `text` fades over the last third.
    static void AddTo(Animator& animator, MobTakenDamageController& controller, GameObject& label, Text* text,
                      const Timing& timing);
};
