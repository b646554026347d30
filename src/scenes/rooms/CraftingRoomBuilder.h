#pragma once

struct MainSceneContext;

// The crafting room: its warm light, on only while the room's layer shows.
class CraftingRoomBuilder {
public:
    static void Build(MainSceneContext& scene);
};
