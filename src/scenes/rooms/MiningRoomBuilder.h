#pragma once

struct MainSceneContext;

// The mining room: its group of mining cells, handed to the game manager.
class MiningRoomBuilder {
public:
    static void Build(MainSceneContext& scene);
};
