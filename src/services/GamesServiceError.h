#pragma once
#include <cstdint>
#include <string>

// Why a cloud-save request was doomed before it was made; several flags may be set at once.
// Timeout is part of the set but never raised.
enum class GamesServiceError : uint8_t {
    None = 0,
    Timeout = 1,
    NotAuthenticated = 2,
    SaveGameNotEnabled = 4,
    CloudSaveNameNotSet = 8,
};

constexpr GamesServiceError operator|(GamesServiceError a, GamesServiceError b)
{
    return static_cast<GamesServiceError>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr GamesServiceError& operator|=(GamesServiceError& a, GamesServiceError b)
{
    return a = a | b;
}
constexpr bool HasFlag(GamesServiceError set, GamesServiceError flag)
{
    return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) != 0;
}

// The set's name as the log shows it: "None", "NotAuthenticated", "NotAuthenticated, CloudSaveNameNotSet".
inline std::string ToString(GamesServiceError error)
{
    if (error == GamesServiceError::None) return "None";
    static constexpr struct {
        GamesServiceError flag;
        const char* name;
    } kNames[] = {{GamesServiceError::Timeout, "Timeout"},
                  {GamesServiceError::NotAuthenticated, "NotAuthenticated"},
                  {GamesServiceError::SaveGameNotEnabled, "SaveGameNotEnabled"},
                  {GamesServiceError::CloudSaveNameNotSet, "CloudSaveNameNotSet"}};
    std::string text;
    uint8_t known = 0;
    for (const auto& entry : kNames) {
        known |= static_cast<uint8_t>(entry.flag);
        if (!HasFlag(error, entry.flag)) continue;
        if (!text.empty()) text += ", ";
        text += entry.name;
    }
    if (static_cast<uint8_t>(error) & ~known) {
        if (!text.empty()) text += ", ";
        text += std::to_string(static_cast<uint8_t>(error) & ~known);
    }
    return text;
}
