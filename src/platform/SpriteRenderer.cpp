/*
 * Maps a time t to a colour by walking the gradient keys in order, so they must be sorted by
 * ascending time.
 */
#include "platform/SpriteRenderer.h"

Color ParticleSystem::Evaluate(float t) const
{
    if (!colorOverLifetimeEnabled || colorOverLifetime.empty()) return startColor;
    if (t <= colorOverLifetime.front().time) return colorOverLifetime.front().color;
    for (size_t i = 1; i < colorOverLifetime.size(); ++i) {
        const auto& a = colorOverLifetime[i - 1];
        const auto& b = colorOverLifetime[i];
        if (t <= b.time) {
            float span = b.time - a.time;
            // Keys at 0.2 and 0.6 with t = 0.3 blend a quarter of the way from a to b.
            return Color::Lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1.f);
        }
    }
    return colorOverLifetime.back().color;
}
