#pragma once

struct MainSceneContext;

// The mining room: four mining cells on its floor, each with a placeholder in its slot until the cell comes,
// handed to the game manager; and on the room's controls, under the top bar, the small strip of resource
// counters ("ResourcesDisplayInfoSmall") on which deposits rise. The resource panel is an entry of the
// panel table.
class MiningRoomBuilder {
public:
    static constexpr int kMiningSlots = 4;
    static constexpr const char* kSmallStripName = "ResourcesDisplayInfoSmall";

    static void Build(MainSceneContext& scene);
};
