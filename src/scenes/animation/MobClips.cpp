/*
 * Computes a mob's poses from clip time alone and writes them to the body's transform and the
 * picture's alpha. AddTo wraps the pose functions in clips, each of which passes its pose through
 * Apply, and registers them with the animator. Events on the sale and attack clips call back into
 * the controller or return to the fighting stance. The pose functions keep no state, so a clip can
 * restart at any time.
 */
#include "scenes/animation/MobClips.h"

#include "board/MobController.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "scenes/animation/Easing.h"
#include "ui/ReducedMotion.h"

#include <cmath>
#include <functional>

using Easing::Wave;

MobClips::Pose MobClips::Idle(float t, float phase)
{
    const float breath = Wave(t, kIdleSeconds, phase);
    Pose pose;
    // The 1 + keeps the lift between 0 and 0.06, so the mob never sinks below its stand. Two bobs
    // fit one breath, so the loop closes without a jump.
    pose.lift = 0.03f * (1 + Wave(t, kIdleSeconds / 2, phase));
    // Breathing is tall, never wide: the width stays the cell's.
    pose.scaleY = 1 + 0.04f * breath;
    return pose;
}

MobClips::Pose MobClips::Activate(float t)
{
    // Airborne for the first 55%, squash on landing, then a short rest.
    constexpr float kAir = 0.55f, kLand = 0.2f;
    const float u = std::fmod(t, kActivateSeconds) / kActivateSeconds;
    Pose pose;
    if (u < kAir) {
        // Half a sine, 0 at take-off and at landing; at u = 0.275 the arc is 1, giving lift 0.32,
        // height 1.06 and width 0.95.
        const float arc = std::sin(std::numbers::pi_v<float> * u / kAir);
        pose.lift = 0.32f * arc;
        pose.scaleY = 1 + 0.06f * arc;
        pose.scaleX = 1 - 0.05f * arc;
    } else if (u < kAir + kLand) {
        // Another half sine, so the squash starts and ends at normal size; its peak at u = 0.65 is
        // 0.86 tall and 1.12 wide.
        const float squash = std::sin(std::numbers::pi_v<float> * (u - kAir) / kLand);
        pose.scaleY = 1 - 0.14f * squash;
        pose.scaleX = 1 + 0.12f * squash;
    }
    return pose;
}

MobClips::Pose MobClips::Sell(float t)
{
    const float u = Clamp01(t / kSellSeconds);
    constexpr float kPuff = 0.25f;
    Pose pose;
    float scale;
    if (u < kPuff) {
        scale = 1 + 0.18f * Easing::Smooth(u / kPuff);
    } else {
        const float shrink = (u - kPuff) / (1 - kPuff);
        // Starts from the 1.18 the puff ended on, so the size does not jump, and reaches 0 at the
        // end; halfway through the shrink it is 1.18 * 0.25 = 0.295.
        scale = 1.18f * (1 - shrink) * (1 - shrink);
    }
    pose.scaleX = pose.scaleY = scale;
    pose.lift = 0.35f * u;
    pose.rotation = 70 * u * u;
    // Squaring holds the fade back: alpha is still 0.75 at half time and 0 at the end.
    pose.alpha = 1 - u * u;
    return pose;
}

MobClips::Pose MobClips::Fight(float t)
{
    // Lean back, strike forward at the middle, settle.
    const float u = std::fmod(t, kFightSeconds) / kFightSeconds;
    Pose pose;
    if (u < 0.4f) {
        pose.rotation = 10 * Easing::Smooth(u / 0.4f);
    } else if (u < 0.5f) {
        // Each phase starts where the last one ended: the lean reaches 10, the strike swings to 10
        // - 28 = -18 at u = 0.5, and the settling brings it back to 0.
        pose.rotation = 10 - 28 * Easing::Smooth((u - 0.4f) / 0.1f);
        pose.lift = 0.12f * (u - 0.4f) / 0.1f;
    } else {
        const float back = Easing::Smooth((u - 0.5f) / 0.5f);
        pose.rotation = -18 * (1 - back);
        pose.lift = 0.12f * (1 - back);
    }
    return pose;
}

float MobClips::PhaseOf(uint64_t sequence)
{
    // The multiplier spreads consecutive sequence numbers over 0 to 0.999, so mobs made one after
    // another do not breathe in step: sequence 1 gives 0.761, sequence 2 gives 0.522.
    return static_cast<float>((sequence * 2654435761u) % 1000u) / 1000.f;
}

