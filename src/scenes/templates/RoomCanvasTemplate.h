#pragma once
#include "core/Enums.h"

class GameObject;
class RoomCanvasController;

// The interface layer of one room, "RoomCanvas:Main" and so on, with the overlay "LockedPopup:<room>" that
// covers it while the player's level is below the room's. The room's own controls go under Controls().
class RoomCanvasTemplate {
public:
    static constexpr const char* kControlsName = "Controls";

    static RoomCanvasController& Build(GameObject& parent, RoomType room, int levelToUnlock);
    static GameObject& Controls(RoomCanvasController& layer);
};
