#include "economy/OfflineRewardController.h"

#include "core/GameLogger.h"
#include "core/LargeNumber.h"
#include "core/RunCarryOver.h"
#include "core/RuntimeDB.h"
#include "economy/NetworkTimeManager.h"
#include "economy/OfflineClock.h"
#include "economy/OfflineRewardTexts.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/AudioController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <utility>

namespace {
enum class Absence { Away, Unreadable, ClockBehind };

struct Measure {
    Absence absence = Absence::Away;
    double seconds = 0; // held to [0, the maximum]
    double away = 0;    // as it was
};

Measure MeasureAbsence(const std::string& lastGameExit, const OfflineClock::Reading& now, int maxSeconds)
{
    const std::optional<long long> exit = OfflineClock::Seconds(lastGameExit);
    if (!exit) return {Absence::Unreadable, 0, 0};
    const long long away = now.seconds - *exit;
    if (away < 0) return {Absence::ClockBehind, 0, 0};
    return {Absence::Away, static_cast<double>(std::min<long long>(away, std::max(maxSeconds, 0))),
            static_cast<double>(away)};
}

bool TutorialRunning(const UserProgress& progress)
{
    return progress.TutorialProgress.IsRunning();
}

void SetText(const Ref<Text>& text, double amount)
{
    if (text) text->text = LargeNumber::ToString(amount);
}

// What is added to a total held to `cap`: never below 0, never past the cap.
double RoomUnder(double cap, double total)
{
    return std::max(std::max(cap, 0.0) - std::max(total, 0.0), 0.0);
}
} // namespace

void OfflineRewardController::StartOfScene()
{
    if (!RunCarryOver::timeAwayPaid) {
        Init();
        return;
    }
    // The scene was built again: the player never left, so the time since the last credit is not away.
    // A reward not collected yet is still there to collect.
    StartRecordingExitTime();
    RecordExitTime();
    RuntimeDB::SaveUser();
    ShowWaitingReward();
}

void OfflineRewardController::Init()
{
    if (!NetworkTimeManager::Waiting()) {
        GenerateOfflineRewards();
        return;
    }
    StartTask(GenerateOnceTheNetworkAnswers());
}

void OfflineRewardController::FastForward(double seconds)
{
    fastForwardSeconds_ = seconds;
    Init();
}

Task OfflineRewardController::GenerateOnceTheNetworkAnswers()
{
    // Its answer is the clock the player cannot set; it comes, or fails, within its time-out.
    co_await WaitUntil([] { return !NetworkTimeManager::Waiting(); });
    GenerateOfflineRewards();
}

void OfflineRewardController::RecordExitTime()
{
    if (!RuntimeDB::localUser) return;
    std::string& lastGameExit = RuntimeDB::localUser->userProgress.OfflineEarning.lastGameExit;
    const OfflineClock::Reading now = OfflineClock::Now();
    // A clock set back must not move the exit time back: setting it forward again would be paid a
    // second time. That holds for the network clock too: a start without the time host reads the device.
    const std::optional<long long> stored = OfflineClock::Seconds(lastGameExit);
    if (stored && *stored > now.seconds) return;
    lastGameExit = OfflineClock::Text(now.seconds);
}

void OfflineRewardController::StartRecordingExitTime()
{
    // From the first generation of this run on, not before: the time away is not yet paid.
    if (RewardGenerated) return;
    RewardGenerated = true;
    // The record holder raises this before its pause, resume and autosave saves, so the exit time
    // reaches the local store and the cloud in the same save.
    checkpoint_ = RuntimeDB::OnCheckpointSave.Subscribe([] { RecordExitTime(); });
}

bool OfflineRewardController::CanGenerateReward(double& seconds) const
{
    seconds = 0;
    if (!RuntimeDB::localUser) return false;
    const Measure measure = MeasureAbsence(RuntimeDB::localUser->userProgress.OfflineEarning.lastGameExit,
                                           OfflineClock::Now(), maxOfflineSeconds);
    seconds = measure.seconds;
    return measure.absence == Absence::Away && seconds > CanEarnAfterIdle;
}

