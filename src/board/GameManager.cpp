/*
 * Brings the main scene up in a fixed order and takes the requests that change the board: spawning
 * a mob, buying a cell, opening cells for a new level. Start builds the groups from the record,
 * opens what the level allows, refreshes the income rate, announces readiness through Init and
 * then starts the payout loop. A purchase goes into the player record first, and the group follows
 * from it. The static methods reach the scene through Instance and do little or nothing without
 * it.
 */
#include "board/GameManager.h"

#include "board/BoardEvents.h"
#include "board/CellController.h"
#include "board/CellsController.h"
#include "board/IncomePayout.h"
#include "board/MobCellsController.h"
#include "board/MobsDatabase.h"
#include "board/RecordCellList.h"
#include "board/RoomController.h"
#include "board/SpawnerCellsController.h"
#include "board/SpawnerIncome.h"
#include "board/TransitionStrip.h"
#include "board/UserProgressDatabase.h"
#include "core/GameLogger.h"
#include "core/LargeNumber.h"
#include "core/RuntimeDB.h"
#include "platform/GameObject.h"
#include "platform/SceneSingleton.h"
#include "services/ReviewController.h"

#include <algorithm>

namespace {
// Calls AddNewCell once, whatever the difference: 4 built for 5 recorded calls it, 5 for 5 does
// not. With no group, the new cell exists only in the record.
template <class T> void AddIfMissing(CellsController* group, const std::vector<T>& cells)
{
    if (group && group->Cells.size() != cells.size()) group->AddNewCell();
}
} // namespace

void GameManager::Awake()
{
    // A duplicate manager leaves before subscribing, so one level change does not open the cells
    // twice.
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Component)) return;
    // Before the read-outs and the upgrade rows subscribe: they show the cells this opens.
    levelChange_ = OnUserLevelChange.Subscribe([this] { OpenCells(); });
}

void GameManager::OnDestroy()
{
    // A duplicate being destroyed must not clear the reference to the manager in use.
    if (Instance.get() == this) Instance.reset();
}

void GameManager::Start()
{
    // The rooms stay at these positions while the cells are built; Init sends them to their end
    // positions after onReady.
    for (const auto& room : Rooms)
        if (room) room->MoveToRandomPos();

    if (SpawnerCellsController) SpawnerCellsController->InitializeCells();
    if (MobCellsController) MobCellsController->InitializeCells();
    if (FightCellsController) FightCellsController->InitializeCells();
    if (MiningCellsController) MiningCellsController->InitializeCells();
    // Runs after the groups are built, so that listeners of onLevelUp find their cells.
    OpenCells();
    // The stored rate may be stale (an older run, another device, a damaged record): the offline reward
    // and the payout both read it.
    if (RuntimeDB::localUser) SpawnerIncome::RecalculateIncomeFromSpawners(RuntimeDB::localUser->userProgress.Income);
    Init();
    // Comes after Init, so the time away, paid at onCellsBuilt, is settled before the loop makes
    // its first payment.
    StartTask(IncomePayout::CollectIncome());
}

void GameManager::Init()
{
    onCellsBuilt.Raise();
    if (TransitionStrip) {
        TransitionStrip->Show();
        TransitionStrip->isInitialize = true;
        TransitionStrip->InitializeCells();
    }
    onReady.Raise();
    for (const auto& room : Rooms)
        if (room) room->MoveToEndPos();
    isInitialize = true;
}

void GameManager::SpawnMob()
{
    // Raised before the checks, so the press is announced even when no mob can be placed.
    BoardEvents::spawnPressed.Raise();
    if (!Instance || !Instance->MobCellsController) return;
    // Holds back the saves made while spawning until this method returns, so they reach the store
    // as one write.
    RuntimeDB::SaveBatch oneWrite;
    const auto& catalogue = MobsDatabase::Instance();
    Instance->MobCellsController->SpawnMobRandom(catalogue ? catalogue->GetActiveMob() : nullptr);
}

double GameManager::GetMobPrice()
{
    const auto& catalogue = MobsDatabase::Instance();
    if (!catalogue || !RuntimeDB::localUser) return 0;
    return catalogue->GetMobCost(RuntimeDB::localUser->userProgress.CurrentMob._id);
}

void GameManager::UpdateMobPrice()
{
    if (Instance) Instance->onMobPriceChanged.Raise(LargeNumber::ToString(GetMobPrice()));
}

void GameManager::SpawnMobAtCell(const MobSO& mob, CellController& cell)
{
    // Raised before the mob is placed: listeners cannot expect to find it on the cell yet.
    BoardEvents::spawned.Raise();
    if (MobCellsController) MobCellsController->SpawnMobInCell(mob, cell);
}

void GameManager::SpawnMob(const MobSO& mob, CellController& cell)
{
    CellsController::PlaceMob(mob, cell);
}

void GameManager::BuyNewCell(UpgradeType upgradeType)
{
    switch (upgradeType) {
    case UpgradeType::BuyNewSpawnerCell: BuySpawnerCell(); break;
    case UpgradeType::BuyNewFightingCell: BuyFightingCell(); break;
    case UpgradeType::BuyNewMobCell: BuyMobCell(); break;
    default: break;
    }
}

void GameManager::BuyMobCell()
{
    if (!RuntimeDB::localUser) return;
    auto& cells = RuntimeDB::localUser->userProgress.MobCells;
    // The record has to grow first: AddIfMissing compares the counts, and with the old list they
    // would match and no cell would be built.
    RecordCellList::Append(cells);
    AddIfMissing(MobCellsController.get(), cells);
}

void GameManager::BuySpawnerCell()
{
    if (!RuntimeDB::localUser) return;
    auto& cells = RuntimeDB::localUser->userProgress.SpawnerCells;
    RecordCellList::Append(cells);
    AddIfMissing(SpawnerCellsController.get(), cells);
}

void GameManager::BuyFightingCell()
{
    if (!RuntimeDB::localUser) return;
    auto& cells = RuntimeDB::localUser->userProgress.FightCells;
    RecordCellList::Append(cells);
    // The append above does not depend on the group: a fighting cell bought while
    // FightCellsController is unset still stays in the record.
    AddIfMissing(FightCellsController.get(), cells);
}

void GameManager::OpenCells()
{
    if (!RuntimeDB::localUser) return;
    // Without the table the limits stay as they are, but the income is still recomputed and
    // onLevelUp still raised.
    if (const auto& table = UserProgressDatabase::Instance())
        table->RaiseCellLimits(RuntimeDB::localUser->userProgress);
    // The level's income bonus (RecalculateIncomeFromSpawners saves).
    SpawnerIncome::RecalculateIncomeFromSpawners(RuntimeDB::localUser->userProgress.Income);
    // Raised last, so listeners read the new limits and the new rate.
    onLevelUp.Raise();
}

void GameManager::FastForwardTime()
{
    // One hour of offline earnings; the stored exit time stays (it never moves back).
    constexpr double kHour = 3600;
    onFastForward.Raise(kHour);
}

void GameManager::OnMoveEvent(bool pressed)
{
    // InputController passes true when a press picks up a mob and false on each release it
    // handles.
    if (SellCell) SellCell->SetActive(pressed);
}

void GameManager::OpenAppReview()
{
    if (ReviewController::Instance)
        ReviewController::Instance->OpenAppReviewFlow();
    else
        GameLogger::LogWarning("No review controller: the review flow cannot start");
}
