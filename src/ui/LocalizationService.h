#pragma once
#include "core/CustomDictionary.h"
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "ui/LanguageTranslates.h"
#include "ui/LocalizationKeysTemplate.h"

#include <set>
#include <string>

// Text by key in the player's chosen language, else the device language. The table is chosen when the
// service is created (with the main scene, so a new choice rebuilds the scene); a language without a
// table of its own reads English.
class LocalizationService : public Component {
public:
    static constexpr const char* kFallbackLanguage = "English";
    // The languages the player can choose in the settings, in the switch's order after "the device's".
    static constexpr const char* kLanguages[] = {"English", "Russian"};

    // The player's choice from the record's settings, when it names one of kLanguages; empty: the
    // device's language.
    static std::string ChosenLanguage();

    // Device language ("English", "Russian", ...) -> its table.
    CustomDictionary<std::string, Ref<LanguageTranslates>> translates;
    Ref<LocalizationKeysTemplate> KeysTemplate;

    // The device language as read at creation, even when the English table serves it.
    static inline std::string ActiveLanguage;
    static inline Ref<LanguageTranslates> ActiveLanguageTranslates;

    // The text of the first pair with this key; may be empty. A key the table lacks altogether is a
    // content fault: the key itself is returned and a warning is written once per key.
    static std::string GetTranslate(const std::string& key);

    // A mob family's name in the active language (key "family_" + the family's name); the family's own
    // name where the table has none.
    static std::string FamilyName(MobType family);
    // A potion's display name lives in the tables under "potion_" + its registry name.
    static std::string PotionKey(PotionType potion);
    static std::string PotionName(PotionType potion) { return GetTranslate(PotionKey(potion)); }
    // `text` with the family at its front ("SlimeFirst", "Spider") read in the active language.
    static std::string WithFamilyName(const std::string& text);
    // A whole family as a chapter's name, through the pattern under "family_plural" ("{0}s" in English:
    // "Spiders"); English's rule where the table has none.
    static constexpr const char* kFamiliesKey = "family_plural";
    static std::string FamiliesName(const std::string& family);

    // Table maintenance: every table gets a pair (key, "") for each template key it lacks, appended in
    // template order. Existing pairs are never changed.
    void FillMissingKeys();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline std::set<std::string> warnedKeys_;
    static inline const LocalizationService* numberWordsOwner_ = nullptr;
};
