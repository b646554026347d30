#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

class CellController;
class MobController;
class SpriteRenderer;

// Draws the tier mark of the mob a cell holds on the cell's tile, where a mob at rest on a board cell
// shows it, while the mob shows its plain picture: for cells whose mob leaves its place (a fighter steps
// to the boss and back), so that the mark stays on the cell instead of floating beside the figure. A mob
// that leaves for a cell without one wears its stamped mark again.
class CellTierMark : public Component {
public:
    Ref<CellController> cell;
    Ref<SpriteRenderer> mark;

    // Adds the mark, hidden, to a cell of `cellSize` world units, and the view that keeps it.
    static CellTierMark& AddTo(CellController& cell, float cellSize);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Show(MobController* mob);
    void Release(MobController& departing) const;
    // Another cell with a mark holds the mob now, or still does in the middle of an exchange.
    bool HeldElsewhere(const MobController& mob) const;

    Ref<MobController> held_;
    Subscription change_;
};
