#pragma once

struct GameSceneSettings;

// Build index 0: the start-up object with the record holder, the catalogue publisher and the service
// objects under it (all of them survive the change to the main scene), and a loading screen.
class LoadingScene {
public:
    static constexpr int kBuildIndex = 0;
    static constexpr const char* kName = "Loading";
    static constexpr const char* kLoaderName = "Loader";
    static constexpr const char* kScreenName = "LoadingCanvas";

    static void Build(const GameSceneSettings& settings);

private:
    static void BuildScreen();
};
