#include "scenes/MainSceneReadySignal.h"

#include "core/Loader.h"
#include "platform/Log.h"
#include "platform/MainSceneReady.h"
#include "platform/ProcessClock.h"
#include "platform/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

void MainSceneReadySignal::Start()
{
    StartTask(SignalNextFrame());
}

Task MainSceneReadySignal::SignalNextFrame()
{
    co_await NextFrame();
    MainSceneReady::Signal();
    // Start-up waits one second of game time before it shows the main scene and one frame for each of
    // its other steps; what it takes beyond that, at 60 frames a second, is its own cost.
    const double ms = ProcessClock::Milliseconds();
    const long frames = Time::frameCount();
    const double waitFrames = Loader::kActivationDelaySeconds * 60;
    const double waitsMs = (Loader::kActivationDelaySeconds + std::max(0.0, frames - waitFrames) / 60) * 1000;
    EngineLog::Info("Start-up: main scene ready " + std::to_string(std::lround(ms)) + " ms after the program started, at frame " +
                    std::to_string(frames) + "; " + std::to_string(std::lround(ms - waitsMs)) +
                    " ms beyond the waits (1 s and a frame a step)");
}
