#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "services/AdsFixture.h"

namespace {
struct Payments {
    int a = 0;
    int b = 0;
    std::function<void()> A()
    {
        return [this] { ++a; };
    }
    std::function<void()> B()
    {
        return [this] { ++b; };
    }
};
} // namespace

TEST_F(AdsTest, TheRewardIsEarnedWhenTheCountdownEndsAndAnAdvertClosedEarlyPaysNothing)
{
    Make();
    UntilLoaded();
    ASSERT_TRUE(ads->IsSdkInitialized());
    ASSERT_TRUE(ads->IsRewardedAdReady());
    int closed = 0;
    Subscription onClosed = ads->OnAdClosedEvent.Subscribe([&] { ++closed; });
    Payments paid;

    ads->ShowRewardedAd(paid.A());
    Frames(2);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(ads->IsShowingRewardedAd());
    Seconds(kAdvert - 0.5);
    EXPECT_EQ(paid.a, 0) << "not before the countdown has run out";
    Seconds(1);
    EXPECT_EQ(paid.a, 1);
    EXPECT_EQ(Count("ad_reward_success"), 1);
    CloseScreen();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ads->IsShowingRewardedAd());

    // The next offer: its advert was loading while the first one showed; closed early, it pays nothing,
    // and the first offer's action is not run again for it.
    ASSERT_TRUE(ads->IsRewardedAdReady());
    ads->ShowRewardedAd(paid.B());
    Seconds(kAdvert - 2);
    CloseScreen();
    Seconds(kAdvert);
    EXPECT_EQ(paid.a, 1);
    EXPECT_EQ(paid.b, 0);
    EXPECT_EQ(Count("ad_reward_success"), 1);
    EXPECT_EQ(closed, 2);
}

TEST_F(AdsTest, WithoutFillTheOfferTriesOnceMoreAfterThreeSecondsAndShowsNothing)
{
    Make(LocalAdsBehaviour::NoFill);
    int failedLoads = 0;
    Subscription onFailed = ads->OnAdFailedToLoadEvent.Subscribe([&] { ++failedLoads; });
    UntilLoaded();
    EXPECT_GE(failedLoads, 1);
    Payments paid;

    ads->ShowRewardedAd(paid.A());
    EXPECT_TRUE(g.log().Contains("Rewarded ad is not ready yet."));
    EXPECT_EQ(Count("ad_reward_failed"), 1);
    EXPECT_TRUE(ads->IsReloadPending());
    Seconds(AdsController::kReloadSeconds + 0.2);
    EXPECT_EQ(Count("ad_reward_failed"), 2) << "the one retry";
    EXPECT_FALSE(ads->IsReloadPending()) << "and no further one";
    Seconds(10);
    EXPECT_EQ(Count("ad_reward_failed"), 2);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(paid.a, 0);
    EXPECT_EQ(Count("ad_reward_success"), 0);
}

TEST_F(AdsTest, AnAdvertThatFailsToShowRunsNoActionAndIsReportedAsAFailure)
{
    Make(LocalAdsBehaviour::FailShow);
    UntilLoaded();
    ASSERT_TRUE(ads->IsRewardedAdReady());
    int failedShows = 0;
    Subscription onFailed = ads->OnAdFailedToShowEvent.Subscribe([&] { ++failedShows; });
    Payments paid;

    ads->ShowRewardedAd(paid.A());
    Seconds(kAdvert + 1);
    EXPECT_EQ(failedShows, 1);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_FALSE(ads->IsShowingRewardedAd()) << "the next offer may try again";
    EXPECT_EQ(paid.a, 0);
    EXPECT_EQ(Count("ad_reward_failed"), 1);
    EXPECT_EQ(Count("ad_reward_success"), 0);
}

TEST_F(AdsTest, NoAdvertBeforeTheTutorialEndsThenTheBannerAndARewardedAdvertLoad)
{
    RuntimeDB::localUser->userProgress.TutorialProgress = {};
    Make();
    Frames(2);
    EXPECT_TRUE(ads->adsLoaded) << "the start-up goes on";
    UntilLoaded();
    EXPECT_FALSE(ads->IsSdkInitialized());
    EXPECT_FALSE(sdk->initialized());
    EXPECT_EQ(g.Find("AdBanner"), nullptr);
    Payments paid;

    // The new-mob pop-up's offer during the tutorial: no advert, one retry, still none.
    ads->ShowRewardedAd(paid.A());
    EXPECT_TRUE(g.log().Contains("Rewarded ad is not ready yet."));
    Seconds(AdsController::kReloadSeconds + kLoad + kAdvert + 1);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(paid.a, 0);
    EXPECT_EQ(ads->rewardedAd, nullptr) << "nothing requested before the SDK starts";

    // The end of the tutorial starts the SDK.
    ads->Initialize();
    UntilLoaded();
    EXPECT_TRUE(g.log().Contains("Initialization complete"));
    EXPECT_NE(g.Find("AdBanner"), nullptr);
    EXPECT_TRUE(ads->IsBannerLoaded());
    EXPECT_TRUE(ads->IsRewardedAdReady());
    EXPECT_NE(ads->interstitialAd, nullptr);
    EXPECT_NE(ads->rewardedInterstitialAd, nullptr);
    EXPECT_TRUE(g.log().Contains("RewardedInterstitialAd loaded"));
}

