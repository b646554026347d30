/*
 * Plays the part of an advert service on the main loop's clock. A load becomes a timed entry in
 * `due`; Poll completes the entries whose time has come, which changes the advert's state on the
 * main loop and posts its handlers to the worker. Poll then waits for the worker and drains
 * `mainLoop`, where handlers put their game work through ExecuteInUpdate. Without calls to Poll no
 * load is ever answered. Each advert object shares its AdState with its pending entries, so an
 * answer can check whether it is still wanted.
 */
#include "platform/local/LocalAdsSdk.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MainLoopQueue.h"
#include "platform/WorkerThread.h"
#include "platform/local/LocalAdScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <atomic>
#include <vector>

// The match is exact and case-sensitive: "Fill" or an unknown word gives nullopt, and the caller
// decides what that means.
std::optional<LocalAdsBehaviour> ParseLocalAdsBehaviour(std::string_view text)
{
    if (text == "fill") return LocalAdsBehaviour::Fill;
    if (text == "nofill") return LocalAdsBehaviour::NoFill;
    if (text == "failshow") return LocalAdsBehaviour::FailShow;
    return std::nullopt;
}

namespace {
constexpr const char* kNoFill = "No fill.";
constexpr const char* kNotLoaded = "The advert is not loaded.";
constexpr const char* kShowFailed = "The advert could not be shown.";

// Without an engine the clock stands at 0, so only entries asked for with no delay come due.
double EngineRealtime()
{
    return Engine::HasCurrent() ? Engine::Current().time().realtime : 0;
}

// One advert object's state. `loaded` is read by the main loop and written there too; handlers never change.
struct AdState {
    std::string unitId;
    AdHandlers handlers;
    bool loaded = false;
    // Never cleared again: pending answers are dropped and ShowAd refuses.
    bool destroyed = false;
    uint64_t loadNumber = 0; // a newer LoadAd makes an older answer stale
    Ref<GameObject> view;    // the banner's strip
    RewardedInterstitialHandlers interstitialHandlers;
};
} // namespace

// Shared by the SDK object, the adverts it hands out and the callbacks of an open screen, so the
// queues and options last until the last of those lets go.
struct LocalAdsSdk::Core : std::enable_shared_from_this<LocalAdsSdk::Core> {
    LocalAdsOptions options;
    RequestConfiguration configuration;
    bool initialized = false;
    // Declared before the worker, which may still post into it while it stops.
    MainLoopQueue mainLoop;
    struct Due {
        double at;
        std::function<void()> complete; // on the main loop
    };
    std::vector<Due> due;
    WorkerThread worker;

    // Answers come from the worker thread, never from the caller's.
    template <class F> void Deliver(F event) { worker.Post(std::move(event)); }
    // Starts no timer: the entry runs in the first Poll at or after its time. Asked at 10.0 with
    // 1.5 seconds, it is due at 11.5.
    void After(double seconds, std::function<void()> complete)
    {
        due.push_back({EngineRealtime() + seconds, std::move(complete)});
    }

    // A translation that comes back empty, or as the key itself, counts as missing and gives the
    // fallback.
    std::string Text(const char* key, const char* fallback) const
    {
        if (options.translate)
            if (std::string text = options.translate(key); !text.empty() && text != key) return text;
        return fallback;
    }
    LocalAdScreen::Texts ScreenTexts() const
    {
        return {Text("ad_test_advert", "Test advert"), Text("ad_reward_in", "Reward in {0} s"),
                Text("ad_reward_earned", "Reward earned"), Text("ad_close", "Close")};
    }

    // Fill answers "loaded" (after `onFill`, on the main loop), no fill answers "failed to load".
    void Load(const std::shared_ptr<AdState>& ad, std::function<void()> onFill = {})
    {
        // A new load takes back the old fill at once, so IsLoaded is false until the answer comes.
        ad->loaded = false;
        // Two quick loads get the numbers 1 and 2; when the first answer comes due it finds 2 in
        // the advert and gives up, so only the newer load is answered.
        const uint64_t number = ++ad->loadNumber;
        // A raw `this` is enough, because the entry is stored in this Core's own `due`; a shared
        // pointer there would make the Core keep itself alive.
        After(options.loadSeconds, [this, ad, number, onFill = std::move(onFill)] {
            if (ad->destroyed || ad->loadNumber != number) return;
            if (options.behaviour == LocalAdsBehaviour::NoFill) {
                // The handler is copied into the task, so the worker does not have to read the
                // AdState, which belongs to the main loop.
                Deliver([h = ad->handlers.failedToLoad] {
                    if (h) h(kNoFill);
                });
                return;
            }
            // Runs before the flag and the handler, so a banner's strip already exists when the
            // game hears that it has loaded.
            if (onFill) onFill();
            ad->loaded = true;
            Deliver([h = ad->handlers.loaded] {
                if (h) h();
            });
        });
    }

