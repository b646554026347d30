#pragma once
#include "board/CellsController.h"
#include "platform/Event.h"
#include "platform/ScopedStatic.h"

// The merge board: the player's board cells, the spawn button's random placement and merge results.
class MobCellsController : public CellsController {
public:
    MobCellsController() : CellsController("mob") {}

    // A spawn found no free board cell: nothing was bought.
    static inline SceneScoped<Event<>> OnBoardFull;

    // Every view placed by this group.
    std::vector<Ref<MobController>> Mobs;

    void InitializeCells() override;
    void AddNewCell() override;

    // The spawn button: buys a mob of the kind onto a random free board cell.
    void SpawnMobRandom(const MobSO* mob);
    // A merge result onto any cell: record, experience, save, view.
    void SpawnMobInCell(const MobSO& mob, CellController& cell);
    // A view of the kind on the cell, kept in Mobs.
    void SpawnMob(const MobSO& mob, CellController& cell);
    // The board cells without a mob, in Cells order.
    std::vector<CellController*> FreeCells() const;

private:
    void BuildRecordCell(size_t position);
};
