/*
 * Builds the whole sprite set in memory first, then registers each image under its id and logs how
 * many there are.
 */
#include "app/AppSprites.h"

#include "platform/Log.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/art/SpriteFactory.h"

#include <filesystem>

void RegisterSprites(SdlBackend& backend, const std::filesystem::path& assets)
{
    SpriteFactory::SpriteMap sprites = SpriteFactory::BuildAll(assets);
    for (const auto& [id, image] : sprites) backend.RegisterTexture(id, image);
    EngineLog::Info("Sprites ready: " + std::to_string(sprites.size()));
}
