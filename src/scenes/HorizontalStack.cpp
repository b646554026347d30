/*
 * Walks the children once, keeping a running left edge. With the default width 60 and spacing 6,
 * three children start at 0, 66 and 132.
 */
#include "scenes/HorizontalStack.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

void HorizontalStack::Layout()
{
    float left = 0;
    for (GameObject* child : gameObject().children()) {
        auto* rect = child->GetComponent<RectTransform>();
        // Skipped children do not advance the edge, so a hidden one leaves no gap.
        if (!rect || !child->activeSelf()) continue;
        rect->anchorMin = {0, 0};
        rect->anchorMax = {0, 1};
        rect->offsetMin = {left, 0};
        rect->offsetMax = {left + width, 0};
        left += width + spacing;
    }
}
