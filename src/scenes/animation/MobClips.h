#pragma once
#include <cstdint>

class Animator;
class GameObject;
class MobController;
class SpriteRenderer;

// The mob model's clips. They pose the body only (the model's own transform belongs to the cell and the
// drag): "Idle" breathes and bobs, "Activate" hops on a working spawner, "Sell" puffs up, shrinks and
// fades, and at its end returns the model to the pool, "ResetStates" stands it straight, while
// "isMobFighting" is set "Fight" swings, and "Attack" (a fighting cell's hit) swings once, playing the
// attack sound at the hit, and goes back to "Fight". Poses keep the feet where
// they are, so a squash looks like weight.
class MobClips {
public:
    static constexpr float kIdleSeconds = 2.4f;
    static constexpr float kActivateSeconds = 0.9f;
    static constexpr float kSellSeconds = 0.35f;
    static constexpr float kFightSeconds = 1.0f;
    static constexpr const char* kFightClip = "Fight";
    static constexpr const char* kSendToPoolEvent = "SendToPool";
    static constexpr const char* kAttackEvent = "PlayAttackSound";
    static constexpr const char* kBackToStanceEvent = "BackToStance";

    struct Pose {
        float lift = 0; // world units up
        float scaleX = 1, scaleY = 1;
        float rotation = 0; // degrees
        float alpha = 1;
    };

    // `phase` (0..1) keeps a board of idle mobs from breathing in step.
    static Pose Idle(float t, float phase);
    static Pose Activate(float t);
    static Pose Sell(float t);
    static Pose Fight(float t);
    static Pose Rest() { return {}; }

    // A phase for a model, the same every time for the same object.
    static float PhaseOf(uint64_t sequence);

    // `body` is posed; `picture` (on the body) carries the alpha; `standLift` is where the body rests
    // above the model's origin and `height` its size.
    static void Apply(GameObject& body, SpriteRenderer& picture, const Pose& pose, float standLift, float height);
    static void AddTo(Animator& animator, MobController& controller, GameObject& body, SpriteRenderer& picture,
                      float standLift, float height);
};
