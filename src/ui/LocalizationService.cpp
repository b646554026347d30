/*
 * Awake picks one table and keeps it in static state, which GetTranslate reads without needing an
 * instance. Lookups made before that find no table, so they return the key and warn.
 */
#include "ui/LocalizationService.h"

#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "platform/Application.h"
#include "platform/Log.h"

void LocalizationService::Awake()
{
    ActiveLanguage = Application::systemLanguage();
    // Starting empty lets a key be reported again for the newly picked table.
    warnedKeys_.clear();
    ActiveLanguageTranslates.reset();
    const std::string chosen = ChosenLanguage();
    const Ref<LanguageTranslates>* own = translates.Find(chosen.empty() ? ActiveLanguage : chosen);
    // A language listed with a null table is treated like one that is not listed, and falls
    // through to English.
    if (own && *own) {
        ActiveLanguageTranslates = *own;
    } else if (const Ref<LanguageTranslates>* english = translates.Find(kFallbackLanguage)) {
        ActiveLanguageTranslates = *english;
    }
    if (!ActiveLanguageTranslates) EngineLog::Error("Localization: no English table; every text shows its key");
    GameLogger::Log("Localization Service Initialized Successfully");
}

std::string LocalizationService::ChosenLanguage()
{
    if (!RuntimeDB::localUser) return {};
    const std::string& language = RuntimeDB::localUser->Settings.language;
    for (const char* known : kLanguages)
        if (language == known) return language;
    return {};
}

std::string LocalizationService::GetTranslate(const std::string& key)
{
    if (ActiveLanguageTranslates)
        if (const std::string* text = ActiveLanguageTranslates->Find(key)) return *text;
    // Insert succeeds only for a new key, which limits the warning to the first miss.
    if (warnedKeys_.insert(key).second) {
        const std::string where =
            ActiveLanguageTranslates ? "in the " + ActiveLanguage + " table" : "(no table loaded)";
        EngineLog::Warning("Localization: no text for \"" + key + "\" " + where);
    }
    return key;
}

void LocalizationService::FillMissingKeys()
{
    if (!KeysTemplate) return;
    for (auto& pair : translates.dictionary) {
        LanguageTranslates* table = pair.value.get();
        if (!table) continue;
        // An empty text counts as present. Because Find runs again after each append, a key
        // repeated in the template is added once.
        for (const auto& templatePair : KeysTemplate->keyPhraseDictionary.dictionary)
            if (!table->Find(templatePair.key)) table->keyPhraseDictionary.dictionary.push_back({templatePair.key, ""});
    }
}
