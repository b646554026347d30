/*
 * Drives a linear sequence of step panels from game events. The constructor subscribes to board,
 * dungeon and pop-up events and forwards them to static slots, which react only once armed. A
 * slot's handler goes through HandleStep, which asks the current panel to finish; the panel calls
 * back into NextStepTutorial, where grants are made, the step number moves and the next panel
 * appears. Awake must register the instance before OnEnable arms the board slots and Start chooses
 * between starting, resuming and removal. RunCarryOver holds the step across scene rebuilds, while
 * the user record holds the completion.
 */
#include "tutorial/TutorialManager.h"

#include "board/BoardEvents.h"
#include "board/GameManager.h"
#include "board/TransitionStrip.h"
#include "board/TutorialGate.h"
#include "core/GameLogger.h"
#include "core/RunCarryOver.h"
#include "core/RuntimeDB.h"
#include "goals/AchievementsListener.h"
#include "goals/NewCellPopup.h"
#include "platform/GameObject.h"
#include "platform/SceneSingleton.h"
#include "platform/ui/Button.h"
#include "rooms/dungeon/DungeonRoomController.h"
#include "services/AdsController.h"
#include "tutorial/TutorialObject.h"
#include "ui/NewPopupCanvas.h"

#include <algorithm>
#include <string>

namespace {
User* Record()
{
    return RuntimeDB::localUser.get();
}

TransitionStrip* Strip()
{
    return GameManager::Instance ? GameManager::Instance->TransitionStrip.get() : nullptr;
}

// Limits and levels the tutorial hands out are floors: a record that already has more keeps it.
void RaiseTo(int& value, int floor)
{
    value = std::max(value, floor);
}

void RaiseUpgradeLevel(UserUpgrades& upgrades, UpgradeType type)
{
    // Only the first entry of the type is touched, and a type absent from the list stays absent.
    // Level 0 becomes 1; level 3 stays 3.
    for (Upgrade& upgrade : upgrades.Upgrades)
        if (upgrade.UpgradeType == type) {
            RaiseTo(upgrade.level, 1);
            return;
        }
}
} // namespace

// Every manager subscribes as soon as it is constructed, even one that Awake will reject as a
// duplicate. The comparison with Instance in each handler keeps such a copy, or a retired manager,
// from advancing the live tutorial a second time.
TutorialManager::TutorialManager()
{
    TutorialGate::running = &TutorialManager::Running;
    Hear(BoardEvents::merged, OnMobMerge);
    Hear(DungeonRoomController::onBossBeaten, OnKillMob);
    Hear(DungeonRoomController::onDivideHealthPotionUsed, OnPotionUsed);
    heard_.push_back(BoardEvents::spawnPressed.Subscribe([this] {
        if (Instance.get() == this) NextStepTutorial();
    }));
    heard_.push_back(BoardEvents::dropped.Subscribe([this](CellController::Type cell) {
        if (Instance.get() != this) return;
        switch (cell) {
        case CellController::Type::Spawner: Notify(OnMobToSpawner); break;
        case CellController::Type::Transition: Notify(OnMobToTransition); break;
        case CellController::Type::Fighting: Notify(OnMobToFighting); break;
        default: break;
        }
    }));
    heard_.push_back(DungeonRoomController::onTapDamage.Subscribe([this](double bossHealth) {
        if (Instance.get() != this) return;
        // One tap can fire both slots. If it leaves the boss at 80 while both are armed, the
        // potion handler advances one step and the damage handler another; at 150 only the damage
        // slot is notified.
        if (bossHealth <= kFreePotionHealth) Notify(OnGiveFreePotion);
        Notify(OnDamageMob);
    }));
    heard_.push_back(NewPopupCanvas::onOkPressed.Subscribe([this] {
        if (Instance.get() != this) return;
        Notify(OnSkipFirstStep);
        Notify(OnSkipLastStep);
    }));
}

void TutorialManager::Hear(Event<>& source, Event<>& slot)
{
    heard_.push_back(source.Subscribe([this, &slot] {
        if (Instance.get() == this) Notify(slot);
    }));
}

void TutorialManager::Notify(Event<>& slot)
{
    if (Instance && slot.HasListeners()) slot.Raise();
}

bool TutorialManager::Running()
{
    const User* user = Record();
    return Instance && !Instance->ended_ && user && user->userProgress.TutorialProgress.IsRunning();
}

