#pragma once

// The moment the main scene has finished initialising. The start-up code signals it once; the runner
// starts its script and its --seconds clock from that frame on.
class MainSceneReady {
public:
    static void Signal();
    static bool IsSet();
    // A new run (or test) starts unsignalled.
    static void Reset();
};
