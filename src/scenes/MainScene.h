#pragma once

#include <filesystem>

struct MainSceneContext;

// Build index 1: the four rooms, the game manager and the interface. Start-up has finished before it is
// built: a player record exists, the catalogues are published and saving is on.
class MainScene {
public:
    static constexpr int kBuildIndex = 1;
    static constexpr const char* kName = "Main";
    static constexpr const char* kRootName = "MainScene";

    // `assets`: the game's data folder.
    static void Build(const std::filesystem::path& assets);

    // Puts the scene together around `scene.camera` from `scene.settings` and `scene.assets`, in this
    // order: the camera's rig, the rooms, the interface frame, the game manager (inactive), each room's
    // builder, the drag input; then everything wakes, the game manager last; then the read-outs and the
    // panel table. Fills in the rest of `scene`. Texts must be loaded first (labels take theirs on waking).
    static void Compose(MainSceneContext& scene);
};
