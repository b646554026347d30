/*
 * Drives the attacks of one fighting cell. Init remembers the record's index and, after a random
 * delay, passes the cell's mob to SetStatus; later mob changes arrive there through OnMobChange.
 * SetStatus prepares the mob and SetMobToCell looks up its kind, picks the nearest point by the
 * boss and starts the Attack task, which strikes through DungeonRoomController until stopped. An
 * earlier attack is stopped before a new one starts, so a cell runs one at a time.
 */
#include "rooms/dungeon/FightingCellController.h"

#include "board/CellController.h"
#include "board/MobController.h"
#include "board/MobsDatabase.h"
#include "core/LargeNumber.h"
#include "core/RuntimeDB.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "rooms/dungeon/DungeonRoomController.h"
#include "ui/AudioController.h"
#include "ui/MainCameraController.h"

#include <algorithm>
#include <limits>

namespace {
void StepToward(GameObject* mob, const GameObject* target)
{
    if (!mob || !target) return;
    // At 0.02 seconds a frame the mob covers a tenth of the way left, so it slows as it nears. A
    // long frame of 0.3 seconds would give 1.5 and carry it past the target without the cap.
    const float share = std::min(1.f, Time::deltaTime() * FightingCellController::kStepRate);
    const Vec3 from = mob->transform.position();
    Vec3 to = target->transform.position();
    // Keeps the mob's own depth, so stepping moves it only in x and y.
    to.z = from.z;
    mob->transform.SetPosition(Vec3::Lerp(from, to, share));
}
} // namespace

void FightingCellController::Awake()
{
    if (!_cellController) _cellController = GetComponent<CellController>();
    if (!mobContainer && _cellController) mobContainer = _cellController->Container;
}

void FightingCellController::OnEnable()
{
    if (_cellController)
        mobChange_ = _cellController->OnMobChange.Subscribe([this](MobController* mob) { SetStatus(mob); });
}

void FightingCellController::OnDisable()
{
    mobChange_.Unsubscribe();
}

// The pointer leads into the user's list, so use it at once and don't hold it across a wait.
FightCell* FightingCellController::cell() const
{
    if (recordIndex_ < 0 || !RuntimeDB::localUser) return nullptr;
    // Looked up each time: buying a cell appends to the list, which may move every record.
    for (FightCell& record : RuntimeDB::localUser->userProgress.FightCells)
        if (record.index == recordIndex_) return &record;
    return nullptr;
}

void FightingCellController::Init(int recordIndex)
{
    recordIndex_ = recordIndex;
    StartTask(DelayedStart(Random::Range(0.f, kMaxStartDelay)));
}

Task FightingCellController::DelayedStart(float seconds)
{
    auto wait = WaitSeconds(seconds);
    co_await wait;
    // The mob is read after the wait, so one that came or left meanwhile is handled as it stands
    // now.
    SetStatus(_cellController ? _cellController->Mob() : nullptr);
}

// Before Init there is no record, so a mob change then starts no attack. A mob whose record is
// still empty also leaves the cell's current state alone.
void FightingCellController::SetStatus(MobController* mob)
{
    const FightCell* record = cell();
    if (!mob) {
        Disable();
    } else if (record && !record->Mob.IsEmpty()) {
        mobAnimator = mob->animator;
        mob->SetWeapon(MobController::MobWeaponType::sword, record->index);
        mobObject = &mob->gameObject();
        if (mobAnimator) {
            mobAnimator->SetBool(kFightingFlag, true);
            mobAnimator->SetTrigger(kAttackTrigger);
        }
        SetMobToCell(mob);
    }
    // Outside the branches, so that an emptied cell also brings the room's figure up to date.
    if (DungeonRoomController::Instance) DungeonRoomController::Instance->CalculateDamagePerSecond();
}

