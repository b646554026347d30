#pragma once
#include "scenes/InterfaceLayer.h"

class ChapterPopupDialogController;
class GameObject;

// "ChapterPopup": a merge result belongs to a chapter the dungeon has not reached. The picture of the
// refused kind, the authored text followed by the player's current family, and an OK button.
class ChapterPopupTemplate {
public:
    static constexpr const char* kName = "ChapterPopup";

    static ChapterPopupDialogController& Build(GameObject* parent, InterfaceLayer layer = InterfaceLayer::PopUp);
};