void OfflineRewardController::GenerateOfflineRewards()
{
    RunCarryOver::timeAwayPaid = true;
    StartRecordingExitTime();
    if (!RuntimeDB::localUser) return;
    UserProgress& progress = RuntimeDB::localUser->userProgress;
    UserOfflineEarning& offline = progress.OfflineEarning;

    Measure measure = MeasureAbsence(offline.lastGameExit, OfflineClock::Now(), maxOfflineSeconds);
    if (const std::optional<double> forward = std::exchange(fastForwardSeconds_, std::nullopt))
        measure = {Absence::Away, std::clamp(*forward, 0.0, static_cast<double>(std::max(maxOfflineSeconds, 0))),
                   std::max(*forward, 0.0)};
    else if (measure.absence == Absence::Unreadable)
        GameLogger::LogWarning("The last exit time \"" + offline.lastGameExit +
                               "\" cannot be read: no offline reward this time, and it is written anew");
    else if (measure.absence == Absence::ClockBehind)
        GameLogger::LogWarning("The clock reads earlier than the last exit " + offline.lastGameExit +
                               ": no offline reward");
    // The time paid for now ends now: written in the same save as the credit, so a crash before the
    // next pause cannot pay it again.
    RecordExitTime();

    const double seconds = measure.seconds;
    if (measure.absence != Absence::Away || seconds <= CanEarnAfterIdle || TutorialRunning(progress)) {
        RuntimeDB::SaveUser();
        // A reward left on the panel when the game was closed is shown again, however short the absence.
        ShowWaitingReward();
        return;
    }
    GameLogger::Log("Generating Offline Rewards");

    const double paid = PaidSeconds(seconds);
    // Held to the caps when added to what waits.
    const double coins = progress.Income.coinsPerSecond * paid;
    const double gems = SecondsToEarnGem > 0 ? paid / SecondsToEarnGem * progress.Income.gemsPerHour : 0;
    // The stored figure carries no potion boost: a boost's time online is not the time away.
    // The dungeon counts the first minutes only: a whole night's damage would beat a late boss at every
    // return, and the bosses, not the coins, pace a player who comes back three times a day.
    double damage =
        std::min(seconds, static_cast<double>(std::max(dungeonSeconds, 0))) * progress.DungeonProgress.damagePerSecond;
    const double health = std::max(progress.DungeonProgress.mobHealth, 0.0);
    if (damage >= health) damage = health;
    if (!(damage > 0)) damage = 0;
    ApplyMobDamage(damage);
    std::ostringstream log;
    log << "User Offline Damage Done: " << damage;
    GameLogger::Log(log.str());

    AddToWaiting(coins, gems, seconds, measure.away);
    // The waiting reward and the exit time share one save: a crash cannot pay the stretch twice.
    RuntimeDB::SaveUser();
    ShowWaitingReward();
}

void OfflineRewardController::AddToWaiting(double coins, double gems, double heldSeconds, double awaySeconds)
{
    if (!RuntimeDB::localUser) return;
    UserOfflineEarning& offline = RuntimeDB::localUser->userProgress.OfflineEarning;
    WaitingOfflineReward& waiting = offline.waitingReward;
    // The record's numbers are repaired when it is read; a wallet must never go down here all the same.
    coins = std::isfinite(coins) ? std::max(coins, 0.0) : 0;
    gems = std::isfinite(gems) ? std::max(gems, 0.0) : 0;
    const double coinsIn = std::min(coins, RoomUnder(offline.maxCoinsAmount, waiting.coins));
    waiting.coins = std::max(waiting.coins, 0.0) + coinsIn;
    waiting.coinsOverCap = std::max(waiting.coinsOverCap, 0.0) + (coins - coinsIn);
    waiting.gems = std::max(waiting.gems, 0.0) + std::min(gems, RoomUnder(offline.maxGemsAmount, waiting.gems));
    const double held = std::max(heldSeconds, 0.0);
    const double full = std::min(held, static_cast<double>(std::max(fullRateSeconds, 0)));
    waiting.fullRateSeconds += full;
    waiting.lateRateSeconds += held - full;
    waiting.unpaidSeconds += std::max(awaySeconds - held, 0.0);
}

