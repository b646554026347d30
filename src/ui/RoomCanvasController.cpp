/*
 * Switches a room's canvas and the overlay that locks it. Awake finds the canvas and writes the
 * level text once; Open compares levels before it enables the canvas, so the overlay is already
 * right when the layer appears. Close leaves the overlay as it is until the next Open.
 */
#include "ui/RoomCanvasController.h"

#include "core/RuntimeDB.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "ui/LocalizationService.h"

void RoomCanvasController::Awake()
{
    if (!canvas) canvas = GetComponent<Canvas>();
    SetNeedLevelText();
}

void RoomCanvasController::SetNeedLevelText()
{
    if (!needLevelText) return;
    std::string format = LocalizationService::GetTranslate(kNeedLevelKey);
    // A result equal to the key, or an empty one, counts as untranslated and gives way to the
    // built-in text.
    if (format == kNeedLevelKey || format.empty()) format = kNeedLevelFormat;
    const std::string level = std::to_string(LevelToUnlock);
    // Replaces the first placeholder, whose length is 3; a text without one is shown unchanged.
    if (auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, level);
    needLevelText->text = format;
}

void RoomCanvasController::Open()
{
    TryEnableLockedPopup();
    if (canvas) canvas->SetEnabled(true);
}

void RoomCanvasController::Close()
{
    if (canvas) canvas->SetEnabled(false);
}

void RoomCanvasController::TryEnableLockedPopup()
{
    // No user counts as level 0. Reaching the level is enough: with LevelToUnlock 5, level 4 is
    // locked and level 5 is open.
    const int level = RuntimeDB::localUser ? RuntimeDB::localUser->userProgress.Level.userLevel : 0;
    if (level < LevelToUnlock)
        EnablePopupCanvasGroup();
    else if (isPopupGroupEnabled)
        DisablePopupCanvasGroup();
}

void RoomCanvasController::EnablePopupCanvasGroup()
{
    isPopupGroupEnabled = true;
    if (!popupCanvasGroup) return;
    popupCanvasGroup->alpha = 1;
    popupCanvasGroup->interactable = true;
    popupCanvasGroup->blocksRaycasts = true;
}

void RoomCanvasController::DisablePopupCanvasGroup()
{
    isPopupGroupEnabled = false;
    if (!popupCanvasGroup) return;
    popupCanvasGroup->alpha = 0;
    popupCanvasGroup->interactable = false;
    popupCanvasGroup->blocksRaycasts = false;
}
