/*
 * Presses the rating, advert and privacy buttons of a composed main scene and checks what reaches
 * the player's record. An advert test creates its service before Start brings the scene up, calls
 * Initialize, and steps frames until an advert is ready; a press then opens the advert screen, and
 * the reward lands in the live record once the advert has run out. The fixture shares the local
 * SDK with the controller, so that stepping can wait for its worker.
 */
#include "board/BoardFixture.h"
#include "board/GameManager.h"
#include "core/LargeNumber.h"
#include "economy/CurrencyOffersController.h"
#include "economy/OfflineRewardController.h"
#include "economy/OfflineTime.h"
#include "platform/Application.h"
#include "platform/local/LocalAdScreen.h"
#include "platform/local/LocalAdsSdk.h"
#include "platform/local/LocalReviewSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "rooms/dungeon/DungeonRoomController.h"
#include "scenes/MainSceneSettings.h"
#include "scenes/rooms/DungeonRoomBuilder.h"
#include "scenes/rooms/MainRoomBuilder.h"
#include "scenes/templates/CurrencyOffersPanelTemplate.h"
#include "scenes/templates/NewPopupTemplate.h"
#include "scenes/templates/OfflineRewardPanelTemplate.h"
#include "scenes/templates/PanelTemplate.h"
#include "services/AdsController.h"
#include "services/PrivacyPolicyController.h"
#include "services/ReviewController.h"
#include "ui/LocalizationService.h"
#include "ui/NewPopupCanvas.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// The main scene with the services of the loading scene beside it, as after start-up.
class ServicesInSceneTest : public BoardTest {
protected:
    // The object outlives scene loads and owns the component, so the returned reference is good
    // only while that object lives. Tests call this before Start, so that the service is there
    // when the scene comes up.
    template <class T> T& Service(const char* name)
    {
        GameObject& object = GameObject::Create(name);
        GameObject::DontDestroyOnLoad(object);
        return object.AddComponent<T>();
    }
    // Amounts go straight into the stored fields before any scene exists. Both tutorials are
    // marked complete, so a test meets the board as it is after them.
    User Player(double coins, double gems)
    {
        User player = BoardPlayer({"SlimeFirst"});
        player.currency.Coins._value = coins;
        player.currency.Gems._value = gems;
        player.userProgress.TutorialProgress.mainTutorialComplete = true;
        player.userProgress.TutorialProgress.newTutorialComplete = true;
        return player;
    }
    // Waits for the SDK's worker after each frame when there is an SDK. Without the wait, the
    // frame that notices a finished background load would depend on thread timing, and the fixed
    // frame counts in the tests could fall short.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            g().Step();
            if (ads) ads->WaitForWorker();
        }
    }
    // False both when no controller exists and when one exists but is hidden; a test that needs
    // the difference looks at Instance itself.
    bool NoticeShown() { return PrivacyPolicyController::Instance && PrivacyPolicyController::Instance->IsShown(); }
    // An advertising service whose adverts load in half a second and run for two.
    AdsController& AdvertService()
    {
        LocalAdsOptions options;
        options.loadSeconds = 0.5;
        options.advertSeconds = 2;
        ads = std::make_shared<LocalAdsSdk>(options);
        auto& controller = Service<AdsController>("AdsController");
        // Shared: the controller shows adverts with the SDK while Frames waits on it. Initialize
        // is left to the test, which calls it before expecting a ready advert.
        controller.sdk = ads;
        return controller;
    }

    std::shared_ptr<LocalAdsSdk> ads;
};
} // namespace

TEST_F(ServicesInSceneTest, TheReviewButtonOfTheSettingsStartsTheFlowThroughTheGameManager)
{
    auto sdk = std::make_shared<LocalReviewSdk>();
    Service<ReviewController>("ReviewController").sdk = sdk;
    Start(Player(0, 0));
    g().Click(MainRoomBuilder::kSettingsButtonName);
    // Twenty frames let the panel open before its review button is pressed; four more let the flow
    // finish.
    g().Step(20);
    g().Click("appReviewButton");
    g().Step(4);
    EXPECT_EQ(sdk->launches(), 1);
    EXPECT_TRUE(user().Settings.haveReviewedApp);
}

