#pragma once
#include <SDL_rect.h>

#include <cstdint>
#include <vector>

struct SDL_Renderer;
class Camera;
class Engine;
class ParticleSystem;
class SdlTextureStore;
class SpriteRenderer;

// Draws the world through the main camera: sprites and particle sparkles by sorting order, then
// depth (further first), then creation order.
class SdlWorldRenderer {
public:
    SdlWorldRenderer(SDL_Renderer* renderer, SdlTextureStore& textures);
    // Returns the number of pictures drawn (off-screen ones are skipped).
    int Draw(Engine& engine, const Camera& camera, int screenWidth, int screenHeight);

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
    };
    bool Place(const SpriteRenderer& sprite, const Camera& camera, Placement& out, float& z) const;
    bool DrawSprite(const SpriteRenderer& sprite, const Placement& place);
    int DrawSparkles(const ParticleSystem& particles, const Camera& camera, double time);

    SDL_Renderer* renderer_;
    SdlTextureStore& textures_;
    std::vector<Item> items_;
    int screenW_ = 0, screenH_ = 0;
};
