/*
 * Gathers the scene's visible sprites and emitting particle systems into one sorted list, then
 * draws it back to front. Collect has to run first: it stores the camera, screen size, time and
 * raw component pointers that AddTo and Render read, so none of these objects may be destroyed in
 * between. AddTo reports each piece's look to the dirty region, while Render draws and hands long
 * runs of opaque sprites to the layer cache. Sparkles keep no state of their own; their places are
 * computed from the time on each pass.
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
// Sums the local angles up the parent chain: a child at 15 under a parent at 30 gives 45. Exactly
// 0 is what allows the plain copy and the layer cache.
float WorldRotation(const GameObject& object)
{
    float degrees = 0;
    for (const GameObject* o = &object; o; o = o->parent()) degrees += o->transform.localRotation;
    return degrees;
}

// A cheap, repeatable pseudo-random number in [0, 1) for sparkle `index` of emission `cycle`.
float Hash01(uint64_t seed, uint64_t index, int64_t cycle)
{
    // Keeps no generator state, so AddTo and DrawSparkles get the same numbers for the same
    // sparkle.
    uint64_t h = seed * 0x9E3779B97F4A7C15ull ^ (index + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full ^
                 static_cast<uint64_t>(cycle) * 0x165667B19E3779F9ull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216, still below 1.
    return static_cast<float>(h & 0xFFFFFF) / 16777216.f;
}

// AddTo gives the sparkle index five bits of its key, so this must not exceed 32.
constexpr int kMaxSparkles = 16;
constexpr float kSparkleSpeed = 1.2f; // world units a second
constexpr float kSparkleSize = 0.12f; // world units
} // namespace

SdlWorldRenderer::SdlWorldRenderer(SDL_Renderer* renderer, SdlTextureStore& textures)
    : renderer_(renderer), textures_(textures), layers_(renderer, kMinimumCachedRun)
{
}

int SdlWorldRenderer::Draw(Engine& engine, const Camera& camera, int screenWidth, int screenHeight)
{
    Collect(engine, camera, screenWidth, screenHeight);
    return Render();
}

void SdlWorldRenderer::Collect(Engine& engine, const Camera& camera, int screenWidth, int screenHeight)
{
    screenW_ = screenWidth;
    screenH_ = screenHeight;
    camera_ = &camera;
    time_ = engine.time().time;
    items_.clear();
    // Off-screen pictures are dropped here, so only what shows is sorted.
    for (Component* c : engine.ComponentsOfKind(ComponentKind::SpriteRenderer)) {
        if (!c || !c->isActiveAndEnabled()) continue;
        auto* s = static_cast<SpriteRenderer*>(c);
        Placement place{};
        float z = 0;
        if (s->sprite.empty() || !Place(*s, camera, place, z)) continue;
        SDL_Texture* texture = textures_.Lookup(s->sprite);
        if (!texture) continue;
        items_.push_back({s->sortingOrder, z, s->sequence(), s, nullptr, place, texture, LayerOf(*s, place, texture)});
    }
    for (Component* c : engine.ComponentsOfKind(ComponentKind::ParticleSystem)) {
        if (!c || !c->isActiveAndEnabled()) continue;
        auto* p = static_cast<ParticleSystem*>(c);
        if (!p->emitting) continue;
        // Sparkles sit at the sorting order of the picture they belong to.
        auto* owner = p->gameObject().GetComponentInParent<SpriteRenderer>();
        // Layer 0 keeps sparkles out of the layer cache, and the empty placement is not read for
        // them. A system with no owning sprite sorts at order 0.
        items_.push_back(
            {owner ? owner->sortingOrder : 0, p->transform().position().z, p->sequence(), nullptr, p, {}, nullptr, 0});
    }
    // Ties keep creation order.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        // The larger z is drawn first, so within one order a piece at z 1 covers one at z 5.
        if (a.z != b.z) return a.z > b.z;
        // std::sort is not stable; without this, equal pieces could swap places from frame to
        // frame.
        return a.sequence < b.sequence;
    });
}

SDL_Rect SdlWorldRenderer::Reach(const Placement& place)
{
    if (place.rotation == 0) return place.dst;
    // A turned picture stays within the circle through its corners.
    const int reach = static_cast<int>(std::ceil(std::hypot(place.dst.w, place.dst.h) / 2)) + 1;
    const int cx = place.dst.x + place.dst.w / 2, cy = place.dst.y + place.dst.h / 2;
    // For 30x40 the half diagonal is 25; with one pixel for rounding, the square is 53 wide about
    // the centre.
    return {cx - reach, cy - reach, 2 * reach + 1, 2 * reach + 1};
}

void SdlWorldRenderer::AddTo(SdlDirtyRegion& region) const
{
    // Keys: a sprite's creation number shifted up (even); a sparkle's its particle system's number with
    // the sparkle's index (odd). What is drawn just before a piece is part of its look, so a change of
    // order marks it.
    uint64_t before = 0;
    for (const Item& item : items_) {
        if (!item.sprite) {
            int index = 0;
            ForEachSparkle(*item.particles, [&](const SDL_Rect& square, const SDL_Color& colour) {
                FrameFingerprint look;
                look.Add(colour);
                look.Add(before);
                // Five bits of index, then the odd mark: system 3 with sparkle 2 gives (96 | 2) *
                // 2 + 1 = 197, while sprite 3 gives 192.
                const uint64_t key = (item.sequence << 5 | static_cast<uint64_t>(index++)) << 1 | 1;
                region.Add(key, square, look.Value());
                before = key;
            });
            continue;
        }
        FrameFingerprint look;
        look.Add(item.texture);
        look.Add(item.place.dst);
        look.Add(item.place.rotation);
        look.Add(int{item.place.flipX} | int{item.place.flipY} << 1);
        look.Add(SdlColor::Of(item.sprite->color));
        look.Add(before);
        const uint64_t key = item.sequence << 6;
        region.Add(key, Reach(item.place), look.Value());
        before = key;
    }
}

int SdlWorldRenderer::Render(const SDL_Rect* clip)
{
    int drawn = 0;
    for (size_t i = 0; i < items_.size();) {
        // Any result but i means a whole run was drawn, and the loop resumes behind it. Neither
        // layers nor the sparkles below are tested against the clip.
        if (const size_t next = DrawLayer(i); next != i) {
            drawn += static_cast<int>(next - i);
            i = next;
            continue;
        }
        const Item& item = items_[i++];
        if (item.sprite) {
            const SDL_Rect box = Reach(item.place);
            if (clip && !SDL_HasIntersection(&box, clip)) continue;
            DrawSprite(item);
            ++drawn;
        } else {
            drawn += DrawSparkles(*item.particles);
        }
    }
    // A clipped pass leaves some layers undrawn: they are not gone.
    if (!clip) layers_.EndFrame();
    return drawn;
}

uint64_t SdlWorldRenderer::LayerOf(const SpriteRenderer& sprite, const Placement& place, SDL_Texture* texture) const
{
    // Only what the layer texture reproduces exactly: opaque, upright, unflipped pictures drawn opaque.
    const GameObject* parent = sprite.gameObject().parent();
    if (!parent || place.rotation != 0 || place.flipX || place.flipY || SdlColor::Of(sprite.color).a != 255 ||
        !textures_.IsOpaque(texture))
        return 0;
    // The parent sits above the lower 24 bits, which hold the sorting order. The mask stops a
    // negative order from spilling into the parent: -1 becomes 0xffffff.
    return parent->sequence() << 24 | (static_cast<uint32_t>(sprite.sortingOrder) & 0xffffffu);
}

size_t SdlWorldRenderer::DrawLayer(size_t first)
{
    const uint64_t layer = items_[first].layer;
    if (layer == 0 || !cacheLayers_) return first;
    // Only neighbours in the sorted list form a run, because a piece that sorts between two of
    // them must also be drawn between them.
    size_t end = first + 1;
    while (end < items_.size() && items_[end].layer == layer) ++end;
    if (end - first < static_cast<size_t>(layers_.MinimumRun())) return first;
    run_.clear();
    for (size_t i = first; i < end; ++i) {
        const SDL_Color c = SdlColor::Of(items_[i].sprite->color);
        // Alpha is left out because LayerOf admits only sprites whose alpha is 255.
        run_.push_back({items_[i].texture, items_[i].place.dst, uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b});
    }
    // Captures nothing, so it converts to the plain function pointer the cache takes; the renderer
    // travels as the context.
    const auto draw = [](void* self, const SdlLayerCache::Piece& piece, int dx, int dy) {
        auto& renderer = *static_cast<SdlWorldRenderer*>(self);
        renderer.textures_.Tint(piece.texture, piece.rgb >> 16 & 0xff, piece.rgb >> 8 & 0xff, piece.rgb & 0xff, 255);
        // The offset is zero on the frame; while a layer is being built it moves the piece to the
        // texture's own origin.
        const SDL_Rect dst{piece.dst.x + dx, piece.dst.y + dy, piece.dst.w, piece.dst.h};
        SDL_RenderCopy(renderer.renderer_, piece.texture, nullptr, &dst);
    };
    // Named after its first picture: one parent's pictures may make several runs.
    layers_.Draw(items_[first].sequence, run_, textures_.Version(), {0, 0, screenW_, screenH_}, draw, this);
    // The cache has drawn the run either way, from its texture or piece by piece, so Render must
    // not draw it again.
    return end;
}

bool SdlWorldRenderer::Place(const SpriteRenderer& sprite, const Camera& camera, Placement& out, float& z) const
{
    if (sprite.color.a <= 0) return false;
    const Transform::World world = sprite.transform().world();
    const Vec3 scale = world.scale;
    float ppu = camera.PixelsPerUnit();
    float w = std::fabs(sprite.size.x * scale.x) * ppu, h = std::fabs(sprite.size.y * scale.y) * ppu;
    if (w <= 0 || h <= 0) return false;
    Vec3 centre = camera.WorldToScreenPoint(world.position);
    SDL_Rect dst = SdlColor::Snap(centre.x - w / 2, centre.y - h / 2, w, h);
    float rotation = WorldRotation(sprite.gameObject());
    // A rotated picture may reach further than its box; half the diagonal covers every angle.
    int reach = rotation == 0 ? 0 : static_cast<int>(std::hypot(w, h) / 2);
    // Drops the sprite only when its enlarged box is wholly outside: a turned 100x100 picture gets
    // a margin of 70 pixels.
    if (dst.x + dst.w + reach <= 0 || dst.y + dst.h + reach <= 0 || dst.x - reach >= screenW_ ||
        dst.y - reach >= screenH_)
        return false;
    z = world.position.z;
    // A negative x scale mirrors the picture and cancels out with flipX, so both together give an
    // unflipped one. The y axis flips by scale alone.
    out = {dst, rotation, sprite.flipX != (scale.x < 0), scale.y < 0};
    return true;
}

void SdlWorldRenderer::DrawSprite(const Item& item)
{
    const SpriteRenderer& sprite = *item.sprite;
    const Placement& place = item.place;
    SDL_Texture* texture = item.texture;
    SDL_Color c = SdlColor::Of(sprite.color);
    textures_.Tint(texture, c.r, c.g, c.b, c.a);
    int flip = SDL_FLIP_NONE;
    if (place.flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (place.flipY) flip |= SDL_FLIP_VERTICAL;
    // Only a turned or flipped picture needs SDL_RenderCopyEx. Its null centre turns the picture
    // about the middle of dst, as Reach assumes.
    if (flip == SDL_FLIP_NONE && place.rotation == 0) {
        SDL_RenderCopy(renderer_, texture, nullptr, &place.dst);
    } else {
        // World angles turn anticlockwise with y up; on screen y points down.
        SDL_RenderCopyEx(renderer_, texture, nullptr, &place.dst, -place.rotation, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
    }
}

// Shared by AddTo and DrawSparkles, so the squares reported and the squares drawn agree.
template <class F> void SdlWorldRenderer::ForEachSparkle(const ParticleSystem& ps, F&& each) const
{
    if (ps.lifetime <= 0 || ps.rate <= 0) return;
    // Enough sparkles to keep up the rate: 4 a second living 1.5 seconds make 6, and anything
    // above kMaxSparkles is cut.
    int count = std::clamp(static_cast<int>(std::ceil(ps.rate * ps.lifetime)), 1, kMaxSparkles);
    float ppu = camera_->PixelsPerUnit();
    int side = std::max(2, static_cast<int>(std::lround(kSparkleSize * ppu)));
    Vec3 origin = camera_->WorldToScreenPoint(ps.transform().position());
    uint64_t seed = ps.gameObject().sequence();
    for (int i = 0; i < count; ++i) {
        // Sparkles are spread evenly over one lifetime; each emission flies in its own direction.
        double shifted = time_ + static_cast<double>(i) * ps.lifetime / count;
        // Whole lifetimes number the emission, and the remainder is the age from 0 to 1. With
        // lifetime 1.5 and 6 sparkles, number 2 at time 1.2 has shifted 1.7, cycle 1 and age 0.2 /
        // 1.5, about 0.13.
        auto cycle = static_cast<int64_t>(std::floor(shifted / ps.lifetime));
        float age = static_cast<float>(shifted - static_cast<double>(cycle) * ps.lifetime) / ps.lifetime;
        // Angle and speed depend on the cycle, so they hold for one flight and change when the
        // sparkle starts again at the origin.
        float angle = Hash01(seed, i, cycle) * 6.2831853f;
        float speed = kSparkleSpeed * (0.4f + 0.6f * Hash01(seed + 1, i, cycle));
        float distance = speed * age * ps.lifetime * ppu;
        Color colour = ps.startColor;
        if (ps.colorOverLifetimeEnabled && !ps.colorOverLifetime.empty())
            colour = SdlColor::Multiply(colour, ps.Evaluate(age));
        if (colour.a <= 0) continue;
        const SDL_Rect r{static_cast<int>(std::lround(origin.x + std::cos(angle) * distance)) - side / 2,
                         static_cast<int>(std::lround(origin.y - std::sin(angle) * distance)) - side / 2, side, side};
        each(r, SdlColor::Of(colour));
    }
}

int SdlWorldRenderer::DrawSparkles(const ParticleSystem& ps)
{
    // Building a layer leaves the blend mode at none, which would make fading sparkles solid.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    int drawn = 0;
    ForEachSparkle(ps, [&](const SDL_Rect& square, const SDL_Color& c) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &square);
        ++drawn;
    });
    return drawn;
}
