/*
 * Runs the boss fight: it sums the fighters' damage, takes damage off the saved boss and moves on
 * to the next boss when one falls. Taps, potions, adverts and hits all end in SubtractHealth
 * followed by the checkMobHealth event, which leads through CheckMobHealth to GetNextMob. The boss
 * and its health live in the user's DungeonProgress, while fightMobController is only the view of
 * it. Awake must repair that record before it spawns the view.
 */
#include "rooms/dungeon/DungeonRoomController.h"

#include "board/CellController.h"
#include "board/CellsController.h"
#include "board/GameManager.h"
#include "board/MobsDatabase.h"
#include "board/TutorialGate.h"
#include "core/GameLogger.h"
#include "core/LargeNumber.h"
#include "core/RuntimeDB.h"
#include "core/records/Upgrade.h"
#include "economy/InstantPotionEffects.h"
#include "platform/GameObject.h"
#include "platform/SceneSingleton.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rooms/dungeon/DungeonProgressBarController.h"
#include "rooms/dungeon/FightCellsController.h"
#include "rooms/dungeon/FightMobController.h"
#include "services/AdsController.h"
#include "ui/LocalizationService.h"
#include "ui/MainCameraController.h"
#include "ui/NewPopupCanvas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr float kAdvertRefreshSeconds = 0.5f;
constexpr const char* kTomorrowKey = "advert_tomorrow";

DungeonProgress* Progress()
{
    return RuntimeDB::localUser ? &RuntimeDB::localUser->userProgress.DungeonProgress : nullptr;
}
} // namespace

void DungeonRoomController::Awake()
{
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Component)) return;
    if (damageButton) damageButton->SetOnlyListener([this] { DamageByClick(); });
    InstantPotionEffects::damageBoss.Set([this] { DamageBossInstant(); });
    updateUi_ = updateDungeonUI.Subscribe([this] { UpdateUI(); });
    checkHealth_ = checkMobHealth.Subscribe([this] { CheckMobHealth(); });
    // A damage row bought counts at once: taps, the time away and the boss advert pay from the stored figure.
    upgradeBought_ = Upgrade::onLevelUp.Subscribe([this] {
        CalculateDamagePerSecond();
        UpdateUI();
    });
    RepairBoss();
    SpawnFightMob();
}

void DungeonRoomController::Start()
{
    ShowChapter();
    potionsChanged_ = Inventory::OnPotionsCountChanged.Subscribe([this] { UpdatePotionsPanel(); });
    if (useDivideHealthPotionButton) useDivideHealthPotionButton->SetOnlyListener([this] { UseDivideHealthPotion(); });
    if (useDivideHealthPotionByAdButton) useDivideHealthPotionByAdButton->SetOnlyListener([this] { UseBossAdvert(); });
    UpdatePotionsPanel();
    RefreshAdvertButton();
}

void DungeonRoomController::OnDestroy()
{
    // Only the registered room clears the hook, since a duplicate never set it; left in place, the
    // hook would call a destroyed object.
    if (Instance.get() != this) return;
    Instance.reset();
    InstantPotionEffects::damageBoss.Clear();
}

void DungeonRoomController::Update()
{
    canDamageByClickTimer += Time::deltaTime();
    // Taps sooner than clickDamageDelay after the last one are dropped; DamageByClick restarts the
    // timer.
    if (canDamageByClickTimer > clickDamageDelay) canDamageByClick = true;
    advertRefreshTimer_ += Time::deltaTime();
    // The advert can become ready through time alone, so the button is polled twice a second
    // instead of each frame.
    if (advertRefreshTimer_ >= kAdvertRefreshSeconds) {
        advertRefreshTimer_ = 0;
        RefreshAdvertButton();
    }
}

// Uses the stored figure without buffs: 30 damage a second over 60 seconds would strike for 1800.
// A negative figure counts as 0.
double DungeonRoomController::BossAdvertDamage() const
{
    const DungeonProgress* progress = Progress();
    return progress ? std::max(progress->damagePerSecond, 0.0) * bossAdvertDamageSeconds : 0;
}

