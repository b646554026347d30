#include "economy/OfflineRewardController.h"

#include "core/GameLogger.h"
#include "core/LargeNumber.h"
#include "core/RunCarryOver.h"
#include "core/RuntimeDB.h"
#include "economy/NetworkTimeManager.h"
#include "economy/OfflineClock.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/AudioController.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <utility>

namespace {
enum class Absence { Away, Unreadable, ClockBehind };

struct Measure {
    Absence absence = Absence::Away;
    double seconds = 0; // held to [0, the maximum]
};

Measure MeasureAbsence(const std::string& lastGameExit, const OfflineClock::Reading& now, int maxSeconds)
{
    const std::optional<long long> exit = OfflineClock::Seconds(lastGameExit);
    if (!exit) return {Absence::Unreadable, 0};
    const long long away = now.seconds - *exit;
    if (away < 0) return {Absence::ClockBehind, 0};
    return {Absence::Away, static_cast<double>(std::min<long long>(away, std::max(maxSeconds, 0)))};
}

bool TutorialRunning(const UserProgress& progress)
{
    return progress.TutorialProgress.IsRunning();
}

void SetText(const Ref<Text>& text, double amount)
{
    if (text) text->text = LargeNumber::ToString(amount);
}
} // namespace

void OfflineRewardController::StartOfScene()
{
    if (!RunCarryOver::timeAwayPaid) {
        Init();
        return;
    }
    // The scene was built again: the player never left, so the time since the last credit is not away.
    StartRecordingExitTime();
    RecordExitTime();
    RuntimeDB::SaveUser();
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
        measure = {Absence::Away, std::clamp(*forward, 0.0, static_cast<double>(std::max(maxOfflineSeconds, 0)))};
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
        return;
    }
    GameLogger::Log("Generating Offline Rewards");

    const double paid = PaidSeconds(seconds);
    double coins = progress.Income.coinsPerSecond * paid;
    if (coins >= offline.maxCoinsAmount) coins = offline.maxCoinsAmount;
    double gems = SecondsToEarnGem > 0 ? paid / SecondsToEarnGem * progress.Income.gemsPerHour : 0;
    if (gems >= offline.maxGemsAmount) gems = offline.maxGemsAmount;
    // The record's numbers are repaired when it is read; a wallet must never go down here all the same.
    coins = std::max(coins, 0.0);
    gems = std::max(gems, 0.0);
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

    GenerateRewardsPanel(coins, gems);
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
    Open();
    SetText(GetCoinsText, coins);
    SetText(EarnedCoinsText, coins);
    SetText(GetGemsText, gems);
    const double cap = RuntimeDB::localUser ? RuntimeDB::localUser->userProgress.OfflineEarning.maxCoinsAmount : 0;
    SetText(MaxEarnedCoinsText, cap);
    if (EarnedValueSlider) {
        EarnedValueSlider->maxValue = static_cast<float>(cap);
        EarnedValueSlider->SetValueWithoutNotify(static_cast<float>(coins));
    }

    Collect(coins, gems);

    Ref<OfflineRewardController> self(this);
    if (CollectButton)
        CollectButton->SetOnlyListener([self] {
            if (self) self->Close();
        });
    if (CollectX2Button) {
        CollectX2Button->interactable = coins != 0 || gems != 0;
        CollectX2Button->SetOnlyListener([self, coins, gems] {
            if (!self) return;
            auto reward = [self, coins, gems] {
                if (!self) return;
                self->Collect(coins, gems);
                self->Collect(coins, gems);
                RuntimeDB::SaveUser();
                self->Close();
            };
            if (!self->showRewardedAd.Invoke(reward))
                GameLogger::LogWarning("No adverts in this game: the offline reward is paid once");
        });
    }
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
