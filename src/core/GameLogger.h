#pragma once
#include <string_view>

// The switchable diagnostic log: writes to the engine log only while enableLogging is on.
class GameLogger {
public:
    static bool enableLogging;
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
};
