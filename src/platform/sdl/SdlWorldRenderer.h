#pragma once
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
    struct Item {
        int order;
        float z;
        SpriteRenderer* sprite;
        ParticleSystem* particles;
    };
    bool DrawSprite(const SpriteRenderer& sprite, const Camera& camera);
    int DrawSparkles(const ParticleSystem& particles, const Camera& camera, double time);

    SDL_Renderer* renderer_;
    SdlTextureStore& textures_;
    std::vector<Item> items_;
    int screenW_ = 0, screenH_ = 0;
};
