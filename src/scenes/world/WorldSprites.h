#pragma once
#include <string>
#include <vector>

// The world's plain pieces (data/art/world.art): white or black with alpha, tinted by the renderer.
struct WorldSprites {
    static constexpr const char* kSolid = "fx/solid";
    static constexpr const char* kSkyFade = "fx/sky_fade";
    static constexpr const char* kShadow = "fx/shadow";
    static constexpr const char* kFrame = "fx/frame";
    static constexpr const char* kCloud = "fx/cloud";

    static std::vector<std::string> All() { return {kSolid, kSkyFade, kShadow, kFrame, kCloud}; }

    // The picture of two by two of a block ("block/dirt" -> "block2/dirt"); empty for blocks without one.
    static std::string BlockPatch(const std::string& block)
    {
        static const char* const kPatched[] = {"dirt",         "stone",  "cobblestone", "deepslate", "stone_bricks",
                                               "mossy_bricks", "planks", "bookshelf",   "obsidian"};
        const std::string prefix = "block/";
        if (block.rfind(prefix, 0) != 0) return {};
        for (const char* name : kPatched)
            if (block.compare(prefix.size(), std::string::npos, name) == 0) return "block2/" + std::string(name);
        return {};
    }
};
