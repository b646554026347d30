/*
 * Holds the state rules of buttons and sliders: whether a button reacts and which tint it shows,
 * and how a slider's value is limited and announced.
 */
#include "platform/ui/Button.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

#include <cmath>

bool Button::IsInteractable() const
{
    if (!interactable || !isActiveAndEnabled()) return false;
    // One enabled, non-interactable group on the object or any ancestor is enough to block the
    // button.
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

bool Button::Click()
{
    if (!IsInteractable()) return false;
    onClick.Raise();
    return true;
}

bool Button::IsPressed() const
{
    return Engine::Current().ui().PressedButton() == this;
}

Color Button::CurrentTint() const
{
    // Disabled wins over pressed.
    if (!IsInteractable()) return disabledColor;
    return IsPressed() ? pressedColor : normalColor;
}

void Button::SetOnlyListener(std::function<void()> handler)
{
    onClick.Clear();
    onClick.AddListener(std::move(handler));
}

float Slider::Clamp(float v) const
{
    if (v < minValue) v = minValue;
    if (v > maxValue) v = maxValue;
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v)
{
    float c = Clamp(v);
    // Handlers run only if the limited value differs: with a maximum of 1, setting 5 at value 1
    // raises nothing.
    if (c == value_) return;
    value_ = c;
    onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float v)
{
    value_ = Clamp(v);
}

float Slider::normalizedValue() const
{
    // An empty or reversed range gives 0 instead of a division by zero.
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.f;
}
