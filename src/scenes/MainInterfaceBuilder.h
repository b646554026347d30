#pragma once
#include <array>

class Button;
class GameObject;
class MainUIController;
class RoomCanvasController;
struct MainSceneSettings;

// The main scene's interface: the room layers under "RoomsCanvas" (the main one with the spawn and
// upgrades buttons), the read-out anchors of "HudCanvas", the pop-ups the board opens, and the
// "MainUIController" that ties them together. Made inactive, so that the game manager can be given the
// controller first; activate `root` and `controller`'s object afterwards.
class MainInterfaceBuilder {
public:
    static constexpr const char* kRoomsCanvasName = "RoomsCanvas";
    static constexpr const char* kHudName = "HudCanvas";
    static constexpr const char* kUpgradesButtonName = "UpgradesButton";
    static constexpr const char* kIncomeInfoAnchorName = "IncomeInfoAnchor";
    static constexpr const char* kUserInfoAnchorName = "UserInfoAnchor";

    struct Parts {
        GameObject* roomsCanvas = nullptr;
        GameObject* hud = nullptr;
        MainUIController* controller = nullptr;
        std::array<RoomCanvasController*, 4> layers{};
        GameObject* incomeInfoAnchor = nullptr;
        GameObject* userInfoAnchor = nullptr;
        Button* upgradesButton = nullptr;
        Button* spawnButton = nullptr;
    };

    // `craftingLight`: the crafting room's light, on only while its layer shows.
    static Parts Build(const MainSceneSettings& settings, GameObject* craftingLight);
    static void Activate(const Parts& parts);
};