// The panel says how the rating went; a finished one leaves the button off.
TEST_F(ServicesInSceneTest, TheSettingsPanelSaysHowTheRatingWent)
{
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failed" : "rated");
        auto sdk = std::make_shared<LocalReviewSdk>(fail);
        Service<ReviewController>("ReviewController").sdk = sdk;
        Start(Player(0, 0));
        g().Click(MainRoomBuilder::kSettingsButtonName);
        g().Step(20);
        g().Click("appReviewButton");
        g().Step(4);
        EXPECT_EQ(g().Find("transferText")->GetComponent<Text>()->text,
                  fail ? "settings_review_failed" : "settings_review_done"); // no table in this scene
        // The expected state is fail itself: after a failed rating the button can be pressed
        // again, after a finished one it cannot.
        EXPECT_EQ(g().Find("appReviewButton")->GetComponent<Button>()->interactable, fail);
        game.reset(); // the next case starts afresh
        // The order matters: the old game goes first, then the statics are cleared, and only then
        // is a new game built, so it cannot pick up instances the old one left behind.
        ResetStatics();
        game = std::make_unique<TestGame>();
    }
}

// The player starts with 12 gems and is offered 3. The balance is set to 40 during the advert, so
// the payment must give 40 + 3 = 43; a total fixed at the press would give 15.
TEST_F(ServicesInSceneTest, TheGemOfferPaysItsAmountOnceTheAdvertHasRunToItsEnd)
{
    AdsController& controller = AdvertService();
    Start(Player(1000, 12));
    controller.Initialize();
    Frames(60);
    ASSERT_TRUE(controller.IsRewardedAdReady());

    g().Click(CurrencyOffersPanelTemplate::kOpenerName);
    Frames(20);
    auto& offers = *g().Find(CurrencyOffersPanelTemplate::kName)->GetComponent<CurrencyOffersController>();
    ASSERT_TRUE(offers.isEnabled);
    EXPECT_EQ(offers.gems, 3);
    EXPECT_EQ(offers._getGemsAdText->text, LargeNumber::ToString(3));
    EXPECT_EQ(offers._getCoinsAdText->text, LargeNumber::ToString(offers.coins));

    g().Click("_getGemsAdButton");
    Frames(2);
    ASSERT_NE(g().Find(LocalAdScreen::kName), nullptr) << "the advert covers the panel";
    EXPECT_GT(g().Find(LocalAdScreen::kName)->GetComponent<Canvas>()->sortingOrder,
              g().Find(CurrencyOffersPanelTemplate::kName)->GetComponent<Canvas>()->sortingOrder);
    user().currency.Gems.SetValue(40); // the balance moves while the advert runs: the offer stands
    // Long enough for the two-second advert to end. Its screen is still up afterwards, so the
    // checks below show that the reward is paid and stored before the player closes it.
    Frames(150);
    EXPECT_EQ(user().currency.Gems.Value(), 43);
    EXPECT_NE(Stored().find("\"Gems\":{\"_value\":43.0}"), std::string::npos) << Stored().substr(0, 200);
    g().Click(LocalAdScreen::kCloseButtonName);
    Frames(2);
    EXPECT_EQ(g().Find(LocalAdScreen::kName), nullptr);
}

