#include "scenes/MainSceneReadySignal.h"

#include "platform/Log.h"
#include "platform/MainSceneReady.h"
#include "platform/ProcessClock.h"
#include "platform/Time.h"

#include <cmath>
#include <iomanip>
#include <sstream>

void MainSceneReadySignal::Start()
{
    StartTask(SignalNextFrame());
}

Task MainSceneReadySignal::SignalNextFrame()
{
    co_await NextFrame();
    MainSceneReady::Signal();
    // In a window the game clock is real time since the first frame; the rest is set-up before it.
    std::ostringstream line;
    line << "Start-up: main scene ready " << std::lround(ProcessClock::Milliseconds())
         << " ms after the program started (frame " << Time::frameCount() << ", " << std::fixed << std::setprecision(2)
         << Time::realtimeSinceStartup() << " s on the game clock)";
    EngineLog::Info(line.str());
}
