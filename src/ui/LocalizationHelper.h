#pragma once
#include "platform/Component.h"

#include <string>

// On a static label: replaces the label's text with the translation of `key` when the label is created.
// Add it after the label's Text, with the key: AddComponent<LocalizationHelper>("settings_title").
class LocalizationHelper : public Component {
public:
    LocalizationHelper() = default;
    explicit LocalizationHelper(std::string key) : key(std::move(key)) {}

    std::string key;

protected:
    void Awake() override;
};