void TutorialManager::ClearSlots()
{
    // The slots are static, so their handlers would otherwise remain after the manager that armed
    // them has retired.
    for (Event<>* slot : {&OnMobMerge, &OnMobToSpawner, &OnMobToTransition, &OnMobToFighting, &OnDamageMob, &OnKillMob,
                          &OnGiveFreePotion, &OnPotionUsed, &OnSkipFirstStep, &OnSkipLastStep})
        slot->Clear();
}

void TutorialManager::Awake()
{
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Object)) return;
}

void TutorialManager::OnEnable()
{
    if (Instance.get() != this || ended_) return; // a duplicate on its way out arms nothing
    Arm(OnMobMerge, &TutorialManager::MobMerge, true);
    Arm(OnMobToSpawner, &TutorialManager::MobToSpawner, true);
    Arm(OnMobToTransition, &TutorialManager::MobToTransition, true);
    Arm(OnMobToFighting, &TutorialManager::MobToFighting, true);
}

void TutorialManager::Start()
{
    if (Instance.get() == this) Init();
}

void TutorialManager::OnDisable()
{
    // Disabling is final for this object: Retire gives up Instance, so a later OnEnable arms
    // nothing.
    Retire();
}

void TutorialManager::OnDestroy()
{
    Retire();
}

void TutorialManager::Retire()
{
    // A duplicate that removes itself must not silence the live tutorial.
    if (Instance.get() != this) return;
    ClearSlots();
    Instance.reset();
    boardCover_.Set(false);
}

void TutorialManager::CoverBoard(bool covering)
{
    boardCover_.Set(covering && Instance.get() == this && !ended_);
}

void TutorialManager::Arm(Event<>& slot, void (TutorialManager::*handler)(), bool replace)
{
    if (replace) slot.Clear();
    Ref<TutorialManager> self(this);
    slot.AddListener([self, handler] {
        if (self) (self.get()->*handler)();
    });
}

void TutorialManager::Init()
{
    if (tutorialObjects.empty()) {
        DestroySelf();
        return;
    }
    const User* user = Record();
    if (!user || user->userProgress.TutorialProgress.IsRunning()) {
        StartTutorial();
    } else {
        RunCarryOver::tutorialStep = -1;
        DestroySelf();
    }
}

void TutorialManager::StartTutorial()
{
    // NextStepTutorial stores the step after its increment, so a step past the first arrives here
    // as a positive number; 0 and -1 mean a fresh start.
    if (RunCarryOver::tutorialStep > 0) {
        ResumeAt(RunCarryOver::tutorialStep);
        return;
    }
    if (User* user = Record()) {
        DungeonProgress& dungeon = user->userProgress.DungeonProgress;
        // Health is set to 100 before 100 damage is dealt, so the blow equals the boss's health
        // whatever earlier play left, such as 40. OnKillMob is not armed yet, so this defeat does
        // not advance a step.
        if (dungeon.Mob._id == kFirstBossId && DungeonRoomController::Instance) {
            // The dungeon's own defeat makes the first kind the spawn kind and opens its pop-up.
            dungeon.mobHealth = kFirstBossHealth;
            DungeonRoomController::Instance->DamageBossInstant(kFirstBossHealth);
        }
    }
    Arm(OnSkipFirstStep, &TutorialManager::SkipFirstStep, false);
    for (const auto& panel : tutorialObjects)
        if (panel) panel->gameObject().SetActive(false);
    ShowPanel(stepNumber);
    if (TransitionStrip* strip = Strip()) strip->ForceHide();
}

