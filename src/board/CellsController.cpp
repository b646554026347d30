/*
 * Turns the cells of a player record list into cells in the scene. Awake collects the children of
 * CellsContainer as slots, BuildCell checks one record cell against them and makes its cell from
 * the template, and PlaceMob puts a pooled view on a cell. Awake has to run before BuildCell,
 * because a record's index picks its slot by position. BuildCell only reports the mob kind;
 * placing the view is left to its caller.
 */
#include "board/CellsController.h"

#include "board/CellController.h"
#include "board/MobController.h"
#include "board/MobPicture.h"
#include "board/MobsDatabase.h"
#include "board/MobsPoolController.h"
#include "core/records/Cell.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

void CellsController::Awake()
{
    CellsPositions.clear();
    if (CellsContainer)
        for (GameObject* slot : CellsContainer->children()) CellsPositions.emplace_back(slot);
    if (!scriptPrefix_.empty()) {
        // The callbacks test this reference on each call and answer null, an empty list or an
        // empty string once it no longer leads to a group.
        Ref<CellsController> self(this);
        scriptTargets_ = ScriptTargets::RegisterIndexed(
            scriptPrefix_,
            [self](int index) -> GameObject* {
                CellController* cell = self ? self->CellByIndex(index) : nullptr;
                return cell ? &cell->gameObject() : nullptr;
            },
            [self] {
                // These are the cells' own indices, not positions in Cells: if the record cell
                // with index 1 was left out, the list reads 0, 2.
                std::vector<int> indices;
                if (self)
                    for (const auto& cell : self->Cells)
                        if (cell) indices.push_back(cell->index);
                return indices;
            },
            [self](int index) -> std::string {
                CellController* cell = self ? self->CellByIndex(index) : nullptr;
                return cell ? cell->RecordMobId() : std::string();
            });
    }
}

void CellsController::InitializeCells()
{
    // BuildCell refuses an index that is already in Cells, so a rebuild has to start from an empty
    // list.
    Cells.clear();
}

void CellsController::AddNewCell() {}

CellController* CellsController::CellByIndex(int index) const
{
    for (const auto& cell : Cells)
        if (cell && cell->index == index) return cell.get();
    return nullptr;
}

CellsController::Built CellsController::BuildCell(const Cell& record, const std::string& listName, size_t position)
{
    const std::string entry = listName + "[" + std::to_string(position) + "]";
    const int slotCount = static_cast<int>(CellsPositions.size());
    // The range is tested before the subscript: with 4 slots, indices 0 to 3 pass, while -1 and 4
    // are refused.
    if (record.index < 0 || record.index >= slotCount || !CellsPositions[record.index]) {
        EngineLog::Warning(entry + ": cell index " + std::to_string(record.index) + " has no place among the " +
                           std::to_string(slotCount) + " slots; the cell is left out and its record kept");
        return {};
    }
    if (CellByIndex(record.index)) {
        EngineLog::Warning(entry + ": cell index " + std::to_string(record.index) +
                           " is already taken by an earlier cell; this one is left out and its record kept");
        return {};
    }
    const MobSO* mob = nullptr;
    // The kind is looked up before the template runs, so a refused record cell leaves no empty
    // cell on its slot.
    if (!record.Mob.IsEmpty()) {
        mob = MobsDatabase::GetMob(record.Mob);
        if (!mob) {
            EngineLog::Warning(entry + ": no mob kind \"" + record.Mob._id + "\" in the catalogue; cell " +
                               std::to_string(record.index) + " is left out and its record kept");
            return {};
        }
    }
    if (!Cell_pf) {
        EngineLog::Error(listName + ": the group has no cell template");
        return {};
    }
    CellController& cell = Cell_pf(*CellsPositions[record.index]);
    cell.isFree = true;
    cell.index = record.index;
    Cells.emplace_back(&cell);
    return {&cell, mob};
}

// Returns null with the cell unchanged when there is no pool, container or pooled view. The record
// is not written and OnMobChange is not raised.
MobController* CellsController::PlaceMob(const MobSO& mob, CellController& cell)
{
    if (!MobsPoolController::Instance || !cell.Container) return nullptr;
    MobController* view = MobsPoolController::Instance->GetFreeMob(*cell.Container);
    if (!view) return nullptr;
    // Skinned first, because cell.Mob runs CellAction, which can activate a spawner at once.
    view->SetTexture(MobPicture::SpriteId(mob), mob.MobColor);
    cell.Mob(view);
    cell.isFree = false;
    return view;
}
