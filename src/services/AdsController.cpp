/*
 * Requests, shows and tracks the adverts of one SDK object. Init configures the SDK, Initialize
 * starts it, and its completion sets the flag that the request methods need before they load
 * anything. SDK callbacks pass their work to the main loop through ExecuteInUpdate, so the
 * controller's state is changed there. Banner and rewarded adverts carry a number from one shared
 * counter, which lets a late event from a replaced advert be told from one about the current
 * advert. A rewarded advert on screen is tracked apart from the next one being loaded.
 */
#include "services/AdsController.h"

#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneSingleton.h"
#include "services/AdsConfiguration.h"
#include "services/Analytics.h"

#include <cmath>

namespace {
// Whole amounts are written without decimals: 5.0 becomes "5", while 2.5 becomes "2.500000". The
// size limit keeps the cast within the range of long long.
std::string AmountText(double amount)
{
    if (std::floor(amount) == amount && std::abs(amount) < 1e15) return std::to_string(static_cast<long long>(amount));
    return std::to_string(amount);
}
} // namespace

AdsController::~AdsController()
{
    // The comparison keeps a duplicate that is being removed from clearing the instance that stays
    // registered.
    if (Instance == this) Instance = nullptr;
}

void AdsController::Awake()
{
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Object)) return;
}

void AdsController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
    // The engine may already be gone at shutdown, so it is checked before the strip is given back.
    if (bannerLoaded_ && Engine::HasCurrent()) Engine::Current().SetBottomReserve(0);
}

void AdsController::Update()
{
    if (sdk) sdk->Poll();
    // The banner's strip is bottom safe area, so the board's spawn row never lies under it.
    Engine::Current().SetBottomReserve(bannerLoaded_ && bannerView ? bannerView->GetHeightInPixels() : 0);
}

Task AdsController::Init()
{
    co_await NextFrame();
    if (sdk) {
        sdk->SetiOSAppPauseOnBackground(true);
        RequestConfiguration configuration;
        configuration.tagForChildDirectedTreatment = ChildDirectedTreatment::Unspecified;
        configuration.testDeviceIds = {AdsConfiguration::kEmulatorTestDevice, AdsConfiguration::kTestDeviceId};
        sdk->SetRequestConfiguration(configuration);
    }
    const User* user = RuntimeDB::localUser.get();
    // Without a local user, or before the tutorial is complete, the SDK is configured but not
    // started from here, and the request methods keep returning early.
    if (user && user->userProgress.TutorialProgress.IsComplete()) Initialize();
    // Set on all paths, even without an SDK: it marks the end of this step and does not say that
    // an advert is loaded.
    adsLoaded = true;
    GameLogger::Log("Ads Initialized Successfully");
}

void AdsController::Initialize()
{
    GameLogger::Log("Advertising SDK initialization requested");
    if (!sdk) {
        GameLogger::LogWarning("No advertising SDK: adverts are off");
        return;
    }
    // The callback holds the SDK weakly, so a callback stored in the SDK does not keep it alive.
    // The controller is checked again on the main loop because it may be destroyed before the
    // answer arrives.
    std::weak_ptr<IAdsSdk> weakSdk = sdk;
    Ref<AdsController> self(this);
    // Answered from the SDK's own thread: only the hand-over to the main loop happens there.
    sdk->Initialize([weakSdk, self](const InitializationStatus& status) {
        if (auto s = weakSdk.lock())
            s->ExecuteInUpdate([self, status] {
                if (self) self->HandleInitCompleteAction(status);
            });
    });
}

void AdsController::HandleInitCompleteAction(const InitializationStatus&)
{
    // This must come before the requests, which return without loading while it is false.
    sdkInitialized_ = true;
    GameLogger::LogWarning("Initialization complete");
    RequestBannerAd();
    RequestAndLoadRewardedAd();
    RequestAndLoadRewardedInterstitialAd();
    RequestAndLoadInterstitialAd();
}

