#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// Interface placement inside the parent's rectangle. Units are reference pixels of the canvas
// (540 x 960 on a phone-shaped screen); y grows downwards, anchors go from (0,0) top-left to (1,1).
class RectTransform : public Component {
public:
    RectTransform() : Component(ComponentKind::RectTransform) {}
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 offsetMin{0, 0};    // from the anchored top-left corner
    Vec2 offsetMax{0, 0};    // from the anchored bottom-right corner
    Vec2 displacement{0, 0}; // animation offset, applied after layout

    // Fixed-size box at an anchor point: `pivot` (0..1) of the box sits at the anchor plus `offset`.
    void SetBox(Vec2 anchor, Vec2 size, Vec2 offset = {0, 0}, Vec2 pivot = {0.5f, 0.5f});
    // Stretch over the parent with margins (left, top, right, bottom).
    void SetStretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    // Rectangle in reference pixels of the root canvas.
    Rect CanvasRect() const;
    // Rectangle in screen pixels.
    Rect ScreenRect() const;
};
