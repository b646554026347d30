/*
 * Builds two clips and hands them to an Animator: a damage label that rises and fades while events
 * drive its controller, and a sideways shake. Both samplers work from the position captured when
 * the clip is added, plus the clip time, so replays do not drift. Reduced motion is read at each
 * sample, so a change of the setting shows in the middle of a clip.
 */
#include "scenes/animation/DungeonClips.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/dungeon/MobTakenDamageController.h"
#include "scenes/animation/Easing.h"
#include "ui/ReducedMotion.h"

void DungeonClips::AddLabel(Animator& animator, MobTakenDamageController& controller, GameObject& label, Text* text,
                            const Timing& timing)
{
    // The events hold a Ref and test it before the call, so one that fires after the controller is
    // gone does nothing.
    Ref<MobTakenDamageController> self(&controller);
    const auto call = [self](void (MobTakenDamageController::*operation)()) {
        return [self, operation] {
            if (self) (self.get()->*operation)();
        };
    };
    AnimationClip clip;
    clip.name = MobTakenDamageController::kTakeDamageTrigger;
    clip.length = timing.length;
    clip.events = {{0, "setBusy", call(&MobTakenDamageController::setBusy)},
                   {0, "SetDamageColor", call(&MobTakenDamageController::SetDamageColor)},
                   {timing.normalColorAt, "SetNormalColor", call(&MobTakenDamageController::SetNormalColor)},
                   {timing.length, "setFree", call(&MobTakenDamageController::setFree)},
                   {timing.length, "DisableSelf", call(&MobTakenDamageController::DisableSelf)}};
    const Vec3 start = label.transform.localPosition;
    const Ref<Text> faded(text);
    // Captured once because each sample overwrites the text's colour; fading from the current
    // value would compound from frame to frame.
    const Color color = text ? text->color : Color::White();
    clip.sample = [start, faded, color, timing](GameObject& object, float t) {
        const float share = t / timing.length;
        // With reduced motion the label fades where it appeared.
        const float rise = ReducedMotion::On() ? 0.0f : timing.rise * Easing::Smooth(share);
        // An interface label rises in reference pixels (y grows downwards), a world one in units.
        if (auto* rect = object.GetComponent<RectTransform>())
            rect->displacement.y = -rise;
        else
            object.transform.localPosition = start + Vec3(0, rise, 0);
        if (!faded) return;
        faded->color = color;
        // Alpha stays full until share reaches 2/3, then falls evenly to 0: at share 0.8 the
        // factor is 3 * 0.2 = 0.6.
        faded->color.a = color.a * Clamp01(3 * (1 - share));
    };
    animator.AddClip(std::move(clip));
}

void DungeonClips::AddShake(Animator& animator, GameObject& container)
{
    AnimationClip clip;
    clip.name = "takeDamage";
    clip.length = kShakeSeconds;
    const Vec3 rest = container.transform.localPosition;
    clip.sample = [rest](GameObject& object, float t) {
        const float fade = ReducedMotion::On() ? 0 : 1 - t / kShakeSeconds; // the flash alone tells the hit
        // Three full swings fit the clip. The sine is 0 at the start and the fade is 0 at the end,
        // so the container leaves and regains its rest position without a jump.
        object.transform.localPosition = rest + Vec3(kShakeReach * fade * Easing::Wave(t, kShakeSeconds / 3), 0, 0);
    };
    animator.AddClip(std::move(clip));
}