AdRequest AdsController::CreateAdRequest() const
{
    AdRequest request;
    request.testDevices = {AdsConfiguration::kEmulatorTestDevice, AdsConfiguration::kRequestTestDeviceId};
    request.tagForChildDirectedTreatment = false;
    request.extras["color_bg"] = "9B30FF";
    return request;
}

// Builds the callbacks for one advert, with its format and number bound in, so HandleEvent can
// tell which advert is speaking even after it has been replaced.
AdHandlers AdsController::Handlers(Format format, uint64_t number)
{
    std::weak_ptr<IAdsSdk> weakSdk = sdk;
    Ref<AdsController> self(this);
    // Each handler may run on any thread: it only hands the event over.
    const auto relay = [weakSdk, self, format, number](AdEvent event) {
        return [weakSdk, self, format, number, event] {
            if (auto s = weakSdk.lock())
                s->ExecuteInUpdate([self, format, number, event] {
                    if (self) self->HandleEvent(format, number, event);
                });
        };
    };
    // Adapts the same relay to callbacks that carry an error text, which is not passed on.
    const auto relayError = [relay](AdEvent event) {
        return [forward = relay(event)](const std::string&) { forward(); };
    };
    AdHandlers handlers;
    handlers.loaded = relay(AdEvent::Loaded);
    handlers.failedToLoad = relayError(AdEvent::FailedToLoad);
    handlers.opening = relay(AdEvent::Opening);
    handlers.closed = relay(AdEvent::Closed);
    handlers.leavingApplication = relay(AdEvent::LeavingApplication);
    if (format == Format::Rewarded) {
        handlers.failedToShow = relayError(AdEvent::FailedToShow);
        handlers.earnedReward = [weakSdk, self, number](const AdReward&) {
            if (auto s = weakSdk.lock())
                s->ExecuteInUpdate([self, number] {
                    if (self) self->HandleReward(number);
                });
        };
    }
    return handlers;
}

void AdsController::HandleEvent(Format format, uint64_t number, AdEvent event)
{
    // Current means the advert last requested, shown the one last put on screen. If rewarded
    // advert 4 is showing while 5 loads, Closed from 4 is shown but not current, and Loaded from 5
    // is current but not shown. Interstitials match neither, so their events are raised without
    // changing state here.
    const bool current = (format == Format::Banner && number == bannerNumber_) ||
                         (format == Format::Rewarded && number == rewardedNumber_);
    const bool shown = format == Format::Rewarded && number == shownRewardedNumber_;
    switch (event) {
    case AdEvent::Loaded:
        if (current && format == Format::Banner) bannerLoaded_ = true;
        if (current && format == Format::Rewarded) {
            rewardedLoaded_ = true;
            rewardedLoading_ = false;
        }
        OnAdLoadedEvent.Raise();
        break;
    case AdEvent::FailedToLoad:
        if (current && format == Format::Rewarded) rewardedLoading_ = false;
        OnAdFailedToLoadEvent.Raise();
        break;
    case AdEvent::Opening: OnAdOpeningEvent.Raise(); break;
    case AdEvent::FailedToShow:
        if (shown) {
            rewardedShowing_ = false;
            // An advert that failed to show can no longer pay. Closed leaves the pending reward in
            // place, so a reward reported after closing is still paid.
            pendingReward_ = nullptr;
            shownRewardedAd_.reset();
            Analytics::LogEvent("ad_reward_failed");
        }
        OnAdFailedToShowEvent.Raise();
        break;
    case AdEvent::Closed:
        if (shown) {
            rewardedShowing_ = false;
            shownRewardedAd_.reset();
        }
        OnAdClosedEvent.Raise();
        break;
    case AdEvent::LeavingApplication: OnAdLeavingApplicationEvent.Raise(); break;
    }
}

void AdsController::HandleReward(uint64_t number)
{
    // Only the advert that was shown for this action pays it, and only once.
    if (number != shownRewardedNumber_ || !pendingReward_) return;
    // The action is taken out and the member cleared before it runs, so a repeated event finds
    // nothing to pay and an action that offers another advert does not have its new reward wiped.
    // The explicit null is needed because a moved-from function has an unspecified state.
    std::function<void()> reward = std::move(pendingReward_);
    pendingReward_ = nullptr;
    OnUserEarnedRewardEvent.Raise();
    reward();
    Analytics::LogEvent("ad_reward_success");
}

