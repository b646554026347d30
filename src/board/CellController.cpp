/*
 * Carries out what a drop does to the cells: it returns, moves, merges, swaps or sells a mob,
 * keeping the view, the player record and the stored income rate in step. A drag enters at
 * CheckInteractions on the source cell, which picks one outcome and hands it to SetMob, MergeMob,
 * SwapMob or SellMob. These change view and record, then tell listeners through OnMobChange and
 * BoardEvents. The record entry is looked up again by type and index at each use, so a cell stores
 * no pointer into the player's lists.
 */
#include "board/CellController.h"

#include "board/BoardEvents.h"
#include "board/GameManager.h"
#include "board/MobController.h"
#include "board/MobMovementController.h"
#include "board/MobSpawnerController.h"
#include "board/MobsDatabase.h"
#include "board/SellCellController.h"
#include "board/SpawnerIncome.h"
#include "board/TutorialGate.h"
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "core/SaturatingInt.h"
#include "platform/GameObject.h"

namespace {
// The result points into the vector itself: writing through it edits the player record, and it
// dangles once the list grows, so use it at once.
template <class T> Cell* FindByIndex(std::vector<T>& cells, int index)
{
    for (auto& cell : cells)
        if (cell.index == index) return &cell;
    return nullptr;
}

MobType FamilyOf(const MobSO* kind)
{
    return kind ? kind->MobType : MobType::None;
}

// The stored rate pays from the spawner cells: whatever changed the mob on one must recompute it.
void RecalculateIncomeIfSpawner(const CellController& one, const CellController* other = nullptr)
{
    const bool touched =
        one.cellType == CellController::Type::Spawner || (other && other->cellType == CellController::Type::Spawner);
    if (touched && RuntimeDB::localUser)
        SpawnerIncome::RecalculateIncomeFromSpawners(RuntimeDB::localUser->userProgress.Income);
}
} // namespace

void CellController::Mob(MobController* mob)
{
    mob_ = mob;
    CellAction(mob);
}

bool CellController::IsFree()
{
    // Storing a view does not touch isFree, so the flag is worked out from the view before it is
    // read.
    isFree = !Mob();
    return isFree;
}

Cell* CellController::GetRealCell() const
{
    if (!RuntimeDB::localUser) return nullptr;
    UserProgress& progress = RuntimeDB::localUser->userProgress;
    switch (cellType) {
    case Type::Mob: return FindByIndex(progress.MobCells, index);
    case Type::Spawner: return FindByIndex(progress.SpawnerCells, index);
    case Type::Transition: return FindByIndex(progress.TransitionCells, index);
    case Type::Mining: return FindByIndex(progress.MiningCells, index);
    case Type::Fighting: return FindByIndex(progress.FightCells, index);
    case Type::None:
    case Type::Sell: return nullptr;
    }
    return nullptr;
}

std::string CellController::RecordMobId() const
{
    const Cell* record = GetRealCell();
    return record ? record->Mob._id : std::string();
}

void CellController::SetRecordMob(const MobReference& mob)
{
    // With no record entry (no user, a sell or None cell, an index not in the list) the write is
    // dropped and only the view changes.
    if (Cell* record = GetRealCell()) record->Mob = mob;
}

void CellController::SnapMobToContainer()
{
    MobController* mob = Mob();
    if (mob && mob->MobMovementController && Container) mob->MobMovementController->MoveToCenter(*Container);
}

void CellController::CellAction(MobController* mob)
{
    if (cellType == Type::Spawner)
        if (auto* spawner = GetComponent<MobSpawnerController>()) mob ? spawner->Activate() : spawner->Idle();
    // A mob taken off a fighting cell gets FightingOff from the cell it lands on; emptying the
    // fighting cell passes null here and calls nothing.
    if (cellType != Type::Fighting && mob) mob->FightingOff();
}

