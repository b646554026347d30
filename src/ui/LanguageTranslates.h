#pragma once
#include "core/CustomDictionary.h"
#include "platform/Component.h"

#include <string>

// One text table: key -> text, kept in authored order so the first pair of a repeated key wins.
class LanguageTranslates : public Component {
public:
    CustomDictionary<std::string, std::string> keyPhraseDictionary;

    // The text of the first pair with this key (possibly empty), or null when the table lacks the key.
    const std::string* Find(const std::string& key) const { return keyPhraseDictionary.Find(key); }
};
