#pragma once
#include <cstdint>

// Clock state of the running engine; advanced once per frame by the main loop.
struct TimeState {
    double time = 0;             // game time, scaled
    double realtime = 0;         // unscaled time since start
    float deltaTime = 0;         // game time of this frame
    float unscaledDeltaTime = 0; // real time of this frame
    float timeScale = 1;
    int64_t frameCount = 0;
    double fixedTime = 0;
    static constexpr float fixedDeltaTime = 0.02f;
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;
};

// Static reads of the current engine's clock, as the game logic expects them.
class Time {
public:
    static double time();
    static double realtimeSinceStartup();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static int64_t frameCount();
    static constexpr float fixedDeltaTime = TimeState::fixedDeltaTime;
};
