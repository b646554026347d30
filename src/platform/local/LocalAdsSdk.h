#pragma once
#include "platform/AdsSdk.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// What the desktop advertising stand-in does with every request.
enum class LocalAdsBehaviour {
    Fill,     // every load succeeds, every advert shows
    NoFill,   // every load fails with "No fill."
    FailShow, // loads succeed, but a full-screen advert fails to show
};
std::optional<LocalAdsBehaviour> ParseLocalAdsBehaviour(std::string_view text); // "fill", "nofill", "failshow"

struct LocalAdsOptions {
    LocalAdsBehaviour behaviour = LocalAdsBehaviour::Fill;
    // Real (unscaled) seconds from a load request to its answer.
    double loadSeconds = 1.5;
    // The countdown of a full-screen advert; the reward is earned when it has run out.
    double advertSeconds = 5;
    // Reference pixels of the banner strip at the bottom of the screen.
    float bannerHeight = 56;
    int screenSortingOrder = 1000;
    int bannerSortingOrder = 950;
    // Texts of the advert screens by key ("ad_test_advert", "ad_reward_in", "ad_reward_earned",
    // "ad_close"); without it the keys are shown.
    std::function<std::string(const std::string& key)> translate;
};

// Adverts on a desktop. A load answers after `loadSeconds` of the engine's real time (the simulated
// clock when headless), and every answer and event comes from a worker thread, as a real SDK's does, so
// the game must hand them to the main loop (ExecuteInUpdate). A shown advert covers the whole screen above
// every panel with the unit's name, a countdown and a close button ("AdCloseButton") that works from the
// first frame; closing before the countdown ends earns nothing. The banner is a strip ("AdBanner") at the
// bottom of the safe area.
class LocalAdsSdk : public IAdsSdk {
public:
    explicit LocalAdsSdk(LocalAdsOptions options = {});
    ~LocalAdsSdk() override;

    void SetiOSAppPauseOnBackground(bool pause) override;
    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    void Initialize(std::function<void(const InitializationStatus&)> done) override;
    void ExecuteInUpdate(std::function<void()> action) override;
    void Poll() override;

    std::shared_ptr<IBannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position,
                                              AdHandlers handlers) override;
    std::shared_ptr<IInterstitialAd> CreateInterstitial(const std::string& unitId, AdHandlers handlers) override;
    std::shared_ptr<IRewardedAd> CreateRewarded(const std::string& unitId, AdHandlers handlers) override;
    void LoadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                  RewardedInterstitialLoaded done) override;

    const LocalAdsOptions& options() const;
    const RequestConfiguration& requestConfiguration() const;
    bool initialized() const;
    // Blocks until the worker thread has delivered everything it was handed (for tests).
    void WaitForWorker();

    struct Core;

private:
    std::shared_ptr<Core> core_;
};
