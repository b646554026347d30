/*
 * Keeps one texture per sprite id and prepares it for drawing. Register uploads the pixels and
 * notes whether they are fully opaque, Lookup finds the texture or falls back to a placeholder,
 * and Tint uses the opacity note to pick the blend mode. The version grows with each successful
 * registration, telling holders of earlier textures that they may be out of date.
 */
#include "platform/sdl/SdlTextureStore.h"

#include "platform/Log.h"

#include <SDL.h>

#include <stdexcept>
#include <vector>

namespace {
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
}

SdlTextureStore::SdlTextureStore(SDL_Renderer* renderer) : renderer_(renderer)
{
    const uint8_t magenta[4] = {255, 0, 255, 255};
    placeholder_ = MakeTexture(renderer_, 1, 1, magenta);
    if (placeholder_) opaque_.insert(placeholder_);
}

SdlTextureStore::~SdlTextureStore()
{
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

// Expects tightly packed rows of width * 4 bytes. The caller owns the result, which is null, after
// a logged error, when SDL cannot create it.
SDL_Texture* SdlTextureStore::MakeTexture(SDL_Renderer* renderer, int width, int height, const uint8_t* rgba)
{
    // Stored in the frame's own format: the software renderer then blends without converting.
    SDL_Texture* texture = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        EngineLog::Error(std::string("Cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4, kFormat, pixels.data(), width * 4);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

void SdlTextureStore::Register(const std::string& id, int width, int height, const uint8_t* rgba)
{
    if (width <= 0 || height <= 0 || !rgba)
        throw std::invalid_argument("Texture \"" + id + "\" has no pixels (" + std::to_string(width) + "x" +
                                    std::to_string(height) + ")");
    // The new texture is made before the old one is touched, so a failure here leaves the earlier
    // picture in use.
    SDL_Texture* texture = MakeTexture(renderer_, width, height, rgba);
    if (!texture) return;
    ++version_;
    auto [it, inserted] = textures_.try_emplace(id, texture);
    if (!inserted) {
        // The old pointer must leave opaque_ before it is freed: a later texture could get the
        // same address and, if translucent, would wrongly be drawn without blending.
        opaque_.erase(it->second);
        SDL_DestroyTexture(it->second);
        it->second = texture;
    }
    bool opaque = true;
    // Alpha is the fourth byte of each pixel, at 3, 7, 11 and so on; the scan stops at the first
    // below 255.
    for (size_t i = 3; opaque && i < static_cast<size_t>(width) * height * 4; i += 4) opaque = rgba[i] == 255;
    if (opaque) opaque_.insert(texture);
}

void SdlTextureStore::Register(const std::string& id, const RgbaImage& image)
{
    Register(id, image.Width(), image.Height(), image.Empty() ? nullptr : image.Data());
}

SDL_Texture* SdlTextureStore::Lookup(const std::string& id)
{
    if (auto it = textures_.find(id); it != textures_.end()) return it->second;
    // insert reports true only for a new id, so a missing sprite is logged once, not on every
    // lookup.
    if (reportedMissing_.insert(id).second)
        EngineLog::Warning("Sprite \"" + id + "\" is not registered; drawing a placeholder");
    return placeholder_;
}

// These settings stay on the texture until changed, so call this before each copy that needs a
// different tint.
void SdlTextureStore::Tint(SDL_Texture* texture, uint8_t r, uint8_t g, uint8_t b, uint8_t a) const
{
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureBlendMode(texture, a == 255 && opaque_.count(texture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}
