#pragma once
#include "core/Enums.h"
#include "platform/Ref.h"
#include "ui/CanvasController.h"

#include <string>

class Button;
class Image;
class MobSO;
class Text;

// Tells the player that the chapter of a merge result is not open yet: the dungeon must get there first.
class ChapterPopupDialogController : public CanvasController {
public:
    static constexpr float kFailureVolume = 0.4f;

    Ref<Button> okButton;
    Ref<Image> mobImage;
    Ref<Text> description;
    // The description as authored, found at start; the family name is appended to it.
    std::string defaultText;

    // `mob` is the kind the refused merge would have made.
    void InitializePopup(const MobSO& mob);
    void SetDescription(MobType family);

protected:
    void Start() override;
};
