#pragma once
#include "ui/LanguageTranslates.h"

// The English table.
class EnglishTranslates : public LanguageTranslates {};
