#pragma once
#include <string>

// The moment the main scene has finished initialising, or start-up has failed. The start-up code signals it once; the
// runner starts its script and its --seconds clock from that frame on.
class MainSceneReady {
public:
    static void Signal();
    static bool IsSet();
    // Start-up cannot go on (a catalogue the game cannot read): the reason, which names what failed. The
    // runner ends at once with it instead of waiting for a main scene that will never be ready.
    static void Fail(const std::string& reason);
    // The reason given; empty while nothing failed.
    static const std::string& Failure();
    // A new run (or test) starts unsignalled.
    static void Reset();
};