void DungeonRoomController::UseBossAdvert()
{
    // An advert that would strike for nothing, or that its limits hold back, is not shown.
    if (!AdsController::Instance || !(BossAdvertDamage() > 0) || !bossAdvert.CheckNow().ready) return;
    // The advert may end after the room is gone, so the callback holds a reference it can test
    // rather than a bare this.
    Ref<DungeonRoomController> self(this);
    AdsController::Instance->ShowRewardedAd([self] {
        // Readiness is tested again because it may have changed while the advert played.
        if (!self || !self->bossAdvert.CheckNow().ready) return;
        self->bossAdvert.CountNow();
        self->DamageBossInstant(self->BossAdvertDamage());
        RuntimeDB::SaveUser();
        self->RefreshAdvertButton();
    });
}

void DungeonRoomController::RefreshAdvertButton()
{
    if (!useDivideHealthPotionByAdButton) return;
    const RewardedAdvertLimit::Status status = bossAdvert.CheckNow();
    useDivideHealthPotionByAdButton->interactable = status.ready && BossAdvertDamage() > 0;
    if (adWaitText) {
        adWaitText->text = RewardedAdvertLimit::WaitText(status, LocalizationService::GetTranslate(kTomorrowKey));
        adWaitText->gameObject().SetActive(!status.ready);
    }
}

// With a growth of 1.5, a last kind of 100 health returns with 150 after one win and 225 after
// two. Negative win counts are read as 0.
double DungeonRoomController::EndlessHealth(double lastKindHealth, int wins) const
{
    return lastKindHealth * std::pow(endlessHealthGrowth, std::max(wins, 0));
}

// At 10 gems per win the first win, with wins at 0, pays 10 and the third pays 30.
double DungeonRoomController::EndlessGems(int wins) const
{
    return endlessGemsPerWin * (std::max(wins, 0) + 1);
}

void DungeonRoomController::RepairBoss()
{
    DungeonProgress* progress = Progress();
    const auto& catalogue = MobsDatabase::Instance();
    if (!progress || !catalogue || catalogue->MobSO.empty()) return;
    const MobSO* boss = catalogue->GetMobByID(progress->Mob._id);
    if (!boss) {
        const MobSO* current = catalogue->GetActiveMob();
        // The kind after the current one takes over, or the first when there is no current one.
        // The index is capped at the last: with 10 kinds and the current at index 9, 10 becomes 9.
        const int after = current ? catalogue->IndexOf(current->id()) + 1 : 0;
        boss = &catalogue->MobSO[std::min<size_t>(static_cast<size_t>(after), catalogue->MobSO.size() - 1)];
        GameLogger::LogWarning(std::string(kUnknownBossWarning) + "\"" + progress->Mob._id +
                               "\" is not in the catalogue; the boss is now " + boss->id() + " at full health");
        progress->Mob = MobReference(boss->id());
        progress->mobHealth = boss->mobHealth;
    }
    // NaN or infinite health would never fall to 0 however hard the boss is hit, and negative
    // health would lose to the first check.
    if (!std::isfinite(progress->mobHealth) || progress->mobHealth < 0) {
        GameLogger::LogWarning("DungeonProgress: boss health " + std::to_string(progress->mobHealth) +
                               " cannot be fought; " + boss->id() + " starts again at full health");
        progress->mobHealth = boss->mobHealth;
    }
}

// Stores the fighters' damage per second without the buffs, which LiveDamagePerSecond multiplies
// in later. In this class only a bought upgrade calls it, so a change of fighters has to call it
// from elsewhere.
double DungeonRoomController::CalculateDamagePerSecond()
{
    if (!RuntimeDB::localUser) return 0;
    UserProgress& progress = RuntimeDB::localUser->userProgress;
    double total = 0;
    const auto add = [&](const Cell& cell) {
        const MobSO* kind = cell.Mob.IsEmpty() ? nullptr : MobsDatabase::GetMob(cell.Mob);
        if (!kind) return;
        const double upgrade = progress.Upgrades.GetUpgradeMultiplierByType(
            UpgradeType::IncreaseMaxFightingCellsDPS, kind->MobType, PotionType::None, UpgradeRoomType::Fighting);
        // A mob of 10 damage with an upgrade of 1.5 and a delay of 0.5 seconds adds 30.
        total += kind->mobDamage * upgrade / kind->mobAttackDelay;
    };
    // Only the cells the room could build fight; a record it had to leave out deals nothing.
    const CellsController* group = GameManager::Instance ? GameManager::Instance->FightCellsController.get() : nullptr;
    if (group) {
        for (const auto& cell : group->Cells)
            if (const Cell* record = cell ? cell->GetRealCell() : nullptr) add(*record);
    } else {
        for (const FightCell& cell : progress.FightCells) add(cell);
    }
    progress.DungeonProgress.damagePerSecond = total;
    return total;
}

