#pragma once
#include "core/Enums.h"

#include <string>

struct MainSceneContext;

// How the player gets from room to room: the camera controller on the main camera's rig, the room menu
// on the HUD ("RoomMenuButton" opens it; "RoomButton:<Room>" goes to a room and closes it with the
// trigger "Close"), the home button "HomeButton:<Room>" on the locked overlay of every room with a
// level to reach, and the arrow keys and swipes. Camera viewpoints stand at each room's x (scene
// settings), the sky colours come from the room art.
class RoomNavigationBuilder {
public:
    static constexpr const char* kControllerName = "MainCameraController";
    static constexpr const char* kMenuName = "RoomMenu";
    static constexpr const char* kMenuButtonName = "RoomMenuButton";
    static constexpr const char* kOpenTrigger = "Open";

    static std::string RoomButtonName(RoomType room);
    static std::string HomeButtonName(RoomType room);

    // After the interface frame, the rooms and the drag input exist; before the scene wakes.
    static void Build(MainSceneContext& scene);
};
