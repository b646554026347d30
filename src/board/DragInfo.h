#pragma once
#include "platform/Ref.h"

class CellController;

// The drag in progress: the cell it started on, and whether its mob follows the pointer.
struct DragInfo {
    Ref<CellController> cell;
    bool nowDragging = false;

    bool HaveCell() const { return static_cast<bool>(cell); }
    // The mob settles on the remembered cell (back where it was, or on what the drop left there); then
    // the drag is forgotten.
    void Reset();
};
