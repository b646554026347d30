/*
 * Registers one looping clip that drives a sprite's alpha and its uniform scale from a single
 * share, so the two swell and shrink together.
 */
#include "scenes/animation/PulseClip.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "scenes/animation/Easing.h"
#include "ui/ReducedMotion.h"

void PulseClip::AddTo(Animator& animator, Ref<SpriteRenderer> picture, float minAlpha, float maxAlpha)
{
    AnimationClip clip;
    clip.name = kName;
    clip.length = kSeconds;
    clip.loop = true;
    // Captures by value, as the clip is sampled after this call has returned. With alphas 0.4 to
    // 0.8, a share of 0.5 gives alpha 0.6 and scale 1.025.
    clip.sample = [=](GameObject&, float t) {
        if (!picture) return;
        // Held bright and still for a player who asked for less motion.
        const float share = ReducedMotion::On() ? 1.0f : 0.5f + 0.5f * Easing::Wave(t, kSeconds, 0.25f);
        picture->color.a = minAlpha + (maxAlpha - minAlpha) * share;
        const float scale = 1 + 0.05f * share;
        picture->transform().localScale = {scale, scale, 1};
    };
    animator.AddClip(std::move(clip));
}
