/*
 * Each Draw gathers the visible sprites and the emitting particle systems into one list, sorts it
 * and paints it from back to front. Place does the culling and works out a sprite's screen box
 * before sorting, so DrawSprite only has to look up the texture and copy it. Sparkles keep no
 * state between frames: DrawSparkles derives each position from the engine's time and a hash, so
 * the same moment gives the same picture. The screen size is stored in members first because Place
 * reads it.
 */
#include "platform/sdl/SdlWorldRenderer.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"
#include "platform/sdl/SdlColor.h"
#include "platform/sdl/SdlTextureStore.h"

#include <algorithm>
#include <cmath>

namespace {
// Adds up the local angles along the parent chain, so a child at 15 degrees under a parent at 30
// is drawn at 45.
float WorldRotation(const GameObject& object)
{
    float degrees = 0;
    for (const GameObject* o = &object; o; o = o->parent()) degrees += o->transform.localRotation;
    return degrees;
}

// A cheap, repeatable pseudo-random number in [0, 1) for sparkle `index` of emission `cycle`.
float Hash01(uint64_t seed, uint64_t index, int64_t cycle)
{
    // The offset on index keeps sparkle 0 from dropping out of the mix, as a plain product would
    // be zero.
    uint64_t h = seed * 0x9E3779B97F4A7C15ull ^ (index + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full ^
                 static_cast<uint64_t>(cycle) * 0x165667B19E3779F9ull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    // Keeps 24 bits, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>(h & 0xFFFFFF) / 16777216.f;
}

constexpr int kMaxSparkles = 16;
constexpr float kSparkleSpeed = 1.2f; // world units a second
constexpr float kSparkleSize = 0.12f; // world units
} // namespace

SdlWorldRenderer::SdlWorldRenderer(SDL_Renderer* renderer, SdlTextureStore& textures)
    : renderer_(renderer), textures_(textures)
{
}

int SdlWorldRenderer::Draw(Engine& engine, const Camera& camera, int screenWidth, int screenHeight)
{
    screenW_ = screenWidth;
    screenH_ = screenHeight;
    items_.clear();
    // Off-screen pictures are dropped here, so only what shows is sorted.
    for (Component* c : engine.ComponentsOfKind(ComponentKind::SpriteRenderer)) {
        if (!c || !c->isActiveAndEnabled()) continue;
        auto* s = static_cast<SpriteRenderer*>(c);
        Placement place{};
        float z = 0;
        // A sprite with an empty id is left out here and never reaches Lookup, so it draws no
        // placeholder.
        if (s->sprite.empty() || !Place(*s, camera, place, z)) continue;
        items_.push_back({s->sortingOrder, z, s->sequence(), s, nullptr, place});
    }
    for (Component* c : engine.ComponentsOfKind(ComponentKind::ParticleSystem)) {
        if (!c || !c->isActiveAndEnabled()) continue;
        auto* p = static_cast<ParticleSystem*>(c);
        if (!p->emitting) continue;
        // Sparkles sit at the sorting order of the picture they belong to.
        auto* owner = p->gameObject().GetComponentInParent<SpriteRenderer>();
        // The null sprite pointer marks the item as sparkles for the drawing loop. Without a
        // SpriteRenderer on the object or above it the order is 0. Sparkles are not culled.
        items_.push_back({owner ? owner->sortingOrder : 0, p->transform().position().z, p->sequence(), nullptr, p, {}});
    }
    // Ties keep creation order.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        // Exact comparisons keep the ordering consistent, which std::sort requires; treating
        // nearly equal depths as ties could break it. Since std::sort is not stable, the sequence
        // has to settle real ties.
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.sequence < b.sequence;
    });
    int drawn = 0;
    double time = engine.time().time;
    for (const Item& item : items_)
        drawn += item.sprite ? DrawSprite(*item.sprite, item.place) : DrawSparkles(*item.particles, camera, time);
    return drawn;
}

