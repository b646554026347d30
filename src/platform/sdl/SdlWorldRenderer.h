#pragma once
#include "platform/sdl/FrameFingerprint.h"
#include "platform/sdl/SdlDirtyRegion.h"
#include "platform/sdl/SdlLayerCache.h"

#include <SDL_rect.h>

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
class Camera;
class Engine;
class ParticleSystem;
class SdlTextureStore;
class SpriteRenderer;

// Draws the world through the main camera: sprites and particle sparkles by sorting order, then
// depth (further first), then creation order. Pictures of one object at one sorting order that come
// one after another in that order make a layer; a long layer that holds still (a room's blocks) is
// drawn from a texture of its own (SdlLayerCache), with the same pixels.
class SdlWorldRenderer {
public:
    // Layers shorter than this are always drawn picture by picture.
    static constexpr int kMinimumCachedRun = 16;

    SdlWorldRenderer(SDL_Renderer* renderer, SdlTextureStore& textures);
    // Returns the number of pictures drawn (off-screen ones are skipped).
    int Draw(Engine& engine, const Camera& camera, int screenWidth, int screenHeight);
    // The two halves of Draw: what shows, in drawing order, then drawing it. In between, AddTo
    // names to the dirty region every piece Render would draw.
    void Collect(Engine& engine, const Camera& camera, int screenWidth, int screenHeight);
    void AddTo(SdlDirtyRegion& region) const;
    // Everything, or (clip set) only what reaches into that rectangle, clipped to it.
    int Render(const SDL_Rect* clip = nullptr);
    void SetLayerCache(bool on) { cacheLayers_ = on; }
    size_t CachedLayers() const { return layers_.Cached(); }
    uint64_t LayersVersion() const { return layers_.Version(); }

private:
    // A sprite's place on screen, worked out (and culled) before sorting.
    struct Placement {
        SDL_Rect dst;
        float rotation;
        bool flipX, flipY;
    };
    struct Item {
        int order;
        float z;
        uint64_t sequence;
        SpriteRenderer* sprite;
        ParticleSystem* particles;
        Placement place;
        SDL_Texture* texture;
        uint64_t layer; // the parent and sorting order; 0: never kept in a layer texture
    };
    // Each sparkle of a particle system at this time: its square and colour.
    template <class F> void ForEachSparkle(const ParticleSystem& particles, F&& each) const;
    // The box a placed picture's pixels can reach.
    static SDL_Rect Reach(const Placement& place);
    bool Place(const SpriteRenderer& sprite, const Camera& camera, Placement& out, float& z) const;
    uint64_t LayerOf(const SpriteRenderer& sprite, const Placement& place, SDL_Texture* texture) const;
    // Draws the layer starting at `first` if it is long enough and returns the item after it, or
    // returns `first` and draws nothing.
    size_t DrawLayer(size_t first);
    void DrawSprite(const Item& item);
    int DrawSparkles(const ParticleSystem& particles);

    SDL_Renderer* renderer_;
    SdlTextureStore& textures_;
    std::vector<Item> items_;
    std::vector<SdlLayerCache::Piece> run_;
    SdlLayerCache layers_;
    int screenW_ = 0, screenH_ = 0;
    const Camera* camera_ = nullptr;
    double time_ = 0;
    bool cacheLayers_ = true;
};
