#pragma once
#include "platform/Component.h"

// An interface group that places its children itself; CalculateLayout does it now.
class LayoutGroup : public Component {
public:
    virtual void CalculateLayout() = 0;
    void MarkLayoutDirty() { layoutDirty = true; }
    bool layoutDirty = false;
};