    // A full-screen advert; `reward` runs (on the worker) when the countdown has run out.
    bool ShowScreen(const std::string& unitId, std::function<void()> opening, std::function<void()> reward,
                    std::function<void()> closed)
    {
        // Posted before the screen is built, and so ahead of any reward or closed event from it.
        if (opening) Deliver(std::move(opening));
        // The screen's callbacks own the Core while the screen stands, so a press on its close
        // button still finds a worker to deliver through after the SDK object has gone.
        auto self = shared_from_this();
        LocalAdScreen::Show(
            unitId, options.advertSeconds, options.screenSortingOrder, ScreenTexts(),
            [self, reward = std::move(reward)] {
                if (reward) self->Deliver(reward);
            },
            [self, closed = std::move(closed)] {
                if (closed) self->Deliver(closed);
            });
        return true;
    }

    void ShowAd(const std::shared_ptr<AdState>& ad, bool rewarded)
    {
        const AdHandlers& h = ad->handlers;
        if (!ad->loaded || ad->destroyed || options.behaviour == LocalAdsBehaviour::FailShow) {
            // Chosen before the flag is cleared on the next line, which would otherwise turn each
            // failure into "not loaded". A destroyed advert also gets that text, since Destroy has
            // cleared its flag. A refused show uses up the fill as well: the advert needs a new
            // load.
            const char* error = ad->loaded ? kShowFailed : kNotLoaded;
            ad->loaded = false;
            Deliver([f = h.failedToShow, error] {
                if (f) f(error);
            });
            return;
        }
        ad->loaded = false; // an advert shows once
        std::function<void()> reward;
        // For a plain interstitial `reward` stays empty; the countdown still runs, and its end
        // delivers nothing.
        if (rewarded)
            reward = [f = h.earnedReward] {
                if (f) f(AdReward{"Reward", 1});
            };
        ShowScreen(ad->unitId, h.opening, std::move(reward), h.closed);
    }

    // Screen pixels for one reference pixel, on a 540 by 960 layout that must fit both ways: 1080
    // by 1920 gives 2, while 1920 by 1080 gives 1.125, held down by the height.
    float ScaleFactor() const
    {
        if (!Engine::HasCurrent()) return 1;
        const ScreenInfo s = Engine::Current().backend().Screen();
        return std::min(s.width / 540.0f, s.height / 960.0f);
    }

    void BuildBanner(const std::shared_ptr<AdState>& ad)
    {
        // A banner can be loaded again; the strip of the earlier fill goes first, so two never
        // stand on top of each other.
        if (ad->view) GameObject::Destroy(ad->view.get());
        const ScreenInfo screen = Engine::Current().backend().Screen();
        // Converts the inset from screen pixels to the reference pixels that the offsets use: on a
        // 1080 by 1920 screen whose safe area ends at 1860, the 60 pixels below it become 30.
        const float k = ScaleFactor();
        // Just above the screen's unsafe bottom edge, like a phone's banner.
        const float bottomInset = (screen.height - (screen.safeArea.y + screen.safeArea.h)) / k;

        GameObject& root = GameObject::Create("AdBannerCanvas");
        root.SetActive(false);
        GameObject::DontDestroyOnLoad(root);
        root.AddComponent<RectTransform>().SetStretch();
        root.AddComponent<Canvas>().sortingOrder = options.bannerSortingOrder;
        GameObject& strip = GameObject::Create("AdBanner", &root);
        auto& rect = strip.AddComponent<RectTransform>();
        // Both anchors lie on the bottom edge and span the full width, so the offsets count up
        // from there as negative numbers. With an inset of 30 and a height of 56 the strip runs
        // from -86 to -30.
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        rect.offsetMin = {0, -bottomInset - options.bannerHeight};
        rect.offsetMax = {0, -bottomInset};
        auto& image = strip.AddComponent<Image>();
        image.color = Color::Rgb(250, 250, 235);
        auto& button = strip.AddComponent<Button>();
        button.targetGraphic = &image;
        button.onClick.AddListener([this, h = ad->handlers] {
            EngineLog::Info("Banner advert pressed: the desktop stays in the game");
            // A press reports both events, opening first, although no other application comes up.
            Deliver([f = h.opening] {
                if (f) f();
            });
            Deliver([f = h.leavingApplication] {
                if (f) f();
            });
        });
        GameObject& labelObject = GameObject::Create("AdBannerText", &strip);
        labelObject.AddComponent<RectTransform>().SetStretch(8, 4, 8, 4);
        // The leading :: is needed: inside Core the plain name Text means the translating method
        // above, not the UI component.
        auto& label = labelObject.AddComponent<::Text>();
        label.text = Text("ad_test_advert", "Test advert") + " · " + ad->unitId;
        label.fontSize = 22;
        label.color = Color::Rgb(60, 60, 80);
        root.SetActive(true);
        // Keeps the canvas, not only the strip in it, so destroying `view` removes the whole
        // banner.
        ad->view = &root;
    }
};

