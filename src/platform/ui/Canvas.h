#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// A drawing layer of the interface. A root canvas covers the screen (or its safe area); a nested
// canvas with overrideSorting draws at its own order. Disabling the component hides its tree.
class Canvas : public Component {
public:
    Canvas() : Component(ComponentKind::Canvas) {}
    int sortingOrder = 0;
    bool overrideSorting = false;
    bool useSafeArea = false;
    Vec2 referenceResolution{540, 960};

    int EffectiveSortingOrder() const;
    // Reference-pixel scale and placement of a root canvas on the current screen.
    float ScaleFactor() const;
    Rect RootCanvasRect() const; // in reference pixels: origin 0,0
    Vec2 ScreenOrigin() const;   // top-left of the canvas on screen
    Canvas* RootCanvas();
};

// Fades and gates a subtree: alpha, interactable, and whether it catches the pointer.
class CanvasGroup : public Component {
public:
    CanvasGroup() : Component(ComponentKind::CanvasGroup) {}
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
