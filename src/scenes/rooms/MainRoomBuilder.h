#pragma once

struct MainSceneContext;

// The main room: the board of 12 cells, the 6 spawner cells and the sell cell, handed to the game
// manager, and in its interface layer the spawn button between the "UpgradesButton" and the
// "SettingsButton" (the panel table opens its panels with them). Layout in WorldLayout.
class MainRoomBuilder {
public:
    static constexpr int kBoardSlots = 12;
    static constexpr int kSpawnerSlots = 6;
    static constexpr const char* kUpgradesButtonName = "UpgradesButton";
    static constexpr const char* kSettingsButtonName = "SettingsButton";
    static constexpr const char* kUpgradeIcon = "icon/upgrade";
    static constexpr const char* kSettingsIcon = "icon/gear";

    static void Build(MainSceneContext& scene);
};
