/*
 * Shows a window of rows that starts at `first`. Scroll shifts it without checking bounds and
 * leaves the clamping to Layout, which also runs every frame and so picks up changes in the
 * children or the box size.
 */
#include "ui/ListScroller.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

void ListScroller::Awake()
{
    Ref<ListScroller> self(this);
    if (upButton)
        upButton->onClick.AddListener([self] {
            if (self) self->Scroll(-1);
        });
    if (downButton)
        downButton->onClick.AddListener([self] {
            if (self) self->Scroll(1);
        });
}

int ListScroller::RowCount() const
{
    return content ? static_cast<int>(content->children().size()) : 0;
}

int ListScroller::VisibleRows() const
{
    auto* rect = content ? content->GetComponent<RectTransform>() : nullptr;
    // With no rectangle to measure, every row counts as visible and `first` clamps to 0.
    if (!rect) return RowCount();
    const float room = rect->CanvasRect().h;
    // The last row needs no gap after it, hence the added spacing: a room of 252 gives (252 + 6) /
    // (80 + 6) = 3 rows.
    return std::max(1, static_cast<int>((room + spacing) / (rowHeight + spacing)));
}

void ListScroller::Scroll(int rows)
{
    first += rows;
    Layout();
}

void ListScroller::Layout()
{
    if (!content) return;
    const int visible = VisibleRows();
    // With 10 rows and 3 visible, `first` stays within 0 to 7.
    first = std::clamp(first, 0, std::max(0, RowCount() - visible));
    int index = 0;
    for (GameObject* child : content->children()) {
        const int row = index++ - first;
        const bool shown = row >= 0 && row < visible;
        if (child->activeSelf() != shown) child->SetActive(shown);
        if (auto* rect = child->GetComponent<RectTransform>(); rect && shown) {
            const float top = row * (rowHeight + spacing);
            rect->anchorMin = {0, 0};
            rect->anchorMax = {1, 0};
            rect->offsetMin = {0, top};
            rect->offsetMax = {0, top + rowHeight};
        }
    }
    if (upButton) upButton->interactable = first > 0;
    if (downButton) downButton->interactable = first + visible < RowCount();
}