void CellController::CheckInteractions(CellController* target)
{
    isFree = !Mob();
    if (isFree) return;
    if (!target || target == this) {
        isFree = false;
        SnapMobToContainer();
        return;
    }
    target->isFree = !target->Mob();
    // An occupied target means a merge or an exchange. The ids come from the record, and two empty
    // ids do not count as equal, so mobs without a recorded kind are swapped.
    if (!target->isFree) {
        const std::string sourceId = RecordMobId();
        if (!sourceId.empty() && sourceId == target->RecordMobId())
            MergeMob(*target);
        else
            SwapMob(*target, MobReference(), nullptr);
        return;
    }
    // Such a cell has no view yet, so it passed the test above as free and has to be caught here.
    if (target->awaitingMob) {
        SnapMobToContainer();
        return;
    }
    switch (target->cellType) {
    case Type::Sell:
        // The tutorial's steps need every mob it had the player buy: selling one could leave a step waiting
        // for ever.
        if (TutorialGate::Running()) {
            SnapMobToContainer();
            return;
        }
        SellMob();
        return;
    case Type::Spawner:
    case Type::Transition:
    // Raised before the move, so listeners still find the mob on the source cell.
    case Type::Fighting: BoardEvents::dropped.Raise(target->cellType); break;
    case Type::None:
    case Type::Mob:
    case Type::Mining: break;
    }
    // SetMob reads this cell's view and record, so clearing has to come second. ClearCell then
    // recomputes the income with both cells in their final state.
    target->SetMob(*this);
    ClearCell();
}

// Families compare by their enum number: with spawn family 3, results of family 2 or 3 are
// allowed, and family 4 only if it is the active fight mob's. The catalogue must exist; MergeMob
// checks that first.
bool CellController::MergeAllowed(const MobSO& next)
{
    const auto& catalogue = MobsDatabase::Instance();
    const auto family = static_cast<int32_t>(next.MobType);
    const auto spawnFamily = static_cast<int32_t>(FamilyOf(catalogue->GetActiveMob()));
    return family <= spawnFamily || next.MobType == FamilyOf(catalogue->GetActiveFightMob());
}

// CheckInteractions comes here only with equal, non-empty ids; the branches for empty or differing
// ids matter only to other callers.
void CellController::MergeMob(CellController& target)
{
    const auto& catalogue = MobsDatabase::Instance();
    if (!catalogue || !RuntimeDB::localUser) return;
    const std::string sourceId = RecordMobId();
    const std::string targetId = target.RecordMobId();
    const MobSO* next = nullptr;
    // A kind with no next tier leaves both cells unchanged, and the drag's Reset settles the
    // dragged view.
    if (!catalogue->NextMobByID(sourceId, next) || !next) return;

    if (!MergeAllowed(*next)) {
        // The dungeon has not reached that chapter yet.
        if (sourceId == targetId) BoardEvents::mergeRefused.Raise(*next);
        // On a drop the two ids are equal, so this exchange leaves the same kinds on both cells
        // and centres both views.
        SwapMob(target, MobReference(), nullptr);
        return;
    }
    if (sourceId.empty() || targetId.empty()) return;
    if (sourceId != targetId) {
        GameLogger::LogWarning("don't equal");
        SwapMob(target, MobReference(), nullptr);
        return;
    }
    // Without the game manager nothing could take the two mobs' place: leave both where they are.
    if (!GameManager::Instance) return;

    GameLogger::LogWarning("equal");
    GameLogger::LogWarning("can find next tier mob");
    ClearMob();
    target.ClearMob();
    // Both cells are empty in view and record by now, so listeners hear null; the target's
    // listeners are told again at the end, after the new mob is placed.
    InvokeOnMobChange();
    target.InvokeOnMobChange();
    BoardEvents::merged.Raise();
    // Counted before the new mob's placement saves the record.
    SaturatingInt::Increment(RuntimeDB::localUser->userProgress.Leaderboard.mergedMobs);
    GameManager::Instance->SpawnMobAtCell(*next, target);
    BoardEvents::mergeLanded.Raise();
    target.InvokeOnMobChange();
    RecalculateIncomeIfSpawner(*this, &target);
}