double DungeonRoomController::LiveDamagePerSecond() const
{
    if (!RuntimeDB::localUser) return 0;
    const UserProgress& progress = RuntimeDB::localUser->userProgress;
    return progress.DungeonProgress.damagePerSecond * progress.UserBuffs.damageMultiplier *
           progress.UserBuffs.damageSpeedMultiplier;
}

void DungeonRoomController::UpdateUI()
{
    if (damagePerSecondText) damagePerSecondText->text = LargeNumber::ToString(LiveDamagePerSecond());
}

void DungeonRoomController::DamageByClick()
{
    DungeonProgress* progress = Progress();
    // With no fighters dealing damage a tap does nothing, in the tutorial too, and does not use up
    // the delay.
    if (!progress || progress->damagePerSecond == 0 || !canDamageByClick) return;
    canDamageByClick = false;
    canDamageByClickTimer = 0;
    DamageBossInstant(TapDamage());
    onTapDamage.Raise(progress->mobHealth);
}

double DungeonRoomController::TapDamage() const
{
    const double share = LiveDamagePerSecond() * tapDamageSeconds;
    if (!TutorialGate::Running()) return share;
    // The first fighter alone would take two minutes over the tutorial's boss.
    const DungeonProgress* progress = Progress();
    const MobSO* boss = progress ? MobsDatabase::GetMob(progress->Mob) : nullptr;
    // The larger value wins: a share of 0.1 against a boss of 200 health gives at least 20 a tap,
    // so ten taps suffice.
    return boss ? std::max(share, boss->mobHealth * std::max(tutorialTapShare, 0.0)) : share;
}

// Takes half of the health left, not of the full health: 80 goes to 40, then 20.
void DungeonRoomController::DamageBossInstant()
{
    if (DungeonProgress* progress = Progress()) DamageBossInstant(progress->mobHealth * 0.5);
}

// Health goes down first so that listeners see the new figure. The check comes last because it may
// replace the boss view, and the hit belongs to the old one.
void DungeonRoomController::DamageBossInstant(double damage)
{
    SubtractHealth(damage);
    RaiseDamageTaken(damage);
    checkMobHealth.Raise();
}

void DungeonRoomController::DamageBossByHit(double damage)
{
    SubtractHealth(damage);
    if (MainCameraController::ActiveRoom == RoomType::Dungeon) updateDungeonUI.Raise();
    RaiseDamageTaken(damage);
    checkMobHealth.Raise();
}

void DungeonRoomController::SubtractHealth(double damage)
{
    if (DungeonProgress* progress = Progress()) progress->mobHealth -= damage;
}

void DungeonRoomController::RaiseDamageTaken(double damage)
{
    if (fightMobController) fightMobController->onDamageTaken.Raise(damage);
}

void DungeonRoomController::CheckMobHealth()
{
    DungeonProgress* progress = Progress();
    if (!progress) return;
    // The view's own figure is asked first; the saved one serves when no view was spawned.
    const double health = fightMobController ? fightMobController->GetMobHealth() : progress->mobHealth;
    if (health <= 0) GetNextMob();
}

