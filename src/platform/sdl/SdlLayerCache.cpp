#include "platform/sdl/SdlLayerCache.h"

#include <SDL.h>

SdlLayerCache::SdlLayerCache(SDL_Renderer* renderer, int minimumRun) : renderer_(renderer), minimumRun_(minimumRun) {}

SdlLayerCache::~SdlLayerCache()
{
    for (auto& [id, layer] : layers_) Release(layer);
}

void SdlLayerCache::Release(Layer& layer)
{
    if (!layer.texture) return;
    SDL_DestroyTexture(layer.texture);
    layer.texture = nullptr;
    ++version_;
}

bool SdlLayerCache::Draw(uint64_t id, const std::vector<Piece>& run, uint64_t texturesVersion, SDL_Rect screen,
                         DrawPiece draw, void* context)
{
    Layer& layer = layers_[id];
    layer.seen = true;
    const bool same = layer.run == run && layer.texturesVersion == texturesVersion;
    if (!same) {
        // A run that changed is drawn as it is; only one that holds still for a second frame is kept,
        // so a camera glide or a moving picture never pays for a texture it cannot use again.
        Release(layer);
        layer.run = run;
        layer.texturesVersion = texturesVersion;
    } else if (!layer.texture && !Build(layer, screen, draw, context)) {
        layer.run.clear(); // the renderer refused a texture: try again once the run holds still anew
    }
    if (!layer.texture) {
        for (const Piece& piece : run) draw(context, piece, 0, 0);
        return false;
    }
    SDL_RenderCopy(renderer_, layer.texture, nullptr, &layer.bounds);
    return true;
}

bool SdlLayerCache::Build(Layer& layer, SDL_Rect screen, DrawPiece draw, void* context)
{
    SDL_Rect bounds{};
    bool any = false;
    for (const Piece& piece : layer.run) {
        SDL_Rect visible;
        if (!SDL_IntersectRect(&piece.dst, &screen, &visible)) continue;
        if (any)
            SDL_UnionRect(&bounds, &visible, &bounds);
        else
            bounds = visible;
        any = true;
    }
    if (!any) return false;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bounds.w, bounds.h);
    if (!texture) return false;
    SDL_Texture* frame = SDL_GetRenderTarget(renderer_);
    // A change of target drops the clip: the frame's is put back after.
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    SDL_SetRenderTarget(renderer_, texture);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // The texture's edges are the screen's wherever a picture reaches past it, so clipping is the same.
    for (const Piece& piece : layer.run) draw(context, piece, -bounds.x, -bounds.y);

    // A layer that covers its whole box is copied without blending, which is much cheaper.
    std::vector<Uint32> pixels(static_cast<size_t>(bounds.w) * bounds.h);
    bool covered = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), bounds.w * 4) == 0;
    for (size_t i = 0; covered && i < pixels.size(); ++i) covered = (pixels[i] >> 24) == 0xff;
    SDL_SetRenderTarget(renderer_, frame);
    if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetTextureBlendMode(texture, covered ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    layer.texture = texture;
    layer.bounds = bounds;
    ++version_;
    return true;
}

void SdlLayerCache::EndFrame()
{
    for (auto it = layers_.begin(); it != layers_.end();) {
        if (!it->second.seen) {
            Release(it->second);
            it = layers_.erase(it);
        } else {
            it->second.seen = false;
            ++it;
        }
    }
}

size_t SdlLayerCache::Cached() const
{
    size_t n = 0;
    for (const auto& [id, layer] : layers_) n += layer.texture != nullptr;
    return n;
}
