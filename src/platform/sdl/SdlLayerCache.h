#pragma once
#include <SDL_rect.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

// Keeps a run of world pictures that stays exactly as it was from one frame to the next (a room's
// blocks) in a texture of its own, so it costs one copy a frame instead of one scaled copy per
// picture. Only opaque pictures drawn opaque are kept: each pixel of the texture is then either a
// picture's own or untouched, and copying it over the frame gives the very pixels drawing them would.
class SdlLayerCache {
public:
    struct Piece {
        SDL_Texture* texture;
        SDL_Rect dst;
        uint32_t rgb; // the tint, with alpha always full
        bool operator==(const Piece& o) const
        {
            return texture == o.texture && rgb == o.rgb && dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w &&
                   dst.h == o.dst.h;
        }
    };
    // Draws one piece as the world renderer would (the target is whatever is set).
    using DrawPiece = void (*)(void* context, const Piece& piece, int offsetX, int offsetY);

    SdlLayerCache(SDL_Renderer* renderer, int minimumRun);
    ~SdlLayerCache();
    SdlLayerCache(const SdlLayerCache&) = delete;
    SdlLayerCache& operator=(const SdlLayerCache&) = delete;

    int MinimumRun() const { return minimumRun_; }
    // Draws the run of layer `id` on a `screen` of that size: from its texture when the run is what it
    // was the frame before, directly otherwise. `texturesVersion` changes whenever any source texture
    // is replaced. Returns whether the texture was used.
    bool Draw(uint64_t id, const std::vector<Piece>& run, uint64_t texturesVersion, SDL_Rect screen, DrawPiece draw,
              void* context);
    // Frees the textures of layers not drawn since the last call.
    void EndFrame();
    // Layers drawn from a texture of their own.
    size_t Cached() const;
    // Changes whenever a layer starts or stops being drawn from its texture (their pixels may differ
    // by a texel row on a GPU renderer, so a picture drawn in parts is then drawn whole once).
    uint64_t Version() const { return version_; }

private:
    struct Layer {
        std::vector<Piece> run;
        uint64_t texturesVersion = 0;
        SDL_Texture* texture = nullptr;
        SDL_Rect bounds{};
        bool seen = false;
    };
    bool Build(Layer& layer, SDL_Rect screen, DrawPiece draw, void* context);
    void Release(Layer& layer);

    SDL_Renderer* renderer_;
    int minimumRun_;
    std::unordered_map<uint64_t, Layer> layers_;
    uint64_t version_ = 0;
};
