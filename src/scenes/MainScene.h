#pragma once

// Build index 1: the four rooms, the game manager and the interface. Start-up has finished before it is
// built: a player record exists, the catalogues are published and saving is on.
class MainScene {
public:
    static constexpr int kBuildIndex = 1;
    static constexpr const char* kName = "Main";
    static constexpr const char* kRootName = "MainScene";

    static void Build();
};
