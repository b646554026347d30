#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "tutorial/CopyTextInfo.h"

#include <vector>

class Button;
class GameObject;

// One step panel. While it shows it hides some of the game's objects, makes some buttons
// non-interactable and sets whether the tutorial covers the board; its end (GoNextStep) gives them back
// and may press a button.
class TutorialObject : public Component {
public:
    // Press targetButton when the panel starts instead of when it ends.
    bool isEarlyCall = false;
    // The tutorial covers the board (true) or not (false) while this panel shows and when it ends.
    bool disableRaycast = false;
    std::vector<Ref<GameObject>> activeObjects;
    std::vector<Ref<Button>> disableButtons;
    Ref<Button> targetButton; // optional
    std::vector<CopyTextInfo> copyTextInfo;

    void CopyText();
    void SetActiveObjects(bool state);
    void EarlyCall();
    // The step is done: the game's objects come back, the tutorial moves on, the target is pressed.
    void GoNextStep();

protected:
    void Start() override;
};
