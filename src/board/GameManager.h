#pragma once
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/ScopedStatic.h"

#include <string>
#include <vector>

class CellController;
class CellsController;
class GameObject;
class MobCellsController;
class MobSO;
class RoomController;
class SpawnerCellsController;
class TransitionStrip;

// The controller of the main scene: builds the cell groups from the player record, keeps the cell limits
// in step with the level, runs the coin payout, and brings new mobs onto the board. What the layers above
// do at its moments (the time away, the interface, the spawn price) hangs on its events.
class GameManager : public Component {
public:
    static inline SceneScoped<Ref<GameManager>> Instance;
    // After the cell limits were recomputed.
    static inline SceneScoped<Event<>> onLevelUp;
    // When the player's level changed; the first listener is OpenCells.
    static inline SceneScoped<Event<>> OnUserLevelChange;

    // Once every cell group is built, before the strip shows: the time away is paid then.
    Event<> onCellsBuilt;
    // Once the strip shows, before the rooms go back to their places: the main room's layer opens.
    Event<> onReady;
    // The spawn button's price text.
    Event<const std::string&> onMobPriceChanged;
    // FastForwardTime's seconds of offline earnings.
    Event<double> onFastForward;

    Ref<::SpawnerCellsController> SpawnerCellsController;
    Ref<::MobCellsController> MobCellsController;
    // The dungeon's and the mining room's groups, built by their rooms.
    Ref<CellsController> FightCellsController;
    Ref<CellsController> MiningCellsController;
    Ref<::TransitionStrip> TransitionStrip;
    std::vector<Ref<RoomController>> Rooms;
    // Shown while a mob is dragged.
    Ref<GameObject> SellCell;
    bool isInitialize = false;

    // The spawn button: BoardEvents::spawnPressed (one tutorial step if a tutorial runs), then a mob of
    // the spawn kind onto a free board cell.
    static void SpawnMob();
    // MobCost of the spawn kind; 0 when the record names no kind of the catalogue.
    static double GetMobPrice();
    // The spawn button's price text.
    static void UpdateMobPrice();

    // A merge result: BoardEvents::spawned, then the kind onto the cell with its record and experience.
    void SpawnMobAtCell(const MobSO& mob, CellController& cell);
    // A view of the kind on the cell, without touching the record (cells built from the record).
    void SpawnMob(const MobSO& mob, CellController& cell);
    // One free cell of the kind the upgrade buys; any other upgrade changes nothing. Does not save.
    void BuyNewCell(UpgradeType upgradeType);
    // Raises the cell limits to the level's row, raises onLevelUp and saves.
    void OpenCells();
    // Pays one hour of offline earnings, as if the game had been left an hour ago.
    void FastForwardTime();
    void OnMoveEvent(bool pressed);
    // The settings' review button: starts the store's review flow.
    void OpenAppReview();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Subscription levelChange_;

    void Init();
    void BuyMobCell();
    void BuySpawnerCell();
    void BuyFightingCell();
};