double OfflineRewardController::PaidSeconds(double seconds) const
{
    const double full = std::max(fullRateSeconds, 0);
    const double away = std::max(seconds, 0.0);
    return std::min(away, full) + std::max(away - full, 0.0) * std::clamp(lateRate, 0.0, 1.0);
}

void OfflineRewardController::ApplyMobDamage(double damage)
{
    if (RuntimeDB::localUser) RuntimeDB::localUser->userProgress.DungeonProgress.mobHealth -= damage;
}

void OfflineRewardController::GenerateRewardsPanel(double coins, double gems)
{
    AddToWaiting(coins, gems, 0, 0);
    RuntimeDB::SaveUser();
    ShowWaitingReward();
}

void OfflineRewardController::ShowWaitingReward()
{
    if (!RuntimeDB::localUser || TutorialRunning(RuntimeDB::localUser->userProgress)) return;
    const UserOfflineEarning& offline = RuntimeDB::localUser->userProgress.OfflineEarning;
    const WaitingOfflineReward& waiting = offline.waitingReward;
    if (waiting.IsEmpty()) return;
    Open();
    SetText(GetCoinsText, waiting.coins);
    SetText(EarnedCoinsText, waiting.coins);
    SetText(GetGemsText, waiting.gems);
    SetText(MaxEarnedCoinsText, offline.maxCoinsAmount);
    if (EarnedValueSlider) {
        EarnedValueSlider->maxValue = static_cast<float>(offline.maxCoinsAmount);
        EarnedValueSlider->SetValueWithoutNotify(static_cast<float>(waiting.coins));
    }
    if (AwayText) AwayText->text = OfflineRewardTexts::Away(waiting);
    if (HeldBackText) HeldBackText->text = OfflineRewardTexts::HeldBack(waiting, lateRate, maxOfflineSeconds);

    Ref<OfflineRewardController> self(this);
    const auto collect = [self] {
        if (!self) return;
        self->CollectWaiting(1);
        self->Close();
    };
    if (CollectButton) CollectButton->SetOnlyListener(collect);
    // A tap beside the window closes the panel as Collect does: the coins are never put out of sight.
    if (backgroundCloseButton) backgroundCloseButton->SetOnlyListener(collect);
    if (CollectX2Button) {
        CollectX2Button->interactable = waiting.coins > 0 || waiting.gems > 0;
        CollectX2Button->SetOnlyListener([self] {
            if (!self) return;
            auto reward = [self] {
                if (!self) return;
                self->CollectWaiting(3);
                self->Close();
            };
            if (!self->showRewardedAd.Invoke(reward))
                GameLogger::LogWarning("No adverts in this game: the offline reward is paid once");
        });
    }
}

void OfflineRewardController::CollectWaiting(int times)
{
    if (!RuntimeDB::localUser) return;
    WaitingOfflineReward& waiting = RuntimeDB::localUser->userProgress.OfflineEarning.waitingReward;
    if (waiting.IsEmpty()) return;
    const WaitingOfflineReward paid = std::exchange(waiting, WaitingOfflineReward{});
    // Cleared before the save that carries the coins: the reward is in the wallet or waiting, never both.
    Collect(paid.coins * times, paid.gems * times);
}

void OfflineRewardController::Collect(double coins, double gems)
{
    AudioController::PlayOneShotByTypeUI(SoundType::collect, kCollectVolume, HapticType::Success);
    if (RuntimeDB::localUser) {
        Currency& wallet = RuntimeDB::localUser->currency;
        wallet.Coins.SetValue(wallet.Coins.Value() + coins);
        wallet.Gems.SetValue(wallet.Gems.Value() + gems);
        if (coins > 0) RuntimeDB::localUser->userProgress.Tasks.CollectGold(coins, TaskSave::WithNextSave);
    }
    RuntimeDB::SaveUser();
}

void OfflineRewardController::ShowUpgradeChestButton()
{
    if (UpgradeChestButton) UpgradeChestButton->SetActive(true);
}
