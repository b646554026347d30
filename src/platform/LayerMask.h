#pragma once
#include <cstdint>
#include <string>

// 32 named layers. Built-in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI";
// the scene defines the rest by name.
class LayerMask {
public:
    static constexpr int IgnoreRaycast = 2;
    static constexpr uint32_t Everything = 0xFFFFFFFFu;
    // The layer's index, or -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    // Gives the name the first free index (or returns its existing one); -1 when all are taken.
    static int Define(const std::string& name);
    static uint32_t GetMask(const std::string& name);
};
