#pragma once
#include "platform/Event.h"
#include "platform/Ref.h"
#include "ui/CanvasController.h"

#include <string>

class Button;
class Text;

// Asks the player which of two differing copies of the progress to keep: this device's or the cloud's,
// each shown with its level, coins and save time. Opens whenever a choice is offered (also one offered
// before the main scene was up) and cannot be dismissed without an answer.
class CloudChoicePopup : public CanvasController {
public:
    Ref<Text> thisDeviceText;
    Ref<Text> cloudText;
    Ref<Button> keepThisDeviceButton;
    Ref<Button> takeCloudButton;

    // Fills the two descriptions from the pending choice and opens.
    void ShowChoice();

protected:
    void Start() override;

private:
    Subscription onOffer_;
};