// The boss advert deals five minutes of the team's damage, then waits out its cooldown, and stops for
// the day at its cap; its button says how long it waits.
TEST_F(ServicesInSceneTest, TheBossAdvertStrikesForAStretchOfTheTeamsDamageWithinItsLimits)
{
    SettableLocalTime device;
    AdsController& controller = AdvertService();
    User player = Player(0, 0);
    // One fighter gives the team some damage, and the boss's 1e9 health leaves room for a day's
    // worth of strikes.
    player.userProgress.FightCells.emplace_back(0);
    player.userProgress.FightCells.back().Mob = MobReference("ZombieFirst");
    player.userProgress.DungeonProgress.Mob = MobReference("StrayLast");
    player.userProgress.DungeonProgress.mobHealth = 1e9;
    Start(std::move(player));
    controller.Initialize();
    Frames(150);
    ASSERT_TRUE(controller.IsRewardedAdReady());
    DungeonRoomController& room = *DungeonRoomController::Instance;
    Button& button = *room.useDivideHealthPotionByAdButton;
    Text& wait = *room.adWaitText;
    // Read from the live record, as the test stores no figure of its own. At zero, the damage
    // check in the loop would pass without any strike.
    const double dps = progress().DungeonProgress.damagePerSecond;
    ASSERT_GT(dps, 0);
    const MainSceneSettings::Adverts rules = MainSceneSettings::Load(TestAssets()).adverts;
    ASSERT_GE(rules.boss.cooldownSeconds, 240);
    EXPECT_TRUE(button.interactable);
    EXPECT_FALSE(wait.gameObject().activeSelf());

    // Uses up the daily cap. Between two adverts the clock moves by exactly one cooldown; after
    // the last it is left alone, so the text checked behind the loop is the one for a reached cap.
    for (int paid = 1; paid <= rules.boss.dailyCap; ++paid) {
        const double before = progress().DungeonProgress.mobHealth;
        button.Click();
        Frames(150);
        // The allowance is six seconds of the team's own hits, which go on while the frames run,
        // plus a billionth for rounding. At 10 damage a second and a stretch of 300 seconds, 3000
        // is expected, give or take about 60.
        EXPECT_NEAR(before - progress().DungeonProgress.mobHealth, dps * rules.bossTeamDamageSeconds,
                    dps * rules.bossTeamDamageSeconds * 1e-9 + 2 * dps * 3)
            << "advert " << paid << ": the stretch, beside the team's own hits while it ran";
        g().Click(LocalAdScreen::kCloseButtonName);
        Frames(40);
        ASSERT_EQ(g().Find(LocalAdScreen::kName), nullptr);

        // Waiting: pressed again, nothing shows.
        EXPECT_FALSE(button.interactable);
        ASSERT_TRUE(wait.gameObject().activeSelf());
        // The wait reads as minutes, a colon and two-digit seconds: 245 seconds gives 4:05, 300
        // gives 5:00.
        if (paid < rules.boss.dailyCap) {
            // The device clock stands still here: the whole cooldown is left.
            EXPECT_EQ(wait.text, std::to_string(rules.boss.cooldownSeconds / 60) + ":" +
                                     (rules.boss.cooldownSeconds % 60 < 10 ? "0" : "") +
                                     std::to_string(rules.boss.cooldownSeconds % 60));
            button.Click();
            Frames(10);
            EXPECT_EQ(g().Find(LocalAdScreen::kName), nullptr) << "no advert while it cools down";
            device.seconds += rules.boss.cooldownSeconds;
            Frames(40);
            EXPECT_TRUE(button.interactable) << "after advert " << paid;
        }
    }
    EXPECT_EQ(wait.text, LocalizationService::GetTranslate("advert_tomorrow"));
    // Tells the two limits apart: one more cooldown does not help once the cap is reached, while a
    // further 24 hours reaches another day.
    device.seconds += rules.boss.cooldownSeconds;
    Frames(40);
    EXPECT_FALSE(button.interactable) << "the day's cap holds after the cooldown";
    device.seconds += 24 * 3600;
    Frames(40);
    EXPECT_TRUE(button.interactable) << "a new day";
    EXPECT_NE(Stored().find("\"RewardedAdverts\":{\"Uses\":[{\"offer\":\"BossDamage\""), std::string::npos);
}

// The coin offer pays minutes of income, not a multiple of the wallet, and each offer keeps its own wait.
TEST_F(ServicesInSceneTest, TheCoinOfferPaysMinutesOfIncomeAndThenWaits)
{
    SettableLocalTime device;
    AdsController& controller = AdvertService();
    Start(Player(1e6, 0));
    controller.Initialize();
    Frames(60);
    progress().Income.coinsPerSecond = 3;
    g().Click(CurrencyOffersPanelTemplate::kOpenerName);
    Frames(20);
    auto& offers = *g().Find(CurrencyOffersPanelTemplate::kName)->GetComponent<CurrencyOffersController>();
    const MainSceneSettings::Adverts rules = MainSceneSettings::Load(TestAssets()).adverts;
    // Income over the configured stretch, but at least the price of a mob: 3 coins a second over
    // 600 seconds would offer 1800 unless a mob costs more.
    EXPECT_DOUBLE_EQ(offers.coins, std::max(3 * rules.coinsIncomeSeconds, GameManager::GetMobPrice()));
    EXPECT_LT(offers.coins, 1e6) << "not a multiple of the wallet";

    const double before = user().currency.Coins.Value();
    g().Click("_getCoinsAdButton");
    Frames(150);
    // The allowance of 9 coins is three seconds of income, which keeps coming in while the advert
    // runs.
    EXPECT_NEAR(user().currency.Coins.Value() - before, offers.coins, 3 * 3);
    g().Click(LocalAdScreen::kCloseButtonName);
    Frames(40);
    EXPECT_FALSE(offers._getCoinsAdButton->interactable);
    EXPECT_TRUE(offers._getCoinsWaitText->gameObject().activeSelf());
    EXPECT_TRUE(offers._getGemsAdButton->interactable) << "the gem offer keeps its own limits";
    EXPECT_FALSE(offers._getGemsWaitText->gameObject().activeSelf());
    const double after = user().currency.Coins.Value();
    // Calls the handler directly, past the disabled button, so the wait has to hold there too. The
    // frames that follow would be enough for an advert to run and pay.
    offers.GeCoinsAd();
    Frames(150);
    EXPECT_EQ(g().Find(LocalAdScreen::kName), nullptr);
    EXPECT_NEAR(user().currency.Coins.Value(), after, 3 * 3) << "only income while it waits";
}

