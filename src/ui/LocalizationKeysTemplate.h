#pragma once
#include "ui/LanguageTranslates.h"

// The master list of keys every table must hold; its texts are never shown.
class LocalizationKeysTemplate : public LanguageTranslates {};