// Writes every part of the pose, so nothing of the previous clip's scale, turn or fade remains. Of
// the colour only alpha changes, and the body keeps its z.
void MobClips::Apply(GameObject& body, SpriteRenderer& picture, const Pose& pose, float standLift, float height)
{
    // Scaling about the feet: the centre drops as the body squashes.
    const float feetShift = (pose.scaleY - 1) * height / 2;
    body.transform.localPosition = {0, standLift + pose.lift + feetShift, body.transform.localPosition.z};
    body.transform.localScale = {pose.scaleX, pose.scaleY, 1};
    body.transform.localRotation = pose.rotation;
    picture.color.a = pose.alpha;
}

namespace {
AnimationClip Clip(const char* name, float length, bool loop, std::function<void(float)> pose)
{
    AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    clip.sample = [pose = std::move(pose)](GameObject&, float t) { pose(t); };
    return clip;
}
} // namespace

void MobClips::AddTo(Animator& animator, MobController& controller, GameObject& body, SpriteRenderer& picture,
                     float standLift, float height)
{
    // Weak references: the clips live in the model's animator, the parts may go first at scene end.
    const Ref<GameObject> bodyRef(&body);
    const Ref<SpriteRenderer> pictureRef(&picture);
    // The inner function copies the references and numbers, since it outlives this call, and skips
    // the frame if either part is gone.
    const auto poser = [=](Pose (*shape)(float)) {
        return [=](float t) {
            if (bodyRef && pictureRef) Apply(*bodyRef, *pictureRef, shape(t), standLift, height);
        };
    };
    const float phase = PhaseOf(controller.gameObject().sequence());
    // With reduced motion an idle or working mob stands still; a sale only fades.
    animator.AddClip(Clip(MobController::kIdleTrigger, kIdleSeconds, true, [=](float t) {
        if (bodyRef && pictureRef)
            Apply(*bodyRef, *pictureRef, ReducedMotion::On() ? Rest() : Idle(t, phase), standLift, height);
    }));
    animator.AddClip(Clip(MobController::kActivateTrigger, kActivateSeconds, true, [=](float t) {
        if (bodyRef && pictureRef)
            Apply(*bodyRef, *pictureRef, ReducedMotion::On() ? Rest() : Activate(t), standLift, height);
    }));
    // Zero length: one sample of the rest pose clears what an interrupted clip left behind.
    animator.AddClip(Clip(MobController::kResetStatesTrigger, 0, false, poser([](float) { return Rest(); })));

    const Ref<MobController> model(&controller);
    AnimationClip sell = Clip(MobController::kSellTrigger, kSellSeconds, false, [=](float t) {
        if (!bodyRef || !pictureRef) return;
        Pose pose = Rest();
        pose.alpha = Sell(t).alpha;
        Apply(*bodyRef, *pictureRef, ReducedMotion::On() ? pose : Sell(t), standLift, height);
    });
    // Fires at the clip's end, when scale and alpha have both reached 0, so the mob is not seen to
    // vanish.
    sell.events.push_back({kSellSeconds, kSendToPoolEvent, [model] {
                               if (model) model->SendToPool();
                           }});
    animator.AddClip(std::move(sell));

    // The stance swings without a sound; a hit's "Attack" swings once with it, then the stance goes on.
    animator.AddClip(Clip(kFightClip, kFightSeconds, true, poser(&Fight)));
    animator.BindFlag(MobController::kFightingFlag, kFightClip, "");
    AnimationClip attack = Clip(MobController::kAttackTrigger, kFightSeconds, false, poser(&Fight));
    const Ref<Animator> animatorRef(&animator);
    // Half time is the end of the forward strike, where the pose is turned furthest, so the sound
    // falls on the blow.
    attack.events.push_back({kFightSeconds / 2, kAttackEvent, [model] {
                                 if (model) model->PlayAttackSound();
                             }});
    // The flag is read when the swing ends, not when it starts, so a mob that stopped fighting
    // meanwhile is not put back into the stance.
    attack.events.push_back({kFightSeconds, kBackToStanceEvent, [animatorRef] {
                                 if (animatorRef && animatorRef->GetBool(MobController::kFightingFlag))
                                     animatorRef->Play(kFightClip);
                             }});
    animator.AddClip(std::move(attack));
}
