/*
 * Passes each text to the engine log at the matching level while enableLogging is on, and drops it
 * otherwise.
 */
#include "core/GameLogger.h"

#include "platform/Log.h"

void GameLogger::Log(std::string_view text)
{
    if (enableLogging) EngineLog::Info(text);
}

void GameLogger::LogWarning(std::string_view text)
{
    if (enableLogging) EngineLog::Warning(text);
}

void GameLogger::LogError(std::string_view text)
{
    if (enableLogging) EngineLog::Error(text);
}
