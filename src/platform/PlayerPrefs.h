#pragma once
#include <string>

// The current engine's preference store, as game code reaches it.
class PlayerPrefs {
public:
    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    // Waits until every change is on disk; throws PreferenceStoreError when one cannot be written.
    static void Save();
};
