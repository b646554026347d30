/*
 * Maps layer names to indices and bit masks through one process-wide table, in which an empty
 * string marks an unnamed index.
 */
#include "platform/LayerMask.h"

#include <array>

namespace {
std::array<std::string, 32>& Names()
{
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
} // namespace

int LayerMask::NameToLayer(const std::string& name)
{
    // Without this check an empty name would match the first unnamed slot, index 3.
    if (name.empty()) return -1;
    auto& n = Names();
    for (int i = 0; i < 32; ++i)
        if (n[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer)
{
    return layer >= 0 && layer < 32 ? Names()[layer] : std::string();
}

int LayerMask::Define(const std::string& name)
{
    if (int existing = NameToLayer(name); existing >= 0) return existing;
    auto& n = Names();
    // The search starts at 8, so unnamed 3, 6 and 7 are never handed out.
    for (int i = 8; i < 32; ++i)
        if (n[i].empty()) {
            n[i] = name;
            return i;
        }
    return -1;
}

uint32_t LayerMask::GetMask(const std::string& name)
{
    int layer = NameToLayer(name);
    // "UI" is 5, giving 1 << 5 = 32; an unknown name gives 0, which selects no layer.
    return layer < 0 ? 0u : (1u << layer);
}
