/*
 * Makes the game's sprite map in steps: collect recipes from the "sprite" statements and the mob
 * builder, render each under its id, let TierMarks work on the finished map, then check that the
 * required ids are there. The first fault throws, so no partial map is returned.
 */
#include "scenes/art/SpriteFactory.h"

#include "platform/assets/PixelArtRenderer.h"
#include "platform/assets/SpriteRecipe.h"
#include "scenes/art/MobSpriteBuilder.h"
#include "scenes/art/RoomLooks.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/art/TierMarks.h"

SpriteFactory::SpriteMap SpriteFactory::BuildAll(const std::filesystem::path& dataDir)
{
    ArtLibrary library;
    library.LoadDirectory(dataDir / "art");
    return Build(library);
}

SpriteFactory::SpriteMap SpriteFactory::Build(const ArtLibrary& library)
{
    std::vector<SpriteRecipe> recipes;
    for (const auto& st : library.Statements()) {
        // Mob statements are turned into recipes after the loop, and room statements make no
        // sprite. Other keywords are refused, so a typing mistake doesn't silently lose a sprite.
        if (st.Keyword() == "sprite")
            recipes.push_back(SpriteRecipe::Parse(st));
        else if (!MobSpriteBuilder::Handles(st.Keyword()) && !RoomLooks::Handles(st.Keyword()))
            throw st.Error("unknown statement '" + st.Keyword() + "'");
    }
    for (auto& r : MobSpriteBuilder::Recipes(library)) recipes.push_back(std::move(r));

    const PixelArtRenderer renderer(library);
    SpriteMap sprites;
    // Points into recipes, which must not grow or be reordered from here on.
    std::map<std::string, const SpriteRecipe*> seen;
    for (const auto& r : recipes) {
        // Without this check emplace would keep the first sprite and drop the second unnoticed.
        if (auto it = seen.find(r.id); it != seen.end())
            throw r.source.Error("sprite '" + r.id + "' is already made at " + it->second->source.file + ":" +
                                 std::to_string(it->second->source.line));
        seen[r.id] = &r;
        sprites.emplace(r.id, renderer.Render(r));
    }

    // Comes before the check below, so that sprites added here count as present.
    TierMarks::AddTo(sprites);

    for (const auto& id : SpriteIds::Required()) {
        if (sprites.count(id)) continue;
        throw ArtError("art files", 0, "no sprite '" + id + "'");
    }
    return sprites;
}

std::string SpriteFactory::MobSpriteId(MobType type, MobTier tier)
{
    return SpriteIds::Mob(type, tier);
}