void TutorialManager::ResumeAt(int step)
{
    // The scene was built again in the middle of the tutorial: the steps behind have granted what they
    // give, so it goes on from the step it was on, with the slots and the strip as that step left them.
    stepNumber = std::min(step, static_cast<int>(tutorialObjects.size()) - 1);
    // Each range lists the steps on which a slot would still be waiting, beside the board slots
    // armed in OnEnable. Resuming at 8 arms damage, kill and free potion and shows the strip; at
    // 11 it arms kill and potion-used with the strip hidden; at 13 only the last skip. With 14
    // panels, a stored 20 is clamped to 13.
    const auto between = [this](int first, int last) { return stepNumber >= first && stepNumber <= last; };
    if (between(kFirstDungeonStep, kFirstDungeonStep + 1)) Arm(OnDamageMob, &TutorialManager::DamageMob, true);
    if (between(kFirstDungeonStep, kFirstDungeonStep + 4)) Arm(OnKillMob, &TutorialManager::KillMob, true);
    if (between(kFirstDungeonStep, kFirstDungeonStep + 2))
        Arm(OnGiveFreePotion, &TutorialManager::GiveFreePotion, true);
    if (between(kFirstDungeonStep + 3, kFirstDungeonStep + 3)) Arm(OnPotionUsed, &TutorialManager::PotionUsed, true);
    if (between(kFirstDungeonStep + 5, kFirstDungeonStep + 5))
        Arm(OnSkipLastStep, &TutorialManager::SkipLastStep, false);
    for (const auto& panel : tutorialObjects)
        if (panel) panel->gameObject().SetActive(false);
    // The room the steps behind moved to.
    for (int behind = stepNumber - 1; behind >= 0; --behind) {
        // The search runs backwards and stops at the nearest panel with a target button, so a
        // single click restores the last place instead of replaying every move.
        TutorialObject* panel = tutorialObjects[static_cast<size_t>(behind)].get();
        if (panel && panel->targetButton) {
            panel->targetButton->Click();
            break;
        }
    }
    ShowPanel(stepNumber);
    if (between(kStripFirstStep, kFirstDungeonStep))
        ShowTransition();
    else
        HideTransition();
}

TutorialObject* TutorialManager::CurrentPanel() const
{
    if (stepNumber < 0 || stepNumber >= static_cast<int>(tutorialObjects.size())) return nullptr;
    return tutorialObjects[static_cast<size_t>(stepNumber)].get();
}

void TutorialManager::ShowPanel(int step)
{
    if (step < 0 || step >= static_cast<int>(tutorialObjects.size())) return;
    if (TutorialObject* panel = tutorialObjects[static_cast<size_t>(step)].get()) panel->gameObject().SetActive(true);
}

void TutorialManager::NextStepTutorial()
{
    if (ended_) return;
    if (TutorialObject* panel = CurrentPanel()) panel->gameObject().SetActive(false);
    GameLogger::LogWarning("Tutorial step " + std::to_string(stepNumber));

    GameManager* manager = GameManager::Instance.get();
    // These checks look at the step being left, so they must stay ahead of the increment; below
    // it, leaving step 0 would hand out the grants of step 1.
    if (stepNumber == 1) {
        AddExp();
        if (manager) manager->BuyNewCell(UpgradeType::BuyNewMobCell);
    }
    if (stepNumber == 2 && manager) manager->BuyNewCell(UpgradeType::BuyNewMobCell);
    if (stepNumber == 3) GrantStepCells();

    if (stepNumber >= static_cast<int>(tutorialObjects.size()) - 1) {
        EndTutorial();
        return;
    }
    ++stepNumber;
    RunCarryOver::tutorialStep = stepNumber;
    ShowPanel(stepNumber);
    RuntimeDB::SaveUser();
}

void TutorialManager::GrantStepCells() const
{
    if (GameManager* manager = GameManager::Instance.get()) {
        manager->BuyNewCell(UpgradeType::BuyNewSpawnerCell);
        manager->BuyNewCell(UpgradeType::BuyNewFightingCell);
    }
    User* user = Record();
    if (!user) return;
    UserProgress& progress = user->userProgress;
    // These floors apply even when no board manager exists. A mob-cell limit of 0 becomes 2, while
    // a limit of 5 stays 5.
    RaiseTo(progress.CanUnlockedFightingCells, 1);
    RaiseTo(progress.CanUnlockedSpawnerCells, 2);
    RaiseTo(progress.CanUnlockedMobsCells, 2);
    RaiseUpgradeLevel(progress.Upgrades, UpgradeType::BuyNewMobCell);
    RaiseUpgradeLevel(progress.Upgrades, UpgradeType::BuyNewSpawnerCell);
}