void AdsController::RequestBannerAd()
{
    GameLogger::LogWarning("Requesting Banner Ad.");
    if (!sdk || !sdkInitialized_) return;
    DestroyBannerAd();
    // The new number is set before the banner is created, so a late Loaded from the old banner
    // does not mark this one as loaded.
    bannerNumber_ = ++nextAdNumber_;
    bannerView = sdk->CreateBanner(AdsConfiguration::kBannerUnitId, AdSize::SmartBanner, AdPosition::Bottom,
                                   Handlers(Format::Banner, bannerNumber_));
    bannerView->LoadAd(CreateAdRequest());
}

void AdsController::DestroyBannerAd()
{
    if (!bannerView) return;
    bannerView->Destroy();
    bannerView.reset();
    bannerLoaded_ = false;
    // The strip is given back at once instead of waiting for the next Update.
    Engine::Current().SetBottomReserve(0);
}

void AdsController::RequestAndLoadInterstitialAd()
{
    GameLogger::LogWarning("Requesting Interstitial Ad.");
    if (!sdk || !sdkInitialized_) return;
    DestroyInterstitialAd();
    interstitialAd =
        sdk->CreateInterstitial(AdsConfiguration::kInterstitialUnitId, Handlers(Format::Interstitial, ++nextAdNumber_));
    interstitialAd->LoadAd(CreateAdRequest());
}

void AdsController::ShowInterstitialAd(std::function<void()>)
{
    if (interstitialAd && interstitialAd->IsLoaded()) {
        interstitialAd->Show();
        Analytics::LogEvent("ad_interstitial_success");
    } else {
        EngineLog::Info("Interstitial ad is not ready yet");
        Analytics::LogEvent("ad_interstitial_failed");
    }
    RequestAndLoadInterstitialAd();
}

void AdsController::DestroyInterstitialAd()
{
    if (!interstitialAd) return;
    interstitialAd->Destroy();
    interstitialAd.reset();
}

void AdsController::RequestAndLoadRewardedAd()
{
    GameLogger::LogWarning("Requesting Rewarded Ad.");
    if (!sdk || !sdkInitialized_) return;
    // The previous advert is dropped, not destroyed: the one on screen is kept until it closes.
    rewardedNumber_ = ++nextAdNumber_;
    rewardedAd = sdk->CreateRewarded(AdsConfiguration::kRewardedUnitId, Handlers(Format::Rewarded, rewardedNumber_));
    // From here the flags describe the new advert; results carrying an earlier number no longer
    // change them.
    rewardedLoaded_ = false;
    rewardedLoading_ = true;
    rewardedAd->LoadAd(CreateAdRequest());
}

void AdsController::ShowRewardedAd(std::function<void()> rewardedAction)
{
    // A retry still waiting belongs to an earlier offer: it must not take this offer's place.
    StopTask(reloadTask_);
    // Only this first attempt may schedule a retry.
    ShowRewarded(std::move(rewardedAction), true);
}

// Ends in one of three ways: an advert already showing drops the new action, a ready one is shown
// and its action kept until the reward arrives, and otherwise the attempt fails, with one later
// retry if allowed.
void AdsController::ShowRewarded(std::function<void()> rewardedAction, bool mayRetry)
{
    if (rewardedShowing_) {
        EngineLog::Info("Rewarded ad is already showing.");
        return;
    }
    if (IsRewardedAdReady()) {
        // The advert and its number are copied before the request below overwrites both. The copy
        // keeps the advert alive while it is on screen, and its number is what HandleReward
        // checks.
        shownRewardedAd_ = rewardedAd;
        shownRewardedNumber_ = rewardedNumber_;
        pendingReward_ = std::move(rewardedAction);
        rewardedShowing_ = true;
        rewardedLoaded_ = false;
        shownRewardedAd_->Show();
        // The next advert starts loading while this one is shown, so it has a chance to be ready
        // for the next offer.
        RequestAndLoadRewardedAd();
        return;
    }
    EngineLog::Info("Rewarded ad is not ready yet.");
    // The action moves into the waiting task, which hands it back for the second attempt. The
    // failure is logged now even if that attempt succeeds.
    if (mayRetry) reloadTask_ = StartTask(ReloadAd(std::move(rewardedAction)));
    Analytics::LogEvent("ad_reward_failed");
    // One that is still loading is left to finish, so the retry can find it ready.
    if (!rewardedLoading_) RequestAndLoadRewardedAd();
}

