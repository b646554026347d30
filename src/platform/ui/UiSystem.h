#pragma once
#include "platform/GameObject.h"
#include "platform/Math.h"

#include <vector>

class Button;
class Canvas;
class GameObject;
class Slider;

// One drawable interface object, in back-to-front order.
struct UiDrawItem {
    GameObject* object = nullptr;
    Rect screenRect;
    float alpha = 1;
    bool catchesPointer = false; // a raycast target not shut off by a canvas group
    bool interactable = true;    // no enclosing canvas group switched interaction off
};

// Layout, draw order and pointer routing of the interface. Order: canvases by sorting order (ties
// by creation), then depth-first through each canvas's tree; later items are drawn on top and hit first.
class UiSystem {
public:
    std::vector<UiDrawItem> DrawList() const;
    // Topmost object that catches the pointer at a screen point, or null.
    GameObject* Raycast(Vec2 screen) const;
    // The button that a press at this point would go to.
    Button* ButtonAt(Vec2 screen) const;

    // Returns true when the interface took the press (the world then does not see it).
    bool PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);
    Button* PressedButton() const;

private:
    void Collect(GameObject* object, int order, float alpha, bool blocks, bool interactable,
                 std::vector<std::pair<int, UiDrawItem>>& out) const;
    Ref<GameObject> pressed_;
    Ref<GameObject> slider_;
};
