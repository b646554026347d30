#pragma once
#include "core/Enums.h"

#include <array>

class Button;
class GameManager;
class GameObject;
class InputController;
class MainUIController;
class MobsPoolController;
class RoomCanvasController;
class SkyGradient;
struct MainSceneSettings;

// The main scene's rooms, board and main interface: the four rooms side by side, each built of its
// blocks (with 12 board, 6 spawner and 4 fighting cell slots), the sky and the transition strip carried
// by the camera (whose parent fits the view to the screen), the sell cell, the mob pool, the drag input
// with its drop highlight, the room layers with the spawn button, the pop-ups the board opens, and the
// game manager that brings it to life. Layout in WorldLayout.
class MainRoomBuilder {
public:
    static constexpr int kBoardSlots = 12;
    static constexpr int kSpawnerSlots = 6;
    static constexpr int kFightingSlots = 4;

    struct Parts {
        GameManager* gameManager = nullptr;
        MainUIController* ui = nullptr;
        InputController* input = nullptr;
        MobsPoolController* pool = nullptr;
        // The camera's sky: its two colours are the ones to blend when the camera changes rooms.
        SkyGradient* sky = nullptr;
        std::array<GameObject*, 4> rooms{};            // by RoomType
        std::array<RoomCanvasController*, 4> layers{}; // by RoomType
        // Always-visible read-outs go here: coins and income at the left, gems and level at the right.
        GameObject* incomeInfoAnchor = nullptr;
        GameObject* userInfoAnchor = nullptr;
        // Opens the upgrades panel; the panel sets it as its open button.
        Button* upgradesButton = nullptr;
        Button* spawnButton = nullptr;
    };

    // `camera`: the scene's main camera, which carries the transition strip.
    static Parts Build(GameObject& camera, const MainSceneSettings& settings);
};