namespace {
using Core = LocalAdsSdk::Core;

class LocalBannerView : public IBannerView {
public:
    LocalBannerView(std::shared_ptr<Core> core, std::shared_ptr<AdState> ad)
        : core_(std::move(core)), ad_(std::move(ad))
    {
    }
    ~LocalBannerView() override { Destroy(); }
    void LoadAd(const AdRequest&) override
    {
        // BuildBanner runs only if the load is filled and still current. The raw Core pointer is
        // for the same reason as in Load: this function waits in the Core's own `due`.
        core_->Load(ad_, [core = core_.get(), ad = ad_] { core->BuildBanner(ad); });
    }
    // Also called by the destructor, so it must bear a second call: `view` is empty by then. The
    // engine is asked for first because a banner may be released after the engine has gone, when
    // there is no object left to destroy.
    void Destroy() override
    {
        ad_->destroyed = true;
        ad_->loaded = false;
        if (ad_->view && Engine::HasCurrent()) GameObject::Destroy(ad_->view.get());
        ad_->view.reset();
    }
    float GetHeightInPixels() const override
    {
        // In screen pixels: a height of 56 at scale 2 gives 112. It is 0 until a fill has built
        // the strip, and again after Destroy.
        return ad_->view ? core_->options.bannerHeight * core_->ScaleFactor() : 0;
    }

private:
    std::shared_ptr<Core> core_;
    std::shared_ptr<AdState> ad_;
};

class LocalInterstitialAd : public IInterstitialAd {
public:
    LocalInterstitialAd(std::shared_ptr<Core> core, std::shared_ptr<AdState> ad)
        : core_(std::move(core)), ad_(std::move(ad))
    {
    }
    void LoadAd(const AdRequest&) override { core_->Load(ad_); }
    bool IsLoaded() const override { return ad_->loaded; }
    void Show() override { core_->ShowAd(ad_, false); }
    // Cancels a pending load and blocks later shows. A screen that is already open stays, with its
    // own copies of the handlers, and still reports its closing.
    void Destroy() override
    {
        ad_->destroyed = true;
        ad_->loaded = false;
    }

private:
    std::shared_ptr<Core> core_;
    std::shared_ptr<AdState> ad_;
};

// Differs from the interstitial in asking ShowAd for a reward and in having no Destroy. Releasing
// the object does not cancel a load: the pending entry holds the AdState, and its handlers are
// still told.
class LocalRewardedAd : public IRewardedAd {
public:
    LocalRewardedAd(std::shared_ptr<Core> core, std::shared_ptr<AdState> ad)
        : core_(std::move(core)), ad_(std::move(ad))
    {
    }
    void LoadAd(const AdRequest&) override { core_->Load(ad_); }
    bool IsLoaded() const override { return ad_->loaded; }
    void Show() override { core_->ShowAd(ad_, true); }

private:
    std::shared_ptr<Core> core_;
    std::shared_ptr<AdState> ad_;
};

// Handed over through the SDK's own queues, so it keeps the SDK only weakly: a loaded advert waiting in
// a queue must not keep the queue alive.
class LocalRewardedInterstitialAd : public IRewardedInterstitialAd {
public:
    LocalRewardedInterstitialAd(std::weak_ptr<Core> core, std::string unitId)
        : core_(std::move(core)), unitId_(std::move(unitId))
    {
    }
    void SetHandlers(RewardedInterstitialHandlers handlers) override { handlers_ = std::move(handlers); }
    void Show(std::function<void(const AdReward&)> onReward) override
    {
        auto core = core_.lock();
        // Once the SDK has gone there is no worker to answer through, so no handler is called.
        if (!core) return;
        // One object shows once: a second Show reports a failure to present instead of opening
        // another screen. A show refused by FailShow does not set `shown_`.
        if (shown_ || core->options.behaviour == LocalAdsBehaviour::FailShow) {
            core->Deliver([f = handlers_.failedToPresent] {
                if (f) f(kShowFailed);
            });
            return;
        }
        shown_ = true;
        core->ShowScreen(
            unitId_, handlers_.presented,
            [onReward] {
                if (onReward) onReward(AdReward{"Reward", 1});
            },
            handlers_.dismissed);
    }

private:
    std::weak_ptr<Core> core_;
    std::string unitId_;
    RewardedInterstitialHandlers handlers_;
    bool shown_ = false;
};

std::shared_ptr<AdState> NewAd(const std::string& unitId, AdHandlers handlers)
{
    auto ad = std::make_shared<AdState>();
    ad->unitId = unitId;
    ad->handlers = std::move(handlers);
    return ad;
}
} // namespace