// Returns false for a transparent, zero-sized or off-screen sprite, and writes out and z only on
// success.
bool SdlWorldRenderer::Place(const SpriteRenderer& sprite, const Camera& camera, Placement& out, float& z) const
{
    if (sprite.color.a <= 0) return false;
    const Transform::World world = sprite.transform().world();
    const Vec3 scale = world.scale;
    float ppu = camera.PixelsPerUnit();
    // Negative scales mirror the picture rather than shrink it, so the size uses absolute values
    // and the sign goes into the flips below.
    float w = std::fabs(sprite.size.x * scale.x) * ppu, h = std::fabs(sprite.size.y * scale.y) * ppu;
    if (w <= 0 || h <= 0) return false;
    Vec3 centre = camera.WorldToScreenPoint(world.position);
    SDL_Rect dst = SdlColor::Snap(centre.x - w / 2, centre.y - h / 2, w, h);
    float rotation = WorldRotation(sprite.gameObject());
    // A rotated picture may reach further than its box; half the diagonal covers every angle.
    int reach = rotation == 0 ? 0 : static_cast<int>(std::hypot(w, h) / 2);
    // A box that only touches the border counts as outside: x = -10 with width 10 ends at 0 and
    // shows no pixel. For a turned 60x80 sprite reach is 50, so it is kept until its box is 50
    // pixels past the border.
    if (dst.x + dst.w + reach <= 0 || dst.y + dst.h + reach <= 0 || dst.x - reach >= screenW_ ||
        dst.y - reach >= screenH_)
        return false;
    z = world.position.z;
    // A flipped sprite under a negative x scale is mirrored twice, so the two cancel out.
    out = {dst, rotation, sprite.flipX != (scale.x < 0), scale.y < 0};
    return true;
}

bool SdlWorldRenderer::DrawSprite(const SpriteRenderer& sprite, const Placement& place)
{
    SDL_Texture* texture = textures_.Lookup(sprite.sprite);
    if (!texture) return false;
    SDL_Color c = SdlColor::Of(sprite.color);
    textures_.Tint(texture, c.r, c.g, c.b, c.a);
    int flip = SDL_FLIP_NONE;
    if (place.flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (place.flipY) flip |= SDL_FLIP_VERTICAL;
    // With a null centre SDL turns the picture about the middle of dst, which is where Place put
    // the object's position.
    if (flip == SDL_FLIP_NONE && place.rotation == 0) {
        SDL_RenderCopy(renderer_, texture, nullptr, &place.dst);
    } else {
        // World angles turn anticlockwise with y up; on screen y points down.
        SDL_RenderCopyEx(renderer_, texture, nullptr, &place.dst, -place.rotation, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
    }
    return true;
}

int SdlWorldRenderer::DrawSparkles(const ParticleSystem& ps, const Camera& camera, double time)
{
    // A lifetime of zero would be divided by below.
    if (ps.lifetime <= 0 || ps.rate <= 0) return 0;
    // Enough sparkles to keep the rate going over one lifetime: a rate of 5 and a lifetime of 1.5
    // give 7.5, rounded up to 8.
    int count = std::clamp(static_cast<int>(std::ceil(ps.rate * ps.lifetime)), 1, kMaxSparkles);
    float ppu = camera.PixelsPerUnit();
    int side = std::max(2, static_cast<int>(std::lround(kSparkleSize * ppu)));
    Vec3 origin = camera.WorldToScreenPoint(ps.transform().position());
    uint64_t seed = ps.gameObject().sequence();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    int drawn = 0;
    for (int i = 0; i < count; ++i) {
        // Sparkles are spread evenly over one lifetime; each emission flies in its own direction.
        double shifted = time + static_cast<double>(i) * ps.lifetime / count;
        // With lifetime 2, count 4 and time 5, sparkle 1 is shifted to 5.5, which is cycle 2 at
        // age 0.75. When the cycle goes up, the sparkle restarts at the origin with new hash
        // values.
        auto cycle = static_cast<int64_t>(std::floor(shifted / ps.lifetime));
        float age = static_cast<float>(shifted - static_cast<double>(cycle) * ps.lifetime) / ps.lifetime;
        float angle = Hash01(seed, i, cycle) * 6.2831853f;
        // The changed seed makes speed independent of direction; speeds range from 0.48 up to 1.2
        // units a second.
        float speed = kSparkleSpeed * (0.4f + 0.6f * Hash01(seed + 1, i, cycle));
        // age * lifetime is the flight time in seconds: at speed 1, age 0.75, lifetime 2 and 50
        // pixels per unit the sparkle is 75 pixels out.
        float distance = speed * age * ps.lifetime * ppu;
        Color colour = ps.startColor;
        if (ps.colorOverLifetimeEnabled && !ps.colorOverLifetime.empty())
            colour = SdlColor::Multiply(colour, ps.Evaluate(age));
        if (colour.a <= 0) continue;
        SDL_Color c = SdlColor::Of(colour);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_Rect r{static_cast<int>(std::lround(origin.x + std::cos(angle) * distance)) - side / 2,
                   static_cast<int>(std::lround(origin.y - std::sin(angle) * distance)) - side / 2, side, side};
        SDL_RenderFillRect(renderer_, &r);
        ++drawn;
    }
    return drawn;
}