void FightingCellController::SetMobToCell(MobController* /*mob*/)
{
    const FightCell* record = cell();
    kind_ = record ? MobsDatabase::GetMob(record->Mob) : nullptr;
    // Attack reads kind_ without a null check, so the running task has to end before an unknown
    // kind can return below.
    StopAttack();
    if (!kind_) {
        Disable();
        return;
    }
    if (DamagePerSecondText) DamagePerSecondText->text = LargeNumber::ToString(kind_->mobDamage);
    _waitTime = static_cast<float>(kind_->mobAttackDelay);
    nearestFightPos.reset();
    if (DungeonRoomController::Instance && mobContainer) {
        // Measured from the container, not from the mob, which may be away from its place in
        // mid-step. With equal distances the earlier point wins.
        const Vec3 here = mobContainer->transform.position();
        float best = std::numeric_limits<float>::infinity();
        for (const auto& point : DungeonRoomController::Instance->fightPositions) {
            if (!point) continue;
            const float distance = (point->transform.position() - here).Length();
            if (distance < best) {
                best = distance;
                nearestFightPos = point;
            }
        }
    }
    // The figures face the player, so there is nothing to turn toward the boss.
    AttackCO = StartTask(Attack());
    // The room's figure is brought up to date first, or its text would show the one before this mob.
    if (DungeonRoomController::Instance) DungeonRoomController::Instance->CalculateDamagePerSecond();
    DungeonRoomController::updateDungeonUI.Raise();
    RuntimeDB::SaveUser();
}

void FightingCellController::Disable()
{
    StopAttack();
    // The idle text is a single char, hence the assign with a count of one.
    if (DamagePerSecondText) DamagePerSecondText->text.assign(1, kIdleText);
}

void FightingCellController::StopAttack()
{
    if (AttackCO) StopTask(AttackCO);
}

Task FightingCellController::Attack()
{
    PhaseClock clock;
    for (;;) {
        // Read anew each cycle, so a boost or upgrade that changes during a cycle counts from the
        // next one.
        const UserProgress& progress = RuntimeDB::localUser->userProgress;
        // A multiplier of 0 or less counts as 1, which keeps the division below valid.
        const float speed = progress.UserBuffs.damageSpeedMultiplier > 0 ? progress.UserBuffs.damageSpeedMultiplier : 1;
        const double multiplier = progress.UserBuffs.damageMultiplier;
        const double upgrade = progress.Upgrades.GetUpgradeMultiplierByType(
            UpgradeType::IncreaseMaxFightingCellsDPS, kind_->MobType, PotionType::None, UpgradeRoomType::Fighting);
        // Every phase of the cycle is shortened by the attack-speed boost, so hits come that much more
        // often: with the room on screen one hit every mobAttackDelay / speed seconds.
        const double half = _waitTime * 0.5 / speed;
        // With a delay of 3 seconds and speed 1, half is 1.5 and stepTime 0.5: wait 1.5, step 0.5,
        // recover 0.5 and return 0.5 make 3. Off screen the step forward is skipped, which leaves
        // 2.5.
        const double stepTime = half / 3;

        auto wait = clock.Wait(half);
        co_await wait;
        if (MainCameraController::ActiveRoom == RoomType::Dungeon) {
            AudioController::PlayOneShotByTypeUI(SoundType::move, kMoveVolume, HapticType::Selection);
            clock.Advance(stepTime);
            while (!clock.Reached()) {
                StepToward(mobObject.get(), nearestFightPos.get());
                auto frame = NextFrame();
                co_await frame;
            }
        }

        const double damage = kind_->mobDamage * (multiplier * upgrade);
        // Only the animation depends on the room being shown; the hit below lands either way.
        if ((MainCameraController::ActiveRoom == RoomType::Dungeon) && mobAnimator)
            mobAnimator->SetTrigger(kAttackTrigger);
        if (DungeonRoomController::Instance) DungeonRoomController::Instance->DamageBossByHit(damage);

        auto recover = clock.Wait(stepTime);
        co_await recover;
        // Runs off screen too, so a mob that stepped forward before the player left the room still
        // goes back to its container.
        clock.Advance(stepTime);
        while (!clock.Reached()) {
            StepToward(mobObject.get(), mobContainer.get());
            auto frame = NextFrame();
            co_await frame;
        }
    }
}