TEST_F(ServicesInSceneTest, ThePrivacyNoticeCoversTheGameUntilAcceptedAndThenNeverComesBack)
{
    // With no acceptance stored, the notice comes up in Start; the second start below, with the
    // key in place, goes without it.
    g().prefs().DeleteKey(TestGame::kPrivacyAcceptedKey);
    Start(Player(0, 0));
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(g().engine().ui().ButtonAt(g().ScreenPointOf(*g().Find("SpawnButton"))), nullptr)
        << "nothing under the notice takes a press";

    g().Click("learnMoreBtn:PrivacyPolicy");
    // The policy page shipped with the game, by its absolute file address.
    const std::string url = Application::LastOpenedURL();
    ASSERT_TRUE(url.starts_with("file:///")) << url;
    EXPECT_TRUE(url.ends_with("/privacy.html")) << url;
    EXPECT_TRUE(std::filesystem::equivalent(url.substr(7), TestAssets() / "privacy.html")) << url;
    EXPECT_TRUE(NoticeShown()) << "learn more does not dismiss it";
    EXPECT_FALSE(g().prefs().HasKey(PrivacyPolicyController::kPrefsKey));

    g().Click("acceptBtn:PrivacyPolicy");
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(g().prefs().GetString(PrivacyPolicyController::kPrefsKey), "TRUE");
    EXPECT_EQ(Stored().find("PrivacyPolicy"), std::string::npos) << "beside the record, not in it";

    // The next start.
    g().LoadScene(1, [this] {
        GameObject::Create("Main Camera").AddComponent<Camera>();
        // The parts still point at objects of the scene being replaced, so they are emptied before
        // the new camera and assets go in and Compose reads them.
        parts = {};
        parts.camera = g().Find("Main Camera");
        parts.assets = TestAssets();
        MainScene::Compose(parts);
    });
    g().Step(3);
    EXPECT_FALSE(PrivacyPolicyController::Instance);
    EXPECT_EQ(g().Find("acceptBtn:PrivacyPolicy"), nullptr);
}

// The controller exists but keeps the notice hidden while the record has no user name. Staying
// hidden must not count as accepting, so the key stays absent.
TEST_F(ServicesInSceneTest, ARecordWithoutANameShowsNoNoticeAndStoresNoAcceptance)
{
    g().prefs().DeleteKey(TestGame::kPrivacyAcceptedKey);
    User player = Player(0, 0);
    player.userName.clear();
    Start(player);
    EXPECT_TRUE(PrivacyPolicyController::Instance);
    EXPECT_FALSE(NoticeShown());
    EXPECT_FALSE(g().prefs().HasKey(PrivacyPolicyController::kPrefsKey));
}

