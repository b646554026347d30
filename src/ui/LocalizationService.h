#pragma once
#include "core/CustomDictionary.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "ui/LanguageTranslates.h"
#include "ui/LocalizationKeysTemplate.h"

#include <set>
#include <string>

// Text by key in the device language. The table is chosen once, when the service is created; a device
// language without a table of its own reads English.
class LocalizationService : public Component {
public:
    static constexpr const char* kFallbackLanguage = "English";

    // Device language ("English", "Russian", ...) -> its table.
    CustomDictionary<std::string, Ref<LanguageTranslates>> translates;
    Ref<LocalizationKeysTemplate> KeysTemplate;

    // The device language as read at creation, even when the English table serves it.
    static inline std::string ActiveLanguage;
    static inline Ref<LanguageTranslates> ActiveLanguageTranslates;

    // The text of the first pair with this key; may be empty. A key the table lacks altogether is a
    // content fault: the key itself is returned and a warning is written once per key.
    static std::string GetTranslate(const std::string& key);

    // Table maintenance: every table gets a pair (key, "") for each template key it lacks, appended in
    // template order. Existing pairs are never changed.
    void FillMissingKeys();

protected:
    void Awake() override;

private:
    static inline std::set<std::string> warnedKeys_;
};
