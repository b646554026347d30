#pragma once
#include <array>

class Button;
class GameObject;
class GameSettings;
class IncomeInfo;
class MainUIController;
class RoomCanvasController;
class UpgradesUIController;
class UserInfoController;
struct MainSceneSettings;

// The main scene's interface, in two steps.
//
// Build: the room layers under "RoomsCanvas" (the main one with the spawn button between the
// "UpgradesButton" and the "SettingsButton"), the top bar of "HudCanvas" with the anchors of the
// read-outs, the pop-ups the board opens, and the "MainUIController" that ties them together. Made
// inactive, so that the game manager can be given the controller first; Activate afterwards.
//
// BuildMenus, once the game manager exists (its Start replaces the listeners of the level change, and
// the read-out and the upgrade rows listen to it): the coin and player read-outs with the rising "+N"
// of each payout, the upgrades panel and the settings panel, each opened by its button and joined to the
// controller's group of menu panels, of which one is open at a time.
class MainInterfaceBuilder {
public:
    static constexpr const char* kRoomsCanvasName = "RoomsCanvas";
    static constexpr const char* kHudName = "HudCanvas";
    static constexpr const char* kTopBarName = "TopBar";
    static constexpr const char* kUpgradesButtonName = "UpgradesButton";
    static constexpr const char* kSettingsButtonName = "SettingsButton";
    static constexpr const char* kIncomeInfoAnchorName = "IncomeInfoAnchor";
    static constexpr const char* kUserInfoAnchorName = "UserInfoAnchor";
    static constexpr const char* kUpgradeIcon = "icon/upgrade";
    static constexpr const char* kSettingsIcon = "icon/gear";

    struct Parts {
        GameObject* roomsCanvas = nullptr;
        GameObject* hud = nullptr;
        MainUIController* controller = nullptr;
        std::array<RoomCanvasController*, 4> layers{};
        GameObject* incomeInfoAnchor = nullptr;
        GameObject* userInfoAnchor = nullptr;
        Button* upgradesButton = nullptr;
        Button* settingsButton = nullptr;
        Button* spawnButton = nullptr;
    };

    // `craftingLight`: the crafting room's light, on only while its layer shows.
    static Parts Build(const MainSceneSettings& settings, GameObject* craftingLight);
    static void Activate(const Parts& parts);

    // What BuildMenus needs of Build's parts.
    struct MenuPlaces {
        MainUIController* controller = nullptr;
        GameObject* incomeInfoAnchor = nullptr;
        GameObject* userInfoAnchor = nullptr;
        Button* upgradesButton = nullptr;
        Button* settingsButton = nullptr;
    };
    struct Menus {
        IncomeInfo* incomeInfo = nullptr;
        UserInfoController* userInfo = nullptr;
        UpgradesUIController* upgrades = nullptr;
        GameSettings* settings = nullptr;
    };
    static Menus BuildMenus(const MenuPlaces& places);
    // A button of the main layer's controls by its name ("SettingsButton"), or null.
    static Button* FindControl(RoomCanvasController& mainLayer, const char* name);
};
