#pragma once

struct MainSceneContext;

// The dungeon: its row of fighting cells, handed to the game manager.
class DungeonRoomBuilder {
public:
    static constexpr int kFightingSlots = 4;

    static void Build(MainSceneContext& scene);
};
