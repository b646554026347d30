/*
 * Reads the two language files and builds the localization service with one child object per
 * table. The service stays inactive until its tables and key list are in place.
 */
#include "scenes/templates/LocalizationServiceTemplate.h"

#include "platform/GameObject.h"
#include "ui/EnglishTranslates.h"
#include "ui/LocalizationService.h"
#include "ui/LocalizationTableReader.h"
#include "ui/RussianTranslates.h"

namespace {
template <class T> T& Table(GameObject& parent, const char* name, LocalizationTableReader::Table pairs)
{
    auto& table = GameObject::Create(name, &parent).AddComponent<T>();
    table.keyPhraseDictionary = std::move(pairs);
    return table;
}
} // namespace

LocalizationService& LocalizationServiceTemplate::Build(GameObject* parent, const std::filesystem::path& dataDir)
{
    const auto folder = dataDir / "localization";
    // Both files are read before any object is made, so a fault in either leaves no half-built
    // service in the scene.
    auto english = LocalizationTableReader::ReadFile(folder / "en.json");
    auto russian = LocalizationTableReader::ReadFile(folder / "ru.json");

    GameObject& object = GameObject::Create(kName, parent);
    object.SetActive(false);
    // Copies the English pairs, because the key list below needs them too. Only that last use may
    // move them; moving here would leave the key list without its entries.
    auto& en = Table<EnglishTranslates>(object, "EnglishTranslates", english);
    auto& ru = Table<RussianTranslates>(object, "RussianTranslates", std::move(russian));
    auto& keys = Table<LocalizationKeysTemplate>(object, "LocalizationKeysTemplate", std::move(english));
    auto& service = object.AddComponent<LocalizationService>();
    service.translates.dictionary.push_back({"English", &en});
    service.translates.dictionary.push_back({"Russian", &ru});
    service.KeysTemplate = &keys;
    object.SetActive(true);
    return service;
}
