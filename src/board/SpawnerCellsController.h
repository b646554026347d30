#pragma once
#include "board/CellsController.h"
#include "platform/Task.h"

// The spawner cells, where mobs earn coins. Mobs of the record arrive one by one within the first second.
class SpawnerCellsController : public CellsController {
public:
    static constexpr float kMaxArrivalSeconds = 1;

    SpawnerCellsController() : CellsController("spawner") {}

    void InitializeCells() override;
    void AddNewCell() override;

private:
    void BuildRecordCell(size_t position, bool atOnce);
    Task PlaceAfterWait(Ref<CellController> cell, float seconds);
};