// The new-mob pop-up's advert offer reaches the advertising service: three gems once the advert has run
// to its end, and the pop-up closes.
TEST_F(ServicesInSceneTest, TheNewMobPopupsAdvertOfferPaysThreeGemsAndCloses)
{
    AdsController& controller = AdvertService();
    Start(Player(0, 5));
    controller.Initialize();
    Frames(60);
    MobSO mob;
    mob.MobType = MobType::Zombie;
    mob.MobTier = MobTier::First;
    // Opens the pop-up directly for a first-tier Zombie. The player has 5 gems, so the three from
    // the advert must make 8.
    NewPopupCanvas::Instance->InitializeNewPopup(mob);
    Frames(20);
    g().Click(PanelTemplate::ControlName("getx3Button", NewPopupTemplate::kName));
    Frames(2);
    ASSERT_NE(g().Find(LocalAdScreen::kName), nullptr);
    Frames(130);
    EXPECT_EQ(user().currency.Gems.Value(), 5 + NewPopupCanvas::kAdvertGems);
    EXPECT_FALSE(NewPopupCanvas::Instance->isEnabled);
}

// The dungeon's offer for a player without boss-halving potions: the boss takes the advert's stretch
// of the team's damage once the advert has run to its end, and nothing when it is closed early.
TEST_F(ServicesInSceneTest, TheDungeonsAdvertOfferStrikesTheBossOnlyWhenTheRewardIsEarned)
{
    AdsController& controller = AdvertService();
    User player = Player(0, 0);
    player.userProgress.DungeonProgress.damagePerSecond = 2; // stored; no fighter hits meanwhile
    player.userProgress.DungeonProgress.mobHealth = 1e6;
    Start(std::move(player));
    controller.Initialize();
    Frames(60);
    Button& offer = *g().Find(DungeonRoomBuilder::kUsePotionByAdButtonName)->GetComponent<Button>();
    double& health = user().userProgress.DungeonProgress.mobHealth;
    const double before = health;

    ASSERT_TRUE(offer.Click());
    Frames(30);
    g().Click(LocalAdScreen::kCloseButtonName); // early: nothing
    // The abandoned advert is used up; these frames also give the next one time to load, which the
    // readiness check below relies on.
    Frames(60);
    EXPECT_EQ(health, before);
    EXPECT_TRUE(offer.interactable) << "an advert closed early is not counted";

    ASSERT_TRUE(controller.IsRewardedAdReady());
    ASSERT_TRUE(offer.Click());
    Frames(130);
    // No allowance for hits here, as nobody is fighting. With a stretch of 300 seconds, 2 damage a
    // second takes 600, from 1000000 to 999400.
    EXPECT_DOUBLE_EQ(health, before - 2 * DungeonRoomController::Instance->bossAdvertDamageSeconds);
}

// The offline panel's advert offer: the earnings are paid twice more once the advert has run to its end.
TEST_F(ServicesInSceneTest, TheOfflinePanelsAdvertOfferPaysTheEarningsOnceTheRewardIsEarned)
{
    AdsController& controller = AdvertService();
    controller.Initialize();
    User player = Player(0, 0);
    player.userProgress.SpawnerCells.emplace_back(0);
    player.userProgress.SpawnerCells.back().Mob = MobReference("SlimeFirst");
    player.userProgress.CanUnlockedSpawnerCells = 1;
    // Far above the 3600 coins earned in the hour away, so the cap does not cut them.
    player.userProgress.OfflineEarning.maxCoinsAmount = 1e6;
    player.userProgress.OfflineEarning.lastGameExit = "2024-03-09 16:05:42"; // an hour before the test's clock
    Start(player);
    Frames(60);
    auto& panel = *g().Find(OfflineRewardPanelTemplate::kName)->GetComponent<OfflineRewardController>();
    ASSERT_TRUE(panel.isEnabled);
    ASSERT_TRUE(controller.IsRewardedAdReady());
    // Taken after the panel has opened, when the first 3600 coins are already paid, so the
    // difference shows only the advert's share and running income.
    const double before = user().currency.Coins.Value();

    ASSERT_TRUE(panel.CollectX2Button->interactable) << panel.GetCoinsText->text;
    g().Click("CollectX2Button");
    Frames(60);
    ASSERT_NE(g().Find(LocalAdScreen::kName), nullptr);
    // The spawner's coin a second goes on; the hour away (3600 coins, paid once on opening) waits.
    EXPECT_LT(user().currency.Coins.Value() - before, 10) << "nothing before the reward";
    // With the sixty frames above, this takes the advert past its end. Twice 3600 is 7200, and the
    // check is at-least because the spawner keeps earning.
    Frames(80);
    EXPECT_GE(user().currency.Coins.Value() - before, 2 * 3600);
    EXPECT_FALSE(panel.isEnabled);
}