void TutorialManager::EndTutorial()
{
    if (ended_) return;
    // Set before the event, the save and the other calls below, so anything they trigger that
    // comes back to NextStepTutorial, EndTutorial or Running finds the tutorial finished.
    ended_ = true;
    RunCarryOver::tutorialStep = -1;
    logEvent.Invoke(kCompleteEvent);
    if (User* user = Record()) {
        UserProgress& progress = user->userProgress;
        progress.OfflineEarning.maxCoinsAmount = kOfflineCoinsCap;
        progress.OfflineEarning.maxGemsAmount = kOfflineGemsCap;
        // Completion goes into the record before SaveUser; otherwise Init would find the saved
        // tutorial still running at the next launch and start it over.
        progress.TutorialProgress.SetComplete();
    }
    RuntimeDB::SaveUser();
    if (AdsController::Instance) AdsController::Instance->Initialize();
    if (TransitionStrip* strip = Strip()) strip->ForceShow();
    ShowEndAchievement();
    // Silent from now on, also for the rest of this frame: the object itself goes at its end.
    Retire();
    DestroySelf();
}

void TutorialManager::ShowEndAchievement() const
{
    // Saved at once: the tutorial never runs again to unlock it a second time.
    if (Record()) AchievementsListener::UnlockTutorialPassed();
}

bool TutorialManager::HandleStep(Event<>& slot)
{
    // Emptied first, so the same action heard again while the step changes cannot advance the
    // tutorial twice.
    slot.Clear();
    Ref<TutorialManager> self(this);
    // GoNextStep itself reaches NextStepTutorial, hence the either-or: calling both would skip a
    // step.
    if (TutorialObject* panel = CurrentPanel())
        panel->GoNextStep();
    else
        NextStepTutorial();
    // The panel's target button may run scene code that removes this object, so no member is read
    // until the weak reference is checked.
    if (!self) return false;
    const bool running = !ended_;
    // The board stays covered until the next panel starts with its own setting; an ended tutorial
    // covers nothing.
    CoverBoard(running);
    RuntimeDB::SaveUser();
    return running;
}

void TutorialManager::MobMerge()
{
    AddExp();
    HandleStep(OnMobMerge);
}

void TutorialManager::MobToSpawner()
{
    if (HandleStep(OnMobToSpawner)) ShowTransition();
}

void TutorialManager::MobToTransition()
{
    if (!HandleStep(OnMobToTransition)) return;
    // Armed only after the mob reaches the strip, so earlier dungeon taps and kills leave the
    // steps alone.
    Arm(OnDamageMob, &TutorialManager::DamageMob, true);
    Arm(OnKillMob, &TutorialManager::KillMob, true);
    Arm(OnGiveFreePotion, &TutorialManager::GiveFreePotion, true);
}

void TutorialManager::MobToFighting()
{
    // Hiding depends on the result because EndTutorial shows the strip; an unconditional hide
    // would undo that.
    if (HandleStep(OnMobToFighting)) HideTransition();
}

void TutorialManager::DamageMob()
{
    HandleStep(OnDamageMob);
}

void TutorialManager::KillMob()
{
    HandleStep(OnKillMob);
}

void TutorialManager::SkipFirstStep()
{
    HandleStep(OnSkipFirstStep);
}

void TutorialManager::SkipLastStep()
{
    HandleStep(OnSkipLastStep);
}

void TutorialManager::GiveFreePotion()
{
    const bool running = HandleStep(OnGiveFreePotion);
    // The potion needs only the record, so it is granted even if the step ended the tutorial;
    // arming the next slot needs a live one.
    if (User* user = Record()) user->inventory.AddPotion(PotionType::DivideBossHealth);
    if (running) Arm(OnPotionUsed, &TutorialManager::PotionUsed, true);
}

void TutorialManager::PotionUsed()
{
    if (HandleStep(OnPotionUsed)) Arm(OnSkipLastStep, &TutorialManager::SkipLastStep, false);
}

void TutorialManager::AddExp()
{
    User* user = Record();
    if (!user) return;
    user->userProgress.Level.AddExp(kExperienceGrant);
    user->userProgress.Tasks.CollectExp(kExperienceGrant, TaskSave::WithNextSave);
    // Raised on every grant, whether or not a level was gained, and after the task counter has
    // been updated.
    if (GameManager::OnUserLevelChange.HasListeners()) GameManager::OnUserLevelChange.Raise();
    RuntimeDB::SaveUser();
}

void TutorialManager::ShowTransition()
{
    if (TransitionStrip* strip = Strip()) strip->ForceShow();
}

void TutorialManager::HideTransition()
{
    if (TransitionStrip* strip = Strip()) strip->ForceHide();
}

void TutorialManager::FirstStepSkip()
{
    if (skipButton) skipButton->Click();
}

void TutorialManager::DestroySelf()
{
    GameObject::Destroy(&gameObject());
}
