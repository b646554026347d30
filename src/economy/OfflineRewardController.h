#pragma once
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Task.h"
#include "ui/CanvasController.h"

#include <functional>
#include <optional>

class Button;
class GameObject;
class Slider;
class Text;

// Pays for the time the game was closed: when the main scene starts (and for the fast-forward potion),
// coins at the stored income rate, gems at the stored gem rate and the dungeon team's damage to the
// boss. The damage lands at once; the coins and gems wait in the record (`waitingReward`) and on this
// panel until Collect puts them into the wallet, or the advert pays them three times. A waiting reward
// outlives a restart and a rebuilt scene; a later stretch away adds to it, the coins together held to
// the coin cap. The time away is measured on OfflineClock and held to [0, maxOfflineSeconds]; its
// first fullRateSeconds pay in full, the rest at lateRate; the dungeon counts the first dungeonSeconds
// only. The exit time it is measured from is written with every generation and before every pause,
// resume and autosave save.
class OfflineRewardController : public CanvasController {
public:
    static constexpr float kCollectVolume = 0.8f;

    // Scene settings, in seconds. The time away must exceed CanEarnAfterIdle; SecondsToEarnGem divides
    // the gem formula and must be positive; no more than maxOfflineSeconds is ever paid for.
    int CanEarnAfterIdle = 180;
    int SecondsToEarnGem = 3600;
    int maxOfflineSeconds = 8 * 3600;
    int fullRateSeconds = 3600;
    double lateRate = 0.15;
    int dungeonSeconds = 3600;

    Ref<Text> GetCoinsText;
    Ref<Text> GetGemsText;
    Ref<Text> EarnedCoinsText;
    Ref<Text> MaxEarnedCoinsText;
    // How long the player was away, and what the rules held back.
    Ref<Text> AwayText;
    Ref<Text> HeldBackText;
    Ref<Slider> EarnedValueSlider;
    Ref<Button> CollectButton;
    Ref<Button> CollectX2Button;
    Ref<GameObject> UpgradeChestButton;

    // Shows a rewarded advert and runs the action once the reward is earned; empty while the game has
    // no adverts, and then the advert button pays nothing more.
    HandlerSlot<std::function<void()>> showRewardedAd;

    // The main scene's start: Init() the first time in a run; a scene built again pays nothing and only
    // writes the exit time from then on.
    void StartOfScene();
    // Generates the reward now, or, while the time host is still answering, as soon as it has.
    void Init();
    // The fast-forward potion: Init() as if the game had been left `seconds` ago. The stored exit time
    // is not moved back for it, so a clock set back cannot be paid again through the potion.
    void FastForward(double seconds);
    void GenerateOfflineRewards();
    // Seconds away since the last exit, held to [0, maxOfflineSeconds]; true when they exceed
    // CanEarnAfterIdle. False with 0 for an exit time that cannot be read or lies ahead of now.
    bool CanGenerateReward(double& seconds) const;
    // The seconds of income and dungeon damage that `seconds` away (already held to the maximum) pay.
    double PaidSeconds(double seconds) const;
    void ApplyMobDamage(double damage);
    // Adds the amounts to the waiting reward (each total held to its cap) and shows the panel for it.
    void GenerateRewardsPanel(double coins, double gems);
    // Opens the panel for the record's waiting reward, when one waits and the tutorial is over.
    void ShowWaitingReward();
    // Pays the waiting reward `times` over into the wallet, once: it no longer waits afterwards.
    void CollectWaiting(int times);
    // Into the wallet, with the collect sound, the daily gold task and a save.
    void Collect(double coins, double gems);
    void ShowUpgradeChestButton();

    // Writes now as the exit time, never earlier than the one stored, whichever clock reads now: an exit
    // time moved back would pay the same time again at a later start. Does not save.
    static void RecordExitTime();

private:
    Task GenerateOnceTheNetworkAnswers();
    // Adds a stretch away to the waiting reward: its amounts held to the caps, its time in parts.
    void AddToWaiting(double coins, double gems, double heldSeconds, double awaySeconds);
    void StartRecordingExitTime();

    bool RewardGenerated = false;
    std::optional<double> fastForwardSeconds_;
    Subscription checkpoint_;
};
