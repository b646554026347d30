#include "scenes/MainSceneReadySignal.h"

#include "platform/MainSceneReady.h"

void MainSceneReadySignal::Start()
{
    StartTask(SignalNextFrame());
}

Task MainSceneReadySignal::SignalNextFrame()
{
    co_await NextFrame();
    MainSceneReady::Signal();
}
