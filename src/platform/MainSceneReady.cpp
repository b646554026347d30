/*
 * Keeps a ready flag and a failure reason, set independently of each other, until Reset() clears
 * both.
 */
#include "platform/MainSceneReady.h"

#include "platform/Log.h"
#include "platform/ScopedStatic.h"

namespace {
RunScoped<bool> g_ready{false};
RunScoped<std::string> g_failure;
} // namespace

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

void MainSceneReady::Fail(const std::string& reason)
{
    // The first reason stays; an empty one gets a default text, because empty means no failure.
    if (g_failure.empty()) g_failure = reason.empty() ? "start-up failed" : reason;
}

const std::string& MainSceneReady::Failure()
{
    return g_failure;
}

void MainSceneReady::Reset()
{
    g_ready = false;
    g_failure.clear();
}
