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
};
