#pragma once
#include "board/DragInfo.h"
#include "platform/Component.h"

#include <string>

// Turns the primary pointer into one drag at a time: press on an occupied cell, move, release over a
// cell; the source cell's drop rule decides what happens.
class InputController : public Component {
public:
    using DragInfo = ::DragInfo;
    static constexpr float kMaxRayDistance = 100;
    static constexpr const char* kNoCellWarning = "RETURN MOB BACK: have no any cells at pointer position";

    // The scene layer the cells' hit areas are on.
    std::string cellLayerName = "Cells";
    DragInfo dragInfo;

    // The first hit on the cell layer under the pointer, in the order the hit query reports them. True
    // when there is one; `cell` is its cell component, which may be null.
    bool RaycastCell(CellController*& cell) const;

protected:
    void Update() override;

private:
    void Press();
    void Release();
};
