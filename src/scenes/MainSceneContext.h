#pragma once
#include "core/Enums.h"
#include "core/registry/RoomRegistry.h"
#include "scenes/MainSceneSettings.h"

#include <filesystem>
#include <string>
#include <vector>

class Button;
class GameManager;
class GameObject;
class InputController;
class MainUIController;
class MobsPoolController;
class RoomCanvasController;
class SkyGradient;
class TransitionStrip;

// What the builders of the main scene share, filled in as the scene is put together (see MainScene).
// The scene's objects own themselves; this only points at them.
struct MainSceneContext {
    MainSceneSettings settings;
    std::filesystem::path assets; // the game's data folder
    GameObject* camera = nullptr; // the scene's main camera, given by the caller

    // The camera's rig: the sky it carries, whose colours blend between rooms, and the anchor of the
    // transition strip, which goes along from room to room.
    SkyGradient* sky = nullptr;
    GameObject* stripAnchor = nullptr;
    TransitionStrip* strip = nullptr;
    int cellLayer = -1;

    // By the room's place in the room registry.
    std::vector<GameObject*> rooms = std::vector<GameObject*>(RoomRegistry::Count());
    std::vector<RoomCanvasController*> layers = std::vector<RoomCanvasController*>(RoomRegistry::Count());
    GameObject* roomsCanvas = nullptr;
    GameObject* hud = nullptr;
    // Always-visible read-outs go here: coins and income at the left, gems and level at the right.
    GameObject* incomeInfoAnchor = nullptr;
    GameObject* userInfoAnchor = nullptr;

    MainUIController* ui = nullptr;
    // Made inactive at once, so room builders can hand it their cell groups; it wakes after them.
    GameManager* gameManager = nullptr;
    InputController* input = nullptr;
    MobsPoolController* pool = nullptr;

    static size_t Place(RoomType room); // throws for a value that is no room
    GameObject& Room(RoomType room) const;
    RoomCanvasController& Layer(RoomType room) const;
    // Where a room's own interface controls go: under its layer, covered by its locked overlay.
    GameObject& Controls(RoomType room) const;
    // A button by its object name among the rooms' controls and the HUD, or null.
    Button* FindButton(const std::string& name) const;
};
