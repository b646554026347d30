#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The advertising platform: configuration, initialisation, requests and four advert formats.
//
// Answers and advert events may arrive on any thread, as a real SDK delivers them; ExecuteInUpdate hands
// an action to the main loop, where it runs inside Poll(), called once a frame. An advert object's
// handlers are given when it is created and never change afterwards, so no thread sees them change.

enum class ChildDirectedTreatment { Unspecified, False, True };

// The SDK-wide request settings.
struct RequestConfiguration {
    ChildDirectedTreatment tagForChildDirectedTreatment = ChildDirectedTreatment::Unspecified;
    std::vector<std::string> testDeviceIds;
};

struct AdRequest {
    std::vector<std::string> testDevices;
    bool tagForChildDirectedTreatment = false;
    std::map<std::string, std::string> extras;
};

struct InitializationStatus {
    bool ready = false;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

enum class AdSize { SmartBanner };
enum class AdPosition { Bottom };

// Events of a banner, an interstitial or a rewarded advert. Any may be empty.
struct AdHandlers {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const std::string& error)> failedToShow;
    std::function<void()> closed;
    std::function<void()> leavingApplication;
    std::function<void(const AdReward&)> earnedReward; // rewarded adverts only
};

// Events of a rewarded interstitial, connected once it has loaded.
struct RewardedInterstitialHandlers {
    std::function<void()> presented;
    std::function<void()> dismissed;
    std::function<void(const std::string& error)> failedToPresent;
};

class IBannerView {
public:
    virtual ~IBannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Destroy() = 0;
    // Height on screen in pixels once loaded; 0 before.
    virtual float GetHeightInPixels() const = 0;
};

class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class IRewardedInterstitialAd {
public:
    virtual ~IRewardedInterstitialAd() = default;
    virtual void SetHandlers(RewardedInterstitialHandlers handlers) = 0;
    virtual void Show(std::function<void(const AdReward&)> onReward) = 0;
};

class IAdsSdk {
public:
    using RewardedInterstitialLoaded =
        std::function<void(std::shared_ptr<IRewardedInterstitialAd> ad, const std::string& error)>;

    virtual ~IAdsSdk() = default;

    // iOS only: pause the app while a full-screen advert shows.
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual void Initialize(std::function<void(const InitializationStatus&)> done) = 0;
    // Runs the action on the main loop at its next Poll; callable from any thread.
    virtual void ExecuteInUpdate(std::function<void()> action) = 0;
    virtual void Poll() = 0;

    virtual std::shared_ptr<IBannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position,
                                                      AdHandlers handlers) = 0;
    virtual std::shared_ptr<IInterstitialAd> CreateInterstitial(const std::string& unitId, AdHandlers handlers) = 0;
    virtual std::shared_ptr<IRewardedAd> CreateRewarded(const std::string& unitId, AdHandlers handlers) = 0;
    // Answers with the advert or with an error text (and no advert).
    virtual void LoadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                          RewardedInterstitialLoaded done) = 0;
};