void CellController::SwapMob(CellController& target, const MobReference& mobReference, MobController* cloneMob)
{
    if (!mobReference.IsEmpty()) {
        TakeSwappedMob(mobReference, cloneMob);
        return;
    }
    MobController* rememberedView = Mob();
    const Cell* record = GetRealCell();
    // Copied by value, because the next SetRecordMob overwrites the very entry that `record`
    // points to.
    const MobReference rememberedId = record ? record->Mob : MobReference();
    const Cell* targetRecord = target.GetRealCell();

    Mob(target.Mob());
    SetRecordMob(targetRecord ? targetRecord->Mob : MobReference());
    SnapMobToContainer();
    InvokeOnMobChange();
    // Called directly rather than through SwapMob, where an empty remembered id would start
    // another exchange instead of finishing this one.
    target.TakeSwappedMob(rememberedId, rememberedView);
    BoardEvents::placed.Raise();
    RecalculateIncomeIfSpawner(*this, &target);
}

void CellController::TakeSwappedMob(const MobReference& mobReference, MobController* cloneMob)
{
    Mob(cloneMob);
    // Rebuilt from the id alone: nothing else in the passed reference reaches the record.
    SetRecordMob(MobReference(mobReference._id));
    SnapMobToContainer();
    InvokeOnMobChange();
}

// Leaves the source untouched: until the caller clears it, both cells hold the same view and the
// same recorded kind.
void CellController::SetMob(CellController& source)
{
    Mob(source.Mob());
    const Cell* sourceRecord = source.GetRealCell();
    SetRecordMob(sourceRecord ? sourceRecord->Mob : MobReference());
    SnapMobToContainer();
    BoardEvents::placed.Raise();
    InvokeOnMobChange();
}

void CellController::ClearCell()
{
    // After a plain move this cell still holds the view that already stands on the target, so this
    // ends dragging for the moved mob.
    if (MobController* departing = Mob(); departing && departing->MobMovementController)
        departing->MobMovementController->EnableDragging(false);
    Mob(nullptr);
    SetRecordMob(MobReference());
    InvokeOnMobChange();
    // Recomputed whatever this cell's type is: the mob may have gone to a spawner cell, which this
    // cell cannot tell.
    if (RuntimeDB::localUser) SpawnerIncome::RecalculateIncomeFromSpawners(RuntimeDB::localUser->userProgress.Income);
}

// Raises no event and leaves the income alone; MergeMob and SellMob do both afterwards.
void CellController::ClearMob()
{
    if (MobController* leaving = Mob()) leaving->SellAnim();
    Mob(nullptr);
    SetRecordMob(MobReference());
}

double CellController::SellPrice(const MobSO& kind)
{
    // A MobCost of 185 pays about 99.9999987, not exactly 100, because of the widened divisor.
    return kind.MobCost / kSellDivisor;
}

void CellController::SellMob()
{
    if (!RuntimeDB::localUser) return;
    // The id has to be read before ClearMob wipes it. If no kind is found, nothing is paid and
    // OnMobSold stays silent, but the mob still leaves the cell.
    if (const MobSO* kind = MobsDatabase::GetMob(MobReference(RecordMobId()))) {
        auto& coins = RuntimeDB::localUser->currency.Coins;
        const double price = SellPrice(*kind);
        coins.SetValue(coins.Value() + price);
        if (price > 0) RuntimeDB::localUser->userProgress.Tasks.CollectGold(price, TaskSave::WithNextSave);
        SellCellController::OnMobSold.Raise(price);
    }
    ClearMob();
    InvokeOnMobChange();
    BoardEvents::sold.Raise();
    RecalculateIncomeIfSpawner(*this);
}

void CellController::InvokeOnMobChange()
{
    if (OnMobChange.HasListeners()) OnMobChange.Raise(Mob());
}
