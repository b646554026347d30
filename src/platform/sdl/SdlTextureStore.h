#pragma once
#include "platform/assets/RgbaImage.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;

// Sprite textures by id, scaled nearest-neighbour so pixel art stays crisp. An id that was never
// registered draws as a magenta square and is logged once.
class SdlTextureStore {
public:
    explicit SdlTextureStore(SDL_Renderer* renderer);
    ~SdlTextureStore();
    SdlTextureStore(const SdlTextureStore&) = delete;
    SdlTextureStore& operator=(const SdlTextureStore&) = delete;

    // Replaces an earlier texture of the same id. Throws std::invalid_argument for an empty picture.
    void Register(const std::string& id, int width, int height, const uint8_t* rgba);
    void Register(const std::string& id, const RgbaImage& image);
    bool Has(const std::string& id) const { return textures_.count(id) != 0; }
    size_t Count() const { return textures_.size(); }

    // The texture of the id, or the placeholder.
    SDL_Texture* Lookup(const std::string& id);
    // Sets the colour and alpha a texture is drawn with. Opaque pictures drawn opaque are copied
    // without blending, which the software renderer does several times faster.
    void Tint(SDL_Texture* texture, uint8_t r, uint8_t g, uint8_t b, uint8_t a) const;
    // Whether every pixel of the texture is fully opaque.
    bool IsOpaque(SDL_Texture* texture) const { return opaque_.count(texture) != 0; }
    // Changes whenever a texture is registered, so whatever was drawn from an older one can be redrawn.
    uint64_t Version() const { return version_; }

    // A static RGBA32 texture with blending and nearest sampling; null (with SDL's reason in the log)
    // when the renderer refuses it.
    static SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, const uint8_t* rgba);

private:
    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*> textures_;
    std::set<std::string> reportedMissing_;
    std::unordered_set<SDL_Texture*> opaque_;
    SDL_Texture* placeholder_ = nullptr;
    uint64_t version_ = 0;
};
