#pragma once
#include "board/MobController.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Task.h"

class Animator;
class CellController;
class GameObject;
class MobSO;
class Text;
struct FightCell;

// Beside the CellController of every fighting cell: while a mob stands on the cell it strikes the boss
// in an endless cycle (wait, step forward, hit, wait, step back); the cell's text shows one hit.
class FightingCellController : public Component {
public:
    static constexpr const char* kAttackTrigger = MobController::kAttackTrigger;
    static constexpr const char* kFightingFlag = MobController::kFightingFlag;
    static constexpr float kMoveVolume = 0.6f;
    static constexpr float kMaxStartDelay = 2;
    // The cell's text while no mob fights on it.
    static constexpr char kIdleText = '-';
    // Share of the remaining way a stepping mob covers per second of frame time (capped at all of it).
    static constexpr float kStepRate = 5;

    Ref<CellController> _cellController;
    Ref<Text> DamagePerSecondText;
    // Where the cell's mob stands; the cell's own container when not set.
    Ref<GameObject> mobContainer;
    float _waitTime = 0;
    TaskHandle AttackCO;
    Ref<Animator> mobAnimator;
    Ref<GameObject> mobObject;
    Ref<GameObject> nearestFightPos;

    // The cell's record (the FightCell with the cell's index), or null before Init.
    FightCell* cell() const;
    bool IsAttacking() const { return IsTaskRunning(AttackCO); }

    void SetStatus(MobController* mob);
    void SetMobToCell(MobController* mob);
    void Disable();
    // Keeps the record's index and starts the cell after a random wait of up to two seconds.
    void Init(int recordIndex);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task DelayedStart(float seconds);
    Task Attack();
    void StopAttack();

    int recordIndex_ = -1;
    const MobSO* kind_ = nullptr;
    Subscription mobChange_;
};