// Order matters: the reward is taken from the boss still in the record, then the record moves on
// and is saved, and only then is the view for the new boss spawned.
void DungeonRoomController::GetNextMob()
{
    DungeonProgress* progress = Progress();
    const auto& catalogue = MobsDatabase::Instance();
    if (!progress || !catalogue) return;
    const MobSO* beaten = catalogue->GetMobByID(progress->Mob._id);
    if (!beaten) return; // repaired at start; a boss the catalogue lacks cannot be beaten
    const MobSO defeated = *beaten;

    onBossBeaten.Raise();
    // Must run before progress names another boss, as it reads the beaten one from there.
    GiveUserNewMob();
    progress->mobHealth = 0;
    const MobSO* next = nullptr;
    if (catalogue->NextMobByID(defeated.id(), next) && next) {
        // Listeners still find the beaten boss in the record at 0 health here; in the endless
        // branch they hear of it after the new health is set.
        onMobTypeDefeat.Raise(defeated.MobType, defeated.MobTier);
        progress->Mob = MobReference(next->id());
        progress->mobHealth = next->mobHealth;
        if (defeated.MobType != next->MobType) // the catalogue keeps a family's kinds together
            onChapterOpened.Raise(next->MobType);
    } else {
        // The catalogue's last kind: it comes back stronger, and each win pays gems.
        progress->Mob = MobReference(defeated.id());
        Currency& wallet = RuntimeDB::localUser->currency;
        // Paid from the count before this win, while the new health uses the count after it: the
        // first win pays for 0 earlier wins and brings the health for 1.
        wallet.Gems.SetValue(wallet.Gems.Value() + EndlessGems(progress->endlessWins));
        progress->endlessWins = std::max(progress->endlessWins, 0) + 1;
        progress->mobHealth = EndlessHealth(defeated.mobHealth, progress->endlessWins);
        onMobTypeDefeat.Raise(defeated.MobType, defeated.MobTier);
    }
    // Saved only now: a save before the boss changed would bring the beaten boss back after a crash, at
    // no health, to be beaten (and paid) once more by the first hit.
    RuntimeDB::SaveUser();
    SpawnFightMob();
    onMobDefeat.Raise();
    ShowChapter();
}

void DungeonRoomController::GiveUserNewMob()
{
    DungeonProgress* progress = Progress();
    if (!progress) return;
    const MobSO* beaten = MobsDatabase::GetMob(progress->Mob);
    if (!beaten) return;
    RuntimeDB::localUser->userProgress.CurrentMob = MobReference(beaten->id());
    if (NewPopupCanvas::Instance) NewPopupCanvas::Instance->InitializeNewPopup(*beaten);
    GameManager::UpdateMobPrice();
}

void DungeonRoomController::SpawnFightMob()
{
    if (FightMob) GameObject::Destroy(FightMob.get());
    // Cleared before the lookup, so that with no boss or template both are empty and
    // CheckMobHealth falls back to the saved health.
    FightMob.reset();
    fightMobController.reset();
    const MobSO* boss = MobsDatabase::Instance() ? MobsDatabase::Instance()->GetActiveFightMob() : nullptr;
    if (boss && fightMobTemplate && mobToFightContainer) {
        FightMobController& view = fightMobTemplate(*mobToFightContainer);
        fightMobController = &view;
        FightMob = &view.gameObject();
        view.Init(containerAnimator.get());
    }
    UpdateUI();
}

void DungeonRoomController::ShowChapter()
{
    const auto& catalogue = MobsDatabase::Instance();
    if (progressBarController && catalogue) progressBarController->SetCollection(catalogue->ActiveCollection());
}

int DungeonRoomController::DivideHealthPotionsCount() const
{
    if (!RuntimeDB::localUser) return 0;
    const auto& potions = RuntimeDB::localUser->inventory.Potions();
    return static_cast<int>(std::count_if(potions.begin(), potions.end(), [](const Potion& potion) {
        return potion.PotionType == PotionType::DivideBossHealth;
    }));
}

void DungeonRoomController::UpdatePotionsPanel()
{
    const int count = DivideHealthPotionsCount();
    if (useDivideHealthPotionButton) useDivideHealthPotionButton->interactable = count > 0;
    // The advert button appears only when no potion is left; whether it can be pressed is up to
    // RefreshAdvertButton.
    if (useDivideHealthPotionByAdButton) useDivideHealthPotionByAdButton->gameObject().SetActive(count == 0);
    if (potionsCountText) potionsCountText->text = std::to_string(count);
}

// Tests the count itself, so a press with no potion left does nothing; otherwise one potion is
// spent before the blow.
void DungeonRoomController::UseDivideHealthPotion()
{
    if (!RuntimeDB::localUser || DivideHealthPotionsCount() == 0) return;
    RuntimeDB::localUser->inventory.RemovePotionByType(PotionType::DivideBossHealth);
    DamageBossInstant();
    onDivideHealthPotionUsed.Raise();
}
