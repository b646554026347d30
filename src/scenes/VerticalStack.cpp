/*
 * Stacks the children that have a RectTransform, sharing the canvas height evenly once
 * maxChildHeight no longer fits.
 */
#include "scenes/VerticalStack.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

void VerticalStack::Layout()
{
    auto* own = GetComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> items;
    for (GameObject* child : gameObject().children())
        if (auto* rect = child->GetComponent<RectTransform>()) items.push_back(rect);
    if (items.empty()) return;
    const float room = own->CanvasRect().h;
    // n items have n - 1 gaps, so one spacing is added before dividing: room 316, spacing 4 and 5
    // items give 320 / 5 - 4 = 60.
    const float fitting = (room + spacing) / static_cast<float>(items.size()) - spacing;
    const float height = std::max(1.0f, std::min(maxChildHeight, fitting));
    float top = 0;
    for (RectTransform* rect : items) {
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 0};
        rect->offsetMin = {0, top};
        rect->offsetMax = {0, top + height};
        top += height + spacing;
    }
}
