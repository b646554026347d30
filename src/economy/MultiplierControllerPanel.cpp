/*
 * Runs one potion kind for a panel, either as an effect that acts at once or as a timed factor.
 * Start picks the two actions from boostType and then resumes a boost carried over from an earlier
 * scene. ActivateBoost sets or extends endTime, and a single Countdown task follows it, refreshes
 * the read-out and switches the factor off at the end. The end time is also kept in RunCarryOver
 * for the next scene.
 */
#include "economy/MultiplierControllerPanel.h"

#include "core/GameLogger.h"
#include "core/RunCarryOver.h"
#include "core/RuntimeDB.h"
#include "economy/InstantPotionEffects.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace {
// Member pointers let one code path serve each timed kind: they name the methods and the duration
// field, and are applied to the current user's buffs at each call.
struct TimedKind {
    PotionType type;
    void (UserBuffs::*activate)();
    void (UserBuffs::*stop)();
    float UserBuffs::*duration;
};

// This table decides what counts as timed: IsTimed is true just for the kinds that have a row
// here.
constexpr TimedKind kTimed[] = {
    {PotionType::EarningDouble, &UserBuffs::ActivateEarningMultiplierBuff, &UserBuffs::StopEarningMultiplierBuff,
     &UserBuffs::earningMultiplierDuration},
    {PotionType::EarningSpeed, &UserBuffs::ActivateEarningSpeedMultiplierBuff,
     &UserBuffs::StopEarningSpeedMultiplierBuff, &UserBuffs::earningSpeedMultiplierDuration},
    {PotionType::DamageDouble, &UserBuffs::ActivateDamageMultiplierBuff, &UserBuffs::StopDamageMultiplierBuff,
     &UserBuffs::damageMultiplierDuration},
    {PotionType::DamageSpeed, &UserBuffs::ActivateDamageSpeedMultiplierBuff, &UserBuffs::StopDamageSpeedMultiplierBuff,
     &UserBuffs::damageSpeedMultiplierDuration},
    {PotionType::MiningDouble, &UserBuffs::ActivateMiningMultiplierBuff, &UserBuffs::StopMiningMultiplierBuff,
     &UserBuffs::miningMultiplierDuration},
    {PotionType::MiningSpeed, &UserBuffs::ActivateMiningSpeedMultiplierBuff, &UserBuffs::StopMiningSpeedMultiplierBuff,
     &UserBuffs::miningSpeedMultiplierDuration},
};

// The result points into a static table, so the actions may keep it for as long as they live.
const TimedKind* Timed(PotionType type)
{
    for (const TimedKind& kind : kTimed)
        if (kind.type == type) return &kind;
    return nullptr;
}

} // namespace

bool MultiplierControllerPanel::IsTimed(PotionType type)
{
    return Timed(type) != nullptr;
}

namespace {
UserBuffs* Buffs()
{
    return RuntimeDB::localUser ? &RuntimeDB::localUser->userProgress.UserBuffs : nullptr;
}

std::string WithValue(const char* format, double value)
{
    std::string text = format;
    // The format must contain {0}, since replace throws when the search finds nothing.
    text.replace(text.find("{0}"), 3, std::to_string(static_cast<long long>(std::lround(value))));
    return text;
}
} // namespace

void MultiplierControllerPanel::Start()
{
    // The actions must be chosen first, because resuming a boost calls them. The save comes last
    // and stores the factor as the resume left it.
    ChooseActions();
    if (runningView) runningView->SetActive(false);
    ResumeCarriedBoost();
    ShowRemaining();
    RuntimeDB::SaveUser();
}

void MultiplierControllerPanel::ResumeCarriedBoost()
{
    if (!Timed(boostType) || !actionStop) return;
    const auto carried = RunCarryOver::boostEnds.find(boostType);
    if (carried == RunCarryOver::boostEnds.end() || carried->second <= Time::time()) {
        // A factor with no timer of this run behind it would never end.
        RunCarryOver::boostEnds.erase(boostType);
        actionStop();
        return;
    }
    // The scene was built again while the boost ran: it goes on to the same end.
    endTime = carried->second;
    if (!actionStart()) return;
    if (runningView) runningView->SetActive(true);
    stopBoostAction = StartTask(Countdown());
}

