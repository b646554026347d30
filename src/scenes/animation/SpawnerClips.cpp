/*
 * Works out a spawner cell's look as plain numbers and then writes them to its sprites. Each clip
 * samples Idle or Active into a Look and hands it to Apply, the one place that touches the
 * renderers. The flag bound in AddTo chooses between the two clips.
 */
#include "scenes/animation/SpawnerClips.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "scenes/animation/Easing.h"
#include "ui/ReducedMotion.h"

SpawnerClips::Look SpawnerClips::Active(float t)
{
    const float u = t / kActiveSeconds;
    const float wave = Easing::Wave(t, kActiveSeconds);
    Look look;
    look.glowAlpha = 0.6f + 0.3f * wave;
    look.glowScale = 1.03f + 0.02f * wave;
    // The badge says "this earns" on an empty spawner; a working one shows its coins instead.
    look.badgeAlpha = 0;
    // In over the first 15%, out over the last 40%.
    look.coinAlpha = u < 0.15f ? u / 0.15f : (u > 0.6f ? (1 - u) / 0.4f : 1);
    // The coin's alpha is 0 at both ends of the clip, so its jump back to the start is not seen
    // when the clip loops. Halfway through either fade, at u = 0.075 or 0.8, the alpha is 0.5.
    look.coinRise = kCoinStart + Easing::Smooth(u) * kCoinRise;
    return look;
}

void SpawnerClips::Apply(const Parts& parts, Look look)
{
    if (ReducedMotion::On()) {
        // A steady frame and a coin that fades in place.
        look.glowAlpha = 0.75f;
        look.glowScale = 1.04f;
        look.badgeScale = 1;
        // Half the rise: -0.1 + 0.5 * 0.45 = 0.125 of a cell over the centre.
        look.coinRise = kCoinStart + 0.5f * kCoinRise;
    }
    if (parts.glow) {
        parts.glow->color.a = look.glowAlpha;
        parts.glow->transform().localScale = {look.glowScale, look.glowScale, 1};
    }
    if (parts.badge) {
        parts.badge->color.a = look.badgeAlpha;
        parts.badge->transform().localScale = {look.badgeScale, look.badgeScale, 1};
    }
    // Only y is written, so the x that puts the coin at the cell's side stays as it was set.
    if (parts.coin) {
        parts.coin->color.a = look.coinAlpha;
        parts.coin->transform().localPosition.y = look.coinRise * parts.cellSize;
    }
}

void SpawnerClips::AddTo(Animator& animator, const std::string& flag, const Parts& parts)
{
    AnimationClip idle;
    idle.name = kIdleClip;
    // The pose doesn't depend on time, so no length is set. Its coin alpha of 0 also hides a coin
    // that Active left in mid-rise.
    idle.sample = [parts](GameObject&, float) { Apply(parts, Idle()); };
    animator.AddClip(std::move(idle));

    AnimationClip active;
    active.name = kActiveClip;
    active.length = kActiveSeconds;
    active.loop = true;
    active.sample = [parts](GameObject&, float t) { Apply(parts, Active(t)); };
    animator.AddClip(std::move(active));
    animator.BindFlag(flag, kActiveClip, kIdleClip);
}
