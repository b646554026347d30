#pragma once
#include "platform/Event.h"
#include "platform/ui/Graphic.h"

// A clickable control. Click() is what a press and release over it does.
class Button : public Component {
public:
    Event<> onClick;
    bool interactable = true;
    Graphic* targetGraphic = nullptr;
    Color normalColor = Color::White();
    Color pressedColor = Color::Rgb(200, 200, 200);
    Color disabledColor = Color::Rgb(160, 160, 160, 200);

    // Interactable and not switched off by an enclosing canvas group.
    bool IsInteractable() const;
    // Runs the click handlers when interactable; returns whether it did.
    bool Click();
    bool IsPressed() const;
    Color CurrentTint() const;
    // Remove every handler, then add this one ("replace the handler").
    void SetOnlyListener(std::function<void()> handler);
};

class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = false;
    Event<float> onValueChanged;
    Color backgroundColor = Color::Rgb(40, 40, 40);
    Color fillColor = Color::Rgb(90, 200, 90);
    std::string fillSprite;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;

private:
    float Clamp(float v) const;
    float value_ = 0;
};