void MultiplierControllerPanel::ChooseActions()
{
    actionStart = nullptr;
    actionStop = nullptr;
    if (const TimedKind* kind = Timed(boostType)) {
        // The buffs are looked up at each call and not captured, so the action works on whichever
        // user is loaded then.
        actionStart = [kind] {
            UserBuffs* buffs = Buffs();
            if (!buffs) return false;
            (buffs->*kind->activate)();
            return true;
        };
        actionStop = [kind] {
            if (UserBuffs* buffs = Buffs()) (buffs->*kind->stop)();
        };
    } else if (boostType == PotionType::DivideBossHealth) {
        actionStart = &InstantPotionEffects::DivideBossHealth;
    } else if (boostType == PotionType::FastTimeForward) {
        actionStart = &InstantPotionEffects::FastForwardTime;
    } else {
        EngineLog::Warning(kNoSuchBuff);
    }
}

float MultiplierControllerPanel::savedTurboBoost() const
{
    if (!IsRunning()) return 0;
    return static_cast<float>(std::max(0.0, endTime - Time::time()));
}

bool MultiplierControllerPanel::ActivateBoost(PotionType)
{
    if (!actionStart) return false;
    const TimedKind* kind = Timed(boostType);
    // Instant kinds have no actionStop and finish here, with no end time or countdown.
    if (!kind || !actionStop) return actionStart();
    UserBuffs* buffs = Buffs();
    if (!buffs) return false;

    const bool running = IsRunning();
    if (running) GameLogger::Log(WithValue(kActiveBoost, savedTurboBoost()));
    // The duration is read now, at each use.
    const double duration = buffs->*kind->duration;
    // A fresh boost counts from now, a running one from its present end. With a duration of 60, a
    // use at time 100 ends at 160, and another at 130 moves the end to 220.
    endTime = (running ? endTime : Time::time()) + duration;
    RunCarryOver::boostEnds[boostType] = endTime;
    GameLogger::Log(WithValue(kStartingBoost, endTime - Time::time()));
    actionStart();
    // A running Countdown reads endTime again after each wait, so it picks up the extension
    // itself; a second task would double the work.
    if (!running) {
        if (runningView) runningView->SetActive(true);
        stopBoostAction = StartTask(Countdown());
    }
    ShowRemaining();
    return true;
}

Task MultiplierControllerPanel::Countdown()
{
    for (;;) {
        const double left = endTime - Time::time();
        if (left <= 0) break;
        ShowRemaining();
        // Until the whole number shown changes (or the end).
        const double shown = std::ceil(left);
        // With 4.3 seconds left the read-out shows 5 and the wait is 0.3; with exactly 4 left it
        // shows 4 and the wait is 1.
        co_await WaitSeconds(left - (shown - 1));
    }
    if (actionStop) actionStop();
    RunCarryOver::boostEnds.erase(boostType);
    // The handle is cleared before the last ShowRemaining because IsRunning reads it; otherwise
    // the read-out would stop at 1 and not 0.
    stopBoostAction = {};
    ShowRemaining();
    if (runningView) runningView->SetActive(false);
}

void MultiplierControllerPanel::ShowRemaining()
{
    if (!remainTimeText) return;
    // Whole seconds, counted up: the first change comes a full second after the use, and a running boost
    // never reads 0.
    long long shown = 0;
    // The small subtraction absorbs rounding, so 60.0000001 seconds left reads 60 and not 61.
    if (IsRunning()) shown = std::max(1LL, static_cast<long long>(std::ceil(endTime - Time::time() - 1e-6)));
    remainTimeText->text = std::to_string(shown);
}