TEST_F(AdsTest, TheBannerStandsBelowTheSafeAreaWhichShrinksByItsHeight)
{
    // A phone with an unsafe strip at the bottom: the banner stands on it, the game above the banner.
    g.backend().screen.safeArea = {0, 30, 540, 890};
    Make();
    UntilLoaded();
    ASSERT_TRUE(ads->IsBannerLoaded());
    const float banner = ads->bannerView->GetHeightInPixels();
    EXPECT_FLOAT_EQ(banner, 56);
    const Rect safe = g.engine().screen().safeArea;
    EXPECT_FLOAT_EQ(safe.y, 30);
    EXPECT_FLOAT_EQ(safe.h, 890 - banner);
    const Rect strip = g.Find("AdBanner")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_FLOAT_EQ(strip.y, safe.y + safe.h) << "right under the game's safe area";
    EXPECT_FLOAT_EQ(strip.y + strip.h, 30 + 890) << "right above the phone's unsafe strip";

    ads->DestroyBannerAd();
    Frame();
    EXPECT_FLOAT_EQ(g.engine().screen().safeArea.h, 890);
    EXPECT_EQ(g.Find("AdBanner"), nullptr);
}

TEST_F(AdsTest, InterstitialsAreShownOnlyWhenLoadedAndCountedEitherWay)
{
    Make();
    UntilLoaded();
    ASSERT_TRUE(ads->interstitialAd && ads->interstitialAd->IsLoaded());
    ads->ShowInterstitialAd();
    Frames(2);
    EXPECT_NE(Screen(), nullptr);
    EXPECT_EQ(Count("ad_interstitial_success"), 1);
    CloseScreen();
    ads->ShowInterstitialAd(); // the fresh one is still loading
    EXPECT_TRUE(g.log().Contains("Interstitial ad is not ready yet"));
    EXPECT_EQ(Count("ad_interstitial_failed"), 1);
}

// Mended: readiness was the advert object's existence, so an offer pressed while the next advert was
// still loading failed to show and still logged "ad_reward_success".
TEST_F(AdsTest, AnOfferPressedWhileTheAdvertLoadsWaitsForItAndCountsSuccessOnlyWhenPaid)
{
    Make();
    Frames(3); // initialised, the first rewarded advert loading
    ASSERT_NE(ads->rewardedAd, nullptr);
    ASSERT_FALSE(ads->IsRewardedAdReady());
    Payments paid;

    ads->ShowRewardedAd(paid.A());
    Frames(2);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(Count("ad_reward_success"), 0);
    Seconds(AdsController::kReloadSeconds);
    ASSERT_NE(Screen(), nullptr) << "the retry found it loaded";
    EXPECT_EQ(Count("ad_reward_success"), 0) << "nothing paid yet";
    Seconds(kAdvert + 0.5);
    EXPECT_EQ(paid.a, 1);
    EXPECT_EQ(Count("ad_reward_success"), 1);
}

// Mended: a retry 3 s later re-attached its action over a later offer's.
TEST_F(AdsTest, ALaterOfferCancelsTheRetryOfAnEarlierOne)
{
    Make();
    Frames(3);
    Payments paid;
    ads->ShowRewardedAd(paid.A()); // still loading: A will retry after 3 s
    ASSERT_TRUE(ads->IsReloadPending());
    Seconds(kLoad + 0.1);
    ASSERT_TRUE(ads->IsRewardedAdReady());

    // The player chooses offer B instead, and closes its advert early.
    ads->ShowRewardedAd(paid.B());
    EXPECT_FALSE(ads->IsReloadPending());
    Frames(6);
    CloseScreen();
    Seconds(kLoad + 0.1); // the next advert is ready long before A's retry would have come
    ASSERT_TRUE(ads->IsRewardedAdReady());
    Seconds(AdsController::kReloadSeconds);
    EXPECT_EQ(Screen(), nullptr) << "no advert the player did not ask for";
    Seconds(kAdvert + 1);
    EXPECT_EQ(paid.a, 0);
    EXPECT_EQ(paid.b, 0);
}

// Mended: presses of an offer while its advert shows queued more adverts, each paying again.
TEST_F(AdsTest, PressesDuringTheAdvertPayNothingMore)
{
    Make();
    UntilLoaded();
    Payments paid;
    ads->ShowRewardedAd(paid.A());
    Frames(2);
    for (int i = 0; i < 3; ++i) {
        ads->ShowRewardedAd(paid.A());
        Frames(10);
    }
    Seconds(kAdvert);
    EXPECT_EQ(paid.a, 1);
    CloseScreen();
    Seconds(AdsController::kReloadSeconds + kLoad + kAdvert + 1);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(paid.a, 1);
    EXPECT_EQ(Count("ad_reward_success"), 1);
    EXPECT_EQ(Count("ad_reward_failed"), 0);
}
