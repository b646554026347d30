#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class CellController;
class InputController;
class SpriteRenderer;

// While a mob is dragged, a glowing frame shows the cell the drop would go to: gold where the two
// would merge, red over the sell cell, white otherwise. Hidden over the source cell and off all cells.
class DropTargetHighlight : public Component {
public:
    static constexpr Color kMerge = Color::Rgb(255, 214, 90);
    static constexpr Color kSell = Color::Rgb(255, 110, 90);
    static constexpr Color kMove = Color::Rgb(255, 255, 255, 210);
    static constexpr float kMargin = 1.12f; // of the target's hit area

    Ref<InputController> input;
    Ref<SpriteRenderer> frame;

    // The cell the frame is on, or null when hidden.
    CellController* Target() const { return target_.get(); }

protected:
    void Update() override;

private:
    Ref<CellController> target_;
};
