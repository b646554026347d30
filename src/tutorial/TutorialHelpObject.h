#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;

// A button on a panel that only tells something: its first press moves the tutorial on by one step.
class TutorialHelpObject : public Component {
public:
    Ref<Button> button;
    bool isPressed = false;

    void ClickAction();

protected:
    void Awake() override;
};
