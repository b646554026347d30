/*
 * Picks one text table in Awake and answers every lookup from it through static members, so
 * callers need no instance. The player's choice comes before the device language, and a language
 * without a table falls back to English. Where a key or table is missing, lookups give back the
 * key, the family's own name or an English plural. The number words are switched together with the
 * table.
 */
#include "ui/LocalizationService.h"

#include "core/EnumExtensions.h"
#include "core/GameLogger.h"
#include "core/LargeNumber.h"
#include "core/RuntimeDB.h"
#include "platform/Application.h"
#include "platform/Log.h"

void LocalizationService::Awake()
{
    ActiveLanguage = Application::systemLanguage();
    warnedKeys_.clear();
    ActiveLanguageTranslates.reset();
    const std::string chosen = ChosenLanguage();
    const std::string wanted = chosen.empty() ? ActiveLanguage : chosen;
    const Ref<LanguageTranslates>* own = translates.Find(wanted);
    const bool ownTable = own && *own;
    numberWordsOwner_ = this;
    // Russian number words need a Russian table: if Russian is wanted but has no table, the texts
    // are English and the numbers must match them.
    LargeNumber::UseLanguage(ownTable && wanted == "Russian" ? LargeNumber::Language::Russian
                                                             : LargeNumber::Language::English);
    if (ownTable) {
        ActiveLanguageTranslates = *own;
    } else if (const Ref<LanguageTranslates>* english = translates.Find(kFallbackLanguage)) {
        ActiveLanguageTranslates = *english;
    }
    if (!ActiveLanguageTranslates) EngineLog::Error("Localization: no English table; every text shows its key");
    GameLogger::Log("Localization Service Initialized Successfully");
}

void LocalizationService::OnDestroy()
{
    // The number words go with the service that chose them (a newer one may already have chosen).
    if (numberWordsOwner_ != this) return;
    numberWordsOwner_ = nullptr;
    LargeNumber::UseLanguage(LargeNumber::Language::English);
}

std::string LocalizationService::ChosenLanguage()
{
    if (!RuntimeDB::localUser) return {};
    const std::string& language = RuntimeDB::localUser->Settings.language;
    // A stored name outside kLanguages, such as "German", counts as no choice.
    for (const char* known : kLanguages)
        if (language == known) return language;
    return {};
}

std::string LocalizationService::GetTranslate(const std::string& key)
{
    if (ActiveLanguageTranslates)
        if (const std::string* text = ActiveLanguageTranslates->Find(key)) return *text;
    // insert reports true only for a key not yet in the set, so a label that asks every frame
    // warns once.
    if (warnedKeys_.insert(key).second) {
        const std::string where =
            ActiveLanguageTranslates ? "in the " + ActiveLanguage + " table" : "(no table loaded)";
        EngineLog::Warning("Localization: no text for \"" + key + "\" " + where);
    }
    return key;
}

// A filled pair counts as found: GetTranslate then returns its empty text without a warning, while
// FamilyName still falls back to the family's own name.
void LocalizationService::FillMissingKeys()
{
    if (!KeysTemplate) return;
    for (auto& pair : translates.dictionary) {
        LanguageTranslates* table = pair.value.get();
        if (!table) continue;
        for (const auto& templatePair : KeysTemplate->keyPhraseDictionary.dictionary)
            if (!table->Find(templatePair.key)) table->keyPhraseDictionary.dictionary.push_back({templatePair.key, ""});
    }
}

std::string LocalizationService::FamilyName(MobType family)
{
    const std::string name(EnumExtensions::GetName(family));
    if (!ActiveLanguageTranslates) return name;
    const std::string* text = ActiveLanguageTranslates->Find("family_" + name);
    return text && !text->empty() ? *text : name;
}

std::string LocalizationService::PotionKey(PotionType potion)
{
    return "potion_" + std::string(EnumExtensions::GetName(potion));
}

std::string LocalizationService::WithFamilyName(const std::string& text)
{
    // The first row whose name starts the text wins, and the rest is kept: "SlimeFirst" becomes
    // the translated Slime plus "First".
    for (const FamilyRow& family : FamilyRegistry::Rows()) {
        if (!text.starts_with(family.name)) continue;
        return FamilyName(family.value) + text.substr(family.name.size());
    }
    return text;
}

std::string LocalizationService::FamiliesName(const std::string& family)
{
    const std::string* pattern = ActiveLanguageTranslates ? ActiveLanguageTranslates->Find(kFamiliesKey) : nullptr;
    // In "{0}s" the mark is at 0, and putting "Spider" over its three characters gives "Spiders".
    // A missing pattern and one without the mark both end as npos.
    const size_t at = pattern ? pattern->find("{0}") : std::string::npos;
    if (at == std::string::npos) return WithFamilyName(family) + "s";
    std::string text = *pattern;
    return text.replace(at, 3, WithFamilyName(family));
}
