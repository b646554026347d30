#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

#include <string>

class Button;
class Image;

// A multiplier button of the crafting table: a press offers its multiplier to whoever listens.
class MultiplierButton : public Component {
public:
    static constexpr float kSoundVolume = 0.5f;

    int multiplierCount = 1;
    Ref<Button> button; // the button on the same object, taken when the object is created
    Event<int> OnMultiplierChange;
    // The chosen button wears chosenSprite, the others restingSprite; set by the scene.
    Ref<Image> background;
    std::string chosenSprite;
    std::string restingSprite;

    void Multiplier();
    void SetChosen(bool chosen);
    bool IsChosen() const { return chosen_; }

protected:
    void Awake() override;

private:
    bool chosen_ = false;
};
