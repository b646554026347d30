// The platform services' costs on the main loop: how long a stand-in advert's answer takes to come back
// through the worker thread and the main-loop queue, a frame of the adverts' owner while a banner shows,
// and one analytics line.
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PreferenceStore.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/local/LocalAdsSdk.h"
#include "platform/local/LocalAppBackend.h"
#include "services/AdsController.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace {
struct Headless {
    HeadlessBackend backend;
    MemoryPreferenceStore prefs;
    Engine engine{backend, EngineServices{&prefs, nullptr, nullptr}};
};
} // namespace

// From LoadAd to the "loaded" handler on the main loop, polling once a frame as the game does, with a
// load delay of zero: the worker thread's hand-over and the queue, in the computer's time.
void BM_AdvertAnswerThroughTheWorker(benchmark::State& state)
{
    Headless h;
    LocalAdsOptions options;
    options.loadSeconds = 0;
    auto sdk = std::make_shared<LocalAdsSdk>(options);
    int64_t polls = 0;
    for (auto _ : state) {
        bool loaded = false;
        AdHandlers handlers;
        handlers.loaded = [&sdk, &loaded] { sdk->ExecuteInUpdate([&loaded] { loaded = true; }); };
        auto ad = sdk->CreateRewarded("unit", handlers);
        ad->LoadAd({});
        while (!loaded) {
            sdk->Poll();
            ++polls;
            std::this_thread::yield();
        }
    }
    state.counters["polls"] = benchmark::Counter(static_cast<double>(polls) / state.iterations());
}
BENCHMARK(BM_AdvertAnswerThroughTheWorker)->Unit(benchmark::kMicrosecond);

// One frame of the engine with the adverts' owner polling its SDK and keeping the banner's safe area.
void BM_FrameWithTheBannerShowing(benchmark::State& state)
{
    Headless h;
    LocalAdsOptions options;
    options.loadSeconds = 0;
    auto sdk = std::make_shared<LocalAdsSdk>(options);
    GameObject& object = GameObject::Create("AdsController");
    object.SetActive(false);
    auto& ads = object.AddComponent<AdsController>();
    ads.sdk = sdk;
    object.SetActive(true);
    ads.Initialize();
    for (int i = 0; i < 200 && !ads.IsBannerLoaded(); ++i) {
        h.engine.RunFrame();
        sdk->WaitForWorker();
    }
    if (!ads.IsBannerLoaded()) state.SkipWithError("the banner did not load");
    for (auto _ : state) h.engine.RunFrame();
}
BENCHMARK(BM_FrameWithTheBannerShowing)->Unit(benchmark::kMicrosecond);

// One analytics event appended to analytics.jsonl (opened, written, closed: the game logs a handful).
void BM_AnalyticsLine(benchmark::State& state)
{
    TempFolder folder;
    LocalAppBackend backend(folder.Path(), [] { return std::string("2026-12-25 10:00:00"); });
    for (auto _ : state) backend.LogEvent("ad_reward_success");
}
BENCHMARK(BM_AnalyticsLine)->Unit(benchmark::kMicrosecond);
