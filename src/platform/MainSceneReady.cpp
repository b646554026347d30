/*
 * Holds one process-wide flag; Signal logs only on the first call after start or Reset.
 */
#include "platform/MainSceneReady.h"

#include "platform/Log.h"

namespace {
bool g_ready = false;
}

void MainSceneReady::Signal()
{
    if (g_ready) return;
    g_ready = true;
    EngineLog::Info("Main scene ready");
}

bool MainSceneReady::IsSet()
{
    return g_ready;
}

void MainSceneReady::Reset()
{
    g_ready = false;
}
