#pragma once

// A stand-in main scene until the game's own scenes exist: a button that counts clicks, a block that
// glides back and forth, and texts in English and Russian. Its click counter signals the main scene
// ready on its first frame.
class DemoScene {
public:
    static constexpr int kBuildIndex = 0;
    static constexpr const char* kName = "Demo";
    // Object names that scripts and tests use.
    static constexpr const char* kButtonName = "DemoButton";
    static constexpr const char* kLabelName = "DemoButtonLabel";
    static constexpr const char* kShuttleName = "DemoShuttle";

    // Builds the scene's objects into the scene being loaded.
    static void Build();
};
