#pragma once
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Canvas;
class CanvasGroup;
class Text;

// The interface layer of one room, with the overlay that covers it below the room's level.
class RoomCanvasController : public Component {
public:
    static constexpr const char* kNeedLevelKey = "room_locked";
    static constexpr const char* kNeedLevelFormat = "You need level \n<size=180>{0}</size>\nto unlock this room";

    ::RoomType RoomType = ::RoomType::Main;
    int LevelToUnlock = 0;
    Ref<CanvasGroup> popupCanvasGroup;
    Ref<Text> needLevelText;
    bool isPopupGroupEnabled = false;
    // The layer itself; found on the object when not set.
    Ref<Canvas> canvas;

    void Open();
    void Close();
    // The overlay shows while the player's level is below LevelToUnlock; tested only when the layer opens.
    void TryEnableLockedPopup();
    void EnablePopupCanvasGroup();
    void DisablePopupCanvasGroup();
    void SetNeedLevelText();

protected:
    void Awake() override;
};
