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
struct MainSceneSettings;

// The main scene's rooms, board and main interface: the four rooms side by side (with 12 board, 6 spawner
// and 4 fighting cell slots), the sell cell, the transition strip, the mob pool, the drag input, the room
// layers with the spawn button, the pop-ups the board opens, and the game manager that brings it to life.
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
