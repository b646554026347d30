#pragma once

class GameObject;
class SkyGradient;
struct RoomLook;

// The sky "Sky" under the camera, behind everything: the upper colour fading into the lower one (the
// camera's background) down to the main room's horizon. It starts in `look`'s colours.
class SkyTemplate {
public:
    static constexpr const char* kName = "Sky";

    static SkyGradient& Build(GameObject& camera, const RoomLook& look, float horizonY);
};