LocalAdsSdk::LocalAdsSdk(LocalAdsOptions options) : core_(std::make_shared<Core>())
{
    core_->options = std::move(options);
}

LocalAdsSdk::~LocalAdsSdk() = default;

void LocalAdsSdk::SetiOSAppPauseOnBackground(bool) {}

void LocalAdsSdk::SetRequestConfiguration(const RequestConfiguration& configuration)
{
    core_->configuration = configuration;
}

void LocalAdsSdk::Initialize(std::function<void(const InitializationStatus&)> done)
{
    // A delay of 0 still means the next Poll, so initialized() stays false when this call returns.
    // The configured behaviour plays no part: the status is a success even under NoFill.
    core_->After(0, [core = core_.get(), done = std::move(done)] {
        core->initialized = true;
        core->Deliver([done] {
            if (done) done(InitializationStatus{true});
        });
    });
}

void LocalAdsSdk::ExecuteInUpdate(std::function<void()> action)
{
    core_->mainLoop.Post(std::move(action));
}

void LocalAdsSdk::Poll()
{
    const double now = EngineRealtime();
    // Due entries are moved out before any of them runs, because one that adds to `due` would
    // upset the iteration; what it adds waits for the next Poll. Entries that come due together
    // run in the order they were asked for, not by their times.
    std::vector<Core::Due> ready;
    auto& due = core_->due;
    for (auto it = due.begin(); it != due.end();) {
        if (it->at <= now) {
            ready.push_back(std::move(*it));
            it = due.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& entry : ready) entry.complete();
    // The worker's hand-overs are short: waiting for them here makes every answer arrive on the frame its
    // time came, also on a simulated clock that runs far faster than a thread is scheduled.
    core_->worker.WaitIdle();
    core_->mainLoop.Drain();
}

// The size and position asked for are not used: the strip takes its height from the options and
// sits at the bottom.
std::shared_ptr<IBannerView> LocalAdsSdk::CreateBanner(const std::string& unitId, AdSize, AdPosition,
                                                       AdHandlers handlers)
{
    return std::make_shared<LocalBannerView>(core_, NewAd(unitId, std::move(handlers)));
}

std::shared_ptr<IInterstitialAd> LocalAdsSdk::CreateInterstitial(const std::string& unitId, AdHandlers handlers)
{
    return std::make_shared<LocalInterstitialAd>(core_, NewAd(unitId, std::move(handlers)));
}

std::shared_ptr<IRewardedAd> LocalAdsSdk::CreateRewarded(const std::string& unitId, AdHandlers handlers)
{
    return std::make_shared<LocalRewardedAd>(core_, NewAd(unitId, std::move(handlers)));
}

void LocalAdsSdk::LoadRewardedInterstitial(const std::string& unitId, const AdRequest&, RewardedInterstitialLoaded done)
{
    // There is no AdState here, so a later request does not replace an earlier one: each gets its
    // own answer, and each fill its own advert object.
    core_->After(core_->options.loadSeconds, [core = core_.get(), unitId, done = std::move(done)] {
        if (core->options.behaviour == LocalAdsBehaviour::NoFill) {
            core->Deliver([done] {
                if (done) done(nullptr, kNoFill);
            });
            return;
        }
        std::shared_ptr<IRewardedInterstitialAd> ad =
            std::make_shared<LocalRewardedInterstitialAd>(core->weak_from_this(), unitId);
        core->Deliver([done, ad] {
            if (done) done(ad, "");
        });
    });
}

const LocalAdsOptions& LocalAdsSdk::options() const
{
    return core_->options;
}

const RequestConfiguration& LocalAdsSdk::requestConfiguration() const
{
    return core_->configuration;
}

bool LocalAdsSdk::initialized() const
{
    return core_->initialized;
}

void LocalAdsSdk::WaitForWorker()
{
    core_->worker.WaitIdle();
}
