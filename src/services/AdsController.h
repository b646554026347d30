#pragma once
#include "platform/AdsSdk.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ScopedStatic.h"
#include "platform/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Owns every advert. Callers never talk to the SDK: they hand ShowRewardedAd the action to run once the
// player has earned the reward. The SDK is initialised only once the tutorial is complete; before that
// nothing is requested and no advert shows. Every SDK answer is handed to the main loop before it is
// acted on.
class AdsController : public Component {
public:
    static inline RunScoped<AdsController*> Instance{nullptr};
    static constexpr double kReloadSeconds = 3;

    // Raised when any advert reports the matching event; the scene may add listeners.
    Event<> OnAdLoadedEvent;
    Event<> OnAdFailedToLoadEvent;
    Event<> OnAdOpeningEvent;
    Event<> OnAdFailedToShowEvent;
    Event<> OnUserEarnedRewardEvent;
    Event<> OnAdClosedEvent;
    Event<> OnAdLeavingApplicationEvent;

    std::shared_ptr<IBannerView> bannerView;
    std::shared_ptr<IInterstitialAd> interstitialAd;
    std::shared_ptr<IRewardedAd> rewardedAd;
    std::shared_ptr<IRewardedInterstitialAd> rewardedInterstitialAd;
    // The start-up may go on; set once, one frame after Init is launched.
    bool adsLoaded = false;

    // The advertising SDK; set in the scene.
    std::shared_ptr<IAdsSdk> sdk;

    // Timed task launched by the start-up.
    Task Init();
    // Initialises the SDK; also called when the tutorial ends.
    void Initialize();
    void HandleInitCompleteAction(const InitializationStatus& status);
    AdRequest CreateAdRequest() const;

    void RequestBannerAd();
    void DestroyBannerAd();
    void RequestAndLoadInterstitialAd();
    void ShowInterstitialAd(std::function<void()> onRewardSuccess = {});
    void DestroyInterstitialAd();
    void RequestAndLoadRewardedAd();
    // Shows a loaded rewarded advert; `rewardedAction` runs once, on the main loop, when the player has
    // earned the reward. With none loaded, tries once more after kReloadSeconds. A later call replaces
    // the action and cancels that retry; a call while a rewarded advert is on screen does nothing.
    void ShowRewardedAd(std::function<void()> rewardedAction);
    Task ReloadAd(std::function<void()> rewardedAction);
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd(std::function<void()> onRewardSuccess = {});

    bool IsSdkInitialized() const { return sdkInitialized_; }
    bool IsRewardedAdReady() const { return rewardedAd && rewardedLoaded_; }
    bool IsShowingRewardedAd() const { return rewardedShowing_; }
    bool IsBannerLoaded() const { return bannerLoaded_; }
    bool IsReloadPending() const { return IsTaskRunning(reloadTask_); }

    ~AdsController() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Format { Banner, Interstitial, Rewarded };
    enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, Closed, LeavingApplication };
    // Handlers that hand each event of the advert numbered `number` to the main loop.
    AdHandlers Handlers(Format format, uint64_t number);
    void HandleEvent(Format format, uint64_t number, AdEvent event);
    void HandleReward(uint64_t number);
    void ShowRewarded(std::function<void()> rewardedAction, bool mayRetry);

    bool sdkInitialized_ = false;
    uint64_t nextAdNumber_ = 0;
    uint64_t bannerNumber_ = 0;
    uint64_t rewardedNumber_ = 0;
    bool bannerLoaded_ = false;
    bool rewardedLoaded_ = false;
    bool rewardedLoading_ = false;
    // The advert on screen, kept until it closes: a fresh one takes `rewardedAd` the moment it shows.
    std::shared_ptr<IRewardedAd> shownRewardedAd_;
    uint64_t shownRewardedNumber_ = 0;
    bool rewardedShowing_ = false;
    // What the shown advert pays; taken when paid, so one earned reward pays once.
    std::function<void()> pendingReward_;
    TaskHandle reloadTask_;
};
