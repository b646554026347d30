#pragma once
#include "board/BoardCover.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Animator;
class Button;
class Canvas;
class CanvasGroup;

// Base of every panel and pop-up. Open and close fire the "Show" and "Hide" animations, which switch
// the panel's canvas on and off, and play the open and close sounds. An open panel covers the board:
// it takes no drags until every panel over it has closed.
// Set the fields before the panel's object becomes active: creation wires the buttons.
class CanvasController : public Component {
public:
    static constexpr const char* kShowTrigger = "Show";
    static constexpr const char* kHideTrigger = "Hide";
    static constexpr float kSoundVolume = 0.6f;

    Ref<Button> openButton;            // optional
    Ref<Button> closeButton;           // optional
    Ref<Button> backgroundCloseButton; // optional, a full-screen backdrop
    Ref<Animator> animator;            // found on the panel when not set
    Ref<Canvas> canvas;                // found on the panel when not set; off after creation
    bool isEnabled = false;
    // Takes presses only while the panel is open: a panel that has started to hide refuses them. The
    // group on the panel's object, added when it has none.
    Ref<CanvasGroup> inputGate;

    virtual void Open();
    virtual void Close();

    // For animation events: a hold of the board of its own, apart from the panel's being open.
    void EnableRaycasts();
    void DisableRaycasts();

protected:
    void Awake() override;
    // Fires the trigger; a panel without that clip switches its canvas directly, so it still shows.
    void Animate(const char* trigger, bool canvasOn);

private:
    BoardCover openCover_;
    BoardCover eventCover_;
};