Task AdsController::ReloadAd(std::function<void()> rewardedAction)
{
    co_await WaitRealtime(kReloadSeconds);
    // The wait is over, so the handle is cleared before showing and a later offer has no pending
    // retry to stop.
    reloadTask_ = {};
    // Passing false ends the chain: a second failure is logged and may request a new advert, but
    // does not wait again.
    ShowRewarded(std::move(rewardedAction), false);
}

void AdsController::RequestAndLoadRewardedInterstitialAd()
{
    GameLogger::LogWarning("Requesting Rewarded Interstitial Ad.");
    if (!sdk || !sdkInitialized_) return;
    std::weak_ptr<IAdsSdk> weakSdk = sdk;
    Ref<AdsController> self(this);
    // Wraps the hand-over to the main loop for the nested callbacks below; the action is dropped
    // if the SDK object no longer exists.
    const auto onMainLoop = [weakSdk](std::function<void()> action) {
        if (auto s = weakSdk.lock()) s->ExecuteInUpdate(std::move(action));
    };
    sdk->LoadRewardedInterstitial(
        AdsConfiguration::kRewardedInterstitialUnitId, CreateAdRequest(),
        [onMainLoop, self](std::shared_ptr<IRewardedInterstitialAd> ad, const std::string& error) {
            // A null advert means the load failed, and the stored one, if any, is left as it was.
            if (!ad) {
                onMainLoop([error] { GameLogger::LogWarning("RewardedInterstitialAd load failed, error: " + error); });
                return;
            }
            onMainLoop([onMainLoop, self, ad] {
                if (!self) return;
                self->rewardedInterstitialAd = ad;
                GameLogger::LogWarning("RewardedInterstitialAd loaded");
                // The pointer comparison keeps a late event from an older advert from dropping a
                // newer one. A raw pointer is captured because the advert receives these handlers,
                // and a shared one would make it own itself.
                const auto forget = [self, raw = ad.get()] {
                    if (self && self->rewardedInterstitialAd.get() == raw) self->rewardedInterstitialAd.reset();
                };
                RewardedInterstitialHandlers handlers;
                handlers.presented = [onMainLoop] {
                    onMainLoop([] { GameLogger::LogWarning("Rewarded Interstitial presented."); });
                };
                handlers.dismissed = [onMainLoop, forget] {
                    onMainLoop([forget] {
                        GameLogger::LogWarning("Rewarded Interstitial dismissed.");
                        forget();
                    });
                };
                handlers.failedToPresent = [onMainLoop, forget](const std::string&) {
                    onMainLoop([forget] {
                        GameLogger::LogWarning("Rewarded Interstitial failed to present.");
                        forget();
                    });
                };
                ad->SetHandlers(std::move(handlers));
            });
        });
}

void AdsController::ShowRewardedInterstitialAd(std::function<void()>)
{
    if (!rewardedInterstitialAd) {
        EngineLog::Info("Rewarded ad is not ready yet.");
        return;
    }
    std::weak_ptr<IAdsSdk> weakSdk = sdk;
    rewardedInterstitialAd->Show([weakSdk](const AdReward& reward) {
        // Only the amount is copied into the queued action, since the reward reference may not
        // outlive this callback.
        if (auto s = weakSdk.lock())
            s->ExecuteInUpdate([amount = reward.amount] { EngineLog::Info("User Rewarded: " + AmountText(amount)); });
    });
}
