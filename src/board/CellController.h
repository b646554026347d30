#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

#include <cstdint>
#include <string>

class GameObject;
class MobController;
class MobSO;
struct Cell;
struct MobReference;

// A place a mob can stand on: board, spawner, sell, transition, mining or fighting cell. The view (the mob
// model on the cell) and the record cell of the player record always change together.
class CellController : public Component {
public:
    enum class Type : int32_t { None = 0, Mob = 1, Spawner = 2, Sell = 3, Transition = 4, Mining = 5, Fighting = 6 };

    // A sale pays MobCost / 1.85, the divisor being the single-precision 1.85 widened (1.850000023841858).
    static constexpr double kSellDivisor = static_cast<double>(1.85f);
    static double SellPrice(const MobSO& kind);

    Type cellType = Type::None;
    int index = 0;
    // The mob view sits under it, at its local origin.
    Ref<GameObject> Container;
    bool isFree = true;
    // Raised after the cell's contents changed, with the view now on it (or null).
    Event<MobController*> OnMobChange;
    // The record names a mob whose view has not been placed yet (spawner cells place theirs after a
    // short wait); a drop onto such a cell would overwrite that mob, so it is refused.
    bool awaitingMob = false;

    MobController* Mob() const { return mob_.get(); }
    // Stores the view, then lets the cell react to it.
    void Mob(MobController* mob);
    bool IsFree();
    // The record cell: the first entry of the record list of this type with this index; null for sell
    // and None cells, and when there is no record.
    Cell* GetRealCell() const;
    // The id of the kind the record shows on this cell; empty for none.
    std::string RecordMobId() const;

    void CellAction(MobController* mob);
    // The drop rule, on the source cell of a drag that ended over `target` (null: over no cell).
    void CheckInteractions(CellController* target);
    void MergeMob(CellController& target);
    // An empty `mobReference` exchanges the two cells' mobs; otherwise this cell takes `cloneMob` and
    // that reference (the second half of an exchange).
    void SwapMob(CellController& target, const MobReference& mobReference, MobController* cloneMob);
    // Moves the source's mob onto this cell.
    void SetMob(CellController& source);
    // Empties this cell after its mob moved away; recomputes the income (which saves).
    void ClearCell();
    // Empties this cell when its mob disappears (sale, merge); the view goes back to the pool after its
    // sale animation.
    void ClearMob();
    void SellMob();
    void InvokeOnMobChange();

private:
    void TakeSwappedMob(const MobReference& mobReference, MobController* cloneMob);
    void SetRecordMob(const MobReference& mob);
    void SnapMobToContainer();
    static bool MergeAllowed(const MobSO& next);

    Ref<MobController> mob_;
};
