#pragma once
#include "board/CellsController.h"
#include "platform/Event.h"

struct MiningCell;

// The mining room's cells. They come into being with the player level and the mining-cell upgrade: the
// level table's miningCells column is how many the level allows; the first comes free once it allows
// one, and each level of IncreaseMaxMiningCellsCount adds one more, up to the allowance.
class MiningCellsController : public CellsController {
public:
    MiningCellsController() : CellsController("mining") {}

    void InitializeCells() override;
    void AddNewCell() override;
    // The mob the record names, placed on the built cell with the record's index (the record is not touched).
    void SpawnMobToCell(const MiningCell& record);

    // How many mining cells the player should own now: min(slots, level allowance, 1 + upgrade level),
    // 0 while the level allows none.
    int WantedCellCount() const;
    // Appends records (each at the smallest free index) and builds their cells up to WantedCellCount.
    // Runs after every level-up and every upgrade purchase; does not save (both of those save).
    void OpenCells();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildRecordCell(size_t position);

    Subscription levelUp_;
    Subscription upgradeBought_;
};
