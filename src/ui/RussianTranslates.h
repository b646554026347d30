#pragma once
#include "ui/LanguageTranslates.h"

// The Russian table.
class RussianTranslates : public LanguageTranslates {};
