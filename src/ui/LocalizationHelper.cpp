/*
 * Translates once, in Awake. A key with an empty text shows the key, and GetTranslate already
 * returns the key when the table lacks it.
 */
#include "ui/LocalizationHelper.h"

#include "core/GameLogger.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/LocalizationService.h"

void LocalizationHelper::Awake()
{
    Text* label = GetComponent<Text>();
    if (!label) {
        GameLogger::LogWarning("LocalizationHelper on " + gameObject().name + " has no label");
        return;
    }
    std::string text = LocalizationService::GetTranslate(key);
    label->richText = true;
    label->text = text.empty() ? key : text;
}
