/*
 * Clears process-wide state one member at a time, so that a second run in the same process does
 * not start with the first run's record, subscribers or catalogues. Events are emptied with Clear,
 * catalogues are unpublished by a null instance, plain flags and texts get a starting value, and
 * some classes are asked to reset their own statics. Nothing is read or returned, and no scene is
 * unloaded here.
 */
#include "scenes/GameStatics.h"

#include "board/BoardEvents.h"
#include "board/GameManager.h"
#include "board/MobsDatabase.h"
#include "board/RaycastController.h"
#include "board/TutorialGate.h"
#include "board/UserProgressDatabase.h"
#include "core/GameLogger.h"
#include "core/RunCarryOver.h"
#include "core/RuntimeDB.h"
#include "core/SaveTransfer.h"
#include "core/records/Achivements.h"
#include "core/records/Currency.h"
#include "core/records/Inventory.h"
#include "core/records/Upgrade.h"
#include "economy/InstantPotionEffects.h"
#include "economy/NetworkTimeManager.h"
#include "economy/OfflineEarningDatabase.h"
#include "economy/UpgradesDatabase.h"
#include "goals/DailyRenewalClock.h"
#include "goals/MapAchivementsDatabase.h"
#include "platform/Application.h"
#include "platform/MainSceneReady.h"
#include "platform/RecordDump.h"
#include "rooms/crafting/CraftingTableController.h"
#include "rooms/crafting/PotionsDatabase.h"
#include "rooms/crafting/ReceipeDatabase.h"
#include "rooms/dungeon/DungeonRoomController.h"
#include "rooms/mining/MiningCellController.h"
#include "rooms/mining/ResourceButton.h"
#include "rooms/mining/ResourcesDB.h"
#include "services/Analytics.h"
#include "services/CloudCopyChoice.h"
#include "services/CloudSaveManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/GameSettings.h"
#include "ui/MainCameraController.h"
#include "ui/NewPopupCanvas.h"

void GameStatics::Reset()
{
    // Destroys the player record the pointer owns. Pointers and references taken from it earlier
    // must not be used after this.
    RuntimeDB::localUser.reset();
    RuntimeDB::canDebug = false;
    RuntimeDB::saveToCloud.Clear();
    RuntimeDB::OnCheckpointSave.Clear();
    RuntimeDB::loadedSaveTime.clear();
    RuntimeDB::lastSaveError.clear();
    RunCarryOver::Reset();
    CloudCopyChoice::Reset();
    SaveTransfer::exportFolder.clear();
    GameSettings::reopenOnStart = false;
    // A count left above zero would make the next run start with commits it never sent.
    CloudSaveManager::pendingCommits = 0;
    GameLogger::enableLogging = false;
    RaycastController::Reset();

    // Subscribers from an earlier run may refer to objects of that run; clearing the list keeps a
    // later Raise from calling them.
    GameManager::OnUserLevelChange.Clear();
    GameManager::onLevelUp.Clear();
    Upgrade::onLevelUp.Clear();
    Achivements::onAchivementUnlock.Clear();
    Inventory::OnPotionsCountChanged.Clear();
    TutorialManager::ClearSlots();
    TutorialManager::Instance.reset();
    NetworkTimeManager::Reset();
    DailyRenewalClock::Reset();

    MiningCellController::OnResourceAdd.Clear();
    ResourceButton::OnResourceUnlocked.Clear();
    CraftingTableController::OnPotionCraftedSuccessfully.Clear();
    MainCameraController::ResetStatics();
    NewPopupCanvas::Instance = nullptr;

    // From here static look-ups such as ResourcesDB::Find answer null until a new catalogue is
    // published.
    MobsDatabase::SetInstance(nullptr);
    UpgradesDatabase::SetInstance(nullptr);
    UserProgressDatabase::SetInstance(nullptr);
    OfflineEarningDatabase::SetInstance(nullptr);
    MapAchivementsDatabase::SetInstance(nullptr);
    ResourcesDB::SetInstance(nullptr);
    ReceipeDatabase::SetInstance(nullptr);
    PotionsDatabase::SetInstance(nullptr);

    // The empty values replace whatever the last run installed, so its backend and opener are no
    // longer reached through these classes.
    Analytics::SetBackend({});
    Application::SetUrlOpener({});

    RecordDump::Clear();
    MainSceneReady::Reset();

    DungeonRoomController::updateDungeonUI.Clear();
    DungeonRoomController::checkMobHealth.Clear();
    DungeonRoomController::onMobDefeat.Clear();
    DungeonRoomController::onMobTypeDefeat.Clear();
    DungeonRoomController::onChapterOpened.Clear();
    DungeonRoomController::onTapDamage.Clear();
    DungeonRoomController::onBossBeaten.Clear();
    DungeonRoomController::onDivideHealthPotionUsed.Clear();
    BoardEvents::Clear();
    NewPopupCanvas::onOkPressed.Clear();
    Currency::onCoinsShort.Clear();
    InstantPotionEffects::damageBoss.Clear();
    TutorialGate::running = nullptr;
    MainCameraController::ActiveRoom = RoomType::Main;
}
