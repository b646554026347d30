#pragma once
#include "platform/ScopedStatic.h"

#include <string_view>

// The switchable diagnostic log: writes to the engine log only while enableLogging is on.
class GameLogger {
public:
    static inline RunScoped<bool> enableLogging{false};
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
};
