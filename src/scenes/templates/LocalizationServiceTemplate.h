#pragma once
#include <filesystem>

class GameObject;
class LocalizationService;

// The scene's "LocalizationService" with the English and Russian tables read from
// <data>/localization/en.json and ru.json; English is also the master key list. Build it before any
// label, so labels find their texts. Faults in the tables throw JsonError naming the file.
class LocalizationServiceTemplate {
public:
    static constexpr const char* kName = "LocalizationService";

    static LocalizationService& Build(GameObject* parent, const std::filesystem::path& dataDir);
};
