#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

class Button;

// A multiplier button of the crafting table: a press offers its multiplier to whoever listens.
class MultiplayerButton : public Component {
public:
    static constexpr float kSoundVolume = 0.5f;

    int multiplierCount = 1;
    Ref<Button> button; // the button on the same object, taken when the object is created
    Event<int> OnMultiplayerChange;

    void Multiplayer();

protected:
    void Awake() override;
};
