#pragma once
#include <vector>

#include "platform/ScopedStatic.h"

class BoardCover;

// Whether the board takes drags, worked out from what lies over it: open panels and pop-ups, the
// tutorial's step, holds of controls and animation events. Nothing switches it directly, so one cover
// going away cannot let input through while another still covers the board.
class RaycastController {
public:
    static bool IsRaycastEnabled() { return Covers().empty() && !held_; }
    static int CoverCount() { return static_cast<int>(Covers().size()) + (held_ ? 1 : 0); }

    // A process-wide hold for controls and tools that own no cover of their own.
    static void EnableRaycast();
    static void DisableRaycast();

private:
    friend class BoardCover;
    static void AddCover(const BoardCover* cover);
    static void RemoveCover(const BoardCover* cover);
    static void LogChange(bool wasEnabled);
    // Never destroyed: covers of objects that outlive the statics' teardown still remove themselves. A run
    // starts with none (the owners of any left over are gone with their scene).
    static std::vector<const BoardCover*>& Covers();

    static inline RunScoped<bool> held_{false};
};
