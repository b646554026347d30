#include "rooms/mining/MiningCellsController.h"

#include "board/CellController.h"
#include "board/GameManager.h"
#include "board/MobsDatabase.h"
#include "board/RecordCellList.h"
#include "board/UserProgressDatabase.h"
#include "core/RuntimeDB.h"
#include "core/records/Upgrade.h"
#include "core/records/User.h"
#include "platform/GameObject.h"
#include "rooms/mining/MiningCellController.h"

#include <algorithm>

namespace {
// The thing that stands in a slot until its cell is built. Never a cell: a slot's cell is never destroyed.
GameObject* Placeholder(GameObject& slot, const CellController& built)
{
    // Children already destroyed are passed over, so that none is destroyed twice.
    for (GameObject* child : slot.children())
        if (child != &built.gameObject() && !child->IsDestroyed() && !child->GetComponent<CellController>())
            return child;
    return nullptr;
}
} // namespace

void MiningCellsController::Awake()
{
    CellsController::Awake();
    Ref<MiningCellsController> self(this);
    const auto open = [self] {
        if (self) self->OpenCells();
    };
    levelUp_ = GameManager::onLevelUp.Subscribe(open);
    upgradeBought_ = Upgrade::onLevelUp.Subscribe(open);
}

void MiningCellsController::OnDestroy()
{
    levelUp_.Unsubscribe();
    upgradeBought_.Unsubscribe();
}

void MiningCellsController::InitializeCells()
{
    CellsController::InitializeCells();
    if (!RuntimeDB::localUser) return;
    for (size_t i = 0; i < RuntimeDB::localUser->userProgress.MiningCells.size(); ++i) BuildRecordCell(i);
}

// Builds the last record only, so the caller has to append first, as OpenCells does.
void MiningCellsController::AddNewCell()
{
    if (!RuntimeDB::localUser) return;
    const auto& cells = RuntimeDB::localUser->userProgress.MiningCells;
    if (!cells.empty()) BuildRecordCell(cells.size() - 1);
}

void MiningCellsController::BuildRecordCell(size_t position)
{
    // By the record's index, with the base's guard: a repeated or out-of-range index builds nothing and
    // removes nothing, so a live cell is never destroyed or shifted.
    const MiningCell& record = RuntimeDB::localUser->userProgress.MiningCells[position];
    const Built built = BuildCell(record, "MiningCells", position);
    if (!built.cell) return;
    if (GameObject* placeholder = Placeholder(*CellsPositions[record.index], *built.cell))
        GameObject::Destroy(placeholder);
    // The mob comes before Init, which reads it from the cell to arm it and start the mining; the
    // other way round Init would find the cell empty and idle it.
    if (built.mob) SpawnMobToCell(record);
    if (auto* mining = built.cell->GetComponent<MiningCellController>()) mining->Init(record);
}

void MiningCellsController::SpawnMobToCell(const MiningCell& record)
{
    // A record whose mob is not in the database leaves its cell empty.
    const MobSO* mob = MobsDatabase::GetMob(record.Mob);
    CellController* cell = CellByIndex(record.index);
    if (!mob || !cell) return;
    if (GameManager::Instance)
        GameManager::Instance->SpawnMob(*mob, *cell);
    else
        PlaceMob(*mob, *cell);
}

int MiningCellsController::WantedCellCount() const
{
    if (!RuntimeDB::localUser) return 0;
    const UserProgress& progress = RuntimeDB::localUser->userProgress;
    const auto& table = UserProgressDatabase::Instance();
    const OpenProgressByLevel* row = table ? table->GetProgressByLevel(progress.Level.userLevel) : nullptr;
    const int allowed = row ? row->miningCells : 0;
    if (allowed <= 0) return 0;
    const Upgrade* bought = progress.Upgrades.Find(UpgradeType::IncreaseMaxMiningCellsCount, MobType::None,
                                                   PotionType::None, UpgradeRoomType::Mining);
    // An upgrade not yet bought, or a negative level, counts as 0 and leaves the one free cell.
    // The sum is made in long long so that the largest int level cannot overflow.
    const long long owned = 1LL + std::max(0, bought ? bought->level : 0);
    // With 6 slots, an allowance of 3 and upgrade level 4 this is min(6, 3, 5) = 3; at upgrade
    // level 1 it is 2.
    return static_cast<int>(std::min<long long>({static_cast<long long>(CellsPositions.size()), allowed, owned}));
}

void MiningCellsController::OpenCells()
{
    if (!RuntimeDB::localUser) return;
    auto& cells = RuntimeDB::localUser->userProgress.MiningCells;
    // The count is not negative on any path, so the cast keeps its value.
    const size_t wanted = static_cast<size_t>(WantedCellCount());
    // Only grows: with more records than wanted none is removed, and a repeated event adds
    // nothing. Each append is followed by its own build because AddNewCell sees just the last
    // record; going from 1 record to a wanted 3 takes two passes.
    while (cells.size() < wanted) {
        RecordCellList::Append(cells);
        AddNewCell();
    }
}
