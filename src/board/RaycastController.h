#pragma once

// The one switch of board input: panels, the tutorial and room changes turn dragging off and on again.
class RaycastController {
public:
    static inline bool RaycastEnabled = true;

    static void EnableRaycast();
    static void DisableRaycast();
    static bool IsRaycastEnabled() { return RaycastEnabled; }
};
