#pragma once

class GameObject;
struct MainSceneContext;

// The crafting room: its warm light, on only while the room's layer shows; the table with a 3D button
// per resource ("ResourceCraftButton:<ResourceType>"), the slots ("InsertCraftSpot:<i>"), the end spot
// ("EndCraftSpot") and the pool of blocks; in its layer the multiplier buttons ("MultiplayerButton:<N>"),
// the count under each resource button and the "x" read-out, and the recipe book's opener.
class CraftingRoomBuilder {
public:
    static constexpr int kSlots = 3;
    // Every slot filled, one block dragged and one taken while it is swapped.
    static constexpr int kPooledBlocks = kSlots + 2;
    static constexpr int kMultipliers[] = {1, 5, 10};
    static constexpr const char* kRecipeBookButtonName = "RecipeBookButton";

    static void Build(MainSceneContext& scene);
};
