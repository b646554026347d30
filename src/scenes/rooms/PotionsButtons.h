#pragma once
#include "core/Enums.h"

#include <string>

class Button;
struct MainSceneContext;

// The potions menu's opener, one in every room's layer at the top right under the bar: "PotionsButton"
// in the main room and "PotionsButton:<RoomType>" in the others (a room's layer is off while another
// shows, so one name each keeps scripts pointing at the one on screen).
class PotionsButtons {
public:
    static constexpr const char* kName = "PotionsButton";
    static std::string Name(RoomType room);
    static Button& Build(MainSceneContext& scene, RoomType room);
    static void BuildAll(MainSceneContext& scene);
};
