/*
 * Exercises the popup that tells a player which coins, gems, resource or potion they lack. The
 * fixture builds audio, a small English table and the popup, then runs one frame. The tests call
 * the popup's entry points and read back its text, visible images, sounds and the shared raycast
 * switch. The last test starts from the plain base fixture, because it needs the real tables and a
 * Russian device before anything is built.
 */
#include "ui/NoCurrencyController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "scenes/templates/LocalizationServiceTemplate.h"
#include "scenes/templates/NoCurrencyPopupTemplate.h"
#include "support/TestAssets.h"
#include "ui/UiTestFixture.h"

namespace {
// The potion phrase takes the potion's own localized name in place of {0}: DamageSpeed is looked
// up as potion_DamageSpeed, giving "No Attack Speed potion left".
const UiTest::Pairs kEnglish = {{"no_currency_warning", "Not enough"},
                                {"no_potion_warning", "No {0} potion left"},
                                {"potion_DamageSpeed", "Attack Speed"}};
} // namespace

class NoCurrencyControllerTest : public UiTest {
protected:
    NoCurrencyControllerTest()
    {
        MakeAudio();
        MakeLocalization("English", kEnglish, {});
        popup = &NoCurrencyPopupTemplate::Build(nullptr);
        popup->resourceIcon = [](ResourceType type) { return "icon:" + std::to_string(static_cast<int>(type)); };
        popup->potionPicture = [](PotionType type) -> std::optional<PotionPicture> {
            // The one potion without a picture, which the missing-catalogue test relies on.
            if (type == PotionType::FastTimeForward) return std::nullopt;
            const std::string n = std::to_string(static_cast<int>(type));
            return PotionPicture{Color::Rgb(10, 20, 30), "buff:" + n, "bottle:" + n};
        };
        g.Step();
    }

    bool Shown(const Ref<Image>& image) const { return image->gameObject().activeSelf(); }
    // currencyImage, BG, WaterImage, BuffImage, PotionImage
    std::vector<bool> Parts() const
    {
        // BottleImage is not in this list, so tests check it separately.
        return {Shown(popup->currencyImage), Shown(popup->BG), Shown(popup->WaterImage), Shown(popup->BuffImage),
                Shown(popup->PotionImage)};
    }
    std::string Description() const { return popup->description->text; }

    NoCurrencyController* popup = nullptr;
};

TEST_F(NoCurrencyControllerTest, CoinsShortfallOpensThePopupWithTheAmount)
{
    EXPECT_EQ(NoCurrencyController::Instance.get(), popup);
    EXPECT_FALSE(popup->canvas->enabled());
    popup->NoCoinsPopup(1500);
    // 1500 is shortened to 1.50K, and the exclamation mark is added after the table's phrase,
    // which has none.
    EXPECT_EQ(Description(), "Not enough 1.50K!");
    EXPECT_EQ(Parts(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(popup->currencyImage->sprite, popup->coinsSprite);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"sound/failure", "sound/open"}));
    // Entry 0 is the failure sound, which comes before the opening one.
    EXPECT_FLOAT_EQ(g.audio().played[0].volume, 0.5f);
    EXPECT_TRUE(popup->isEnabled);
    EXPECT_FALSE(RaycastController::IsRaycastEnabled());
    // The flag and the raycast switch change within the call; the canvas is checked only after a
    // frame has run.
    g.Step();
    EXPECT_TRUE(popup->canvas->enabled());

    g.Click("closeButton:NoCurrencyPopup");
    EXPECT_FALSE(popup->isEnabled);
    EXPECT_TRUE(RaycastController::IsRaycastEnabled());
    // Closing frees raycasts at once, while the canvas is given half a second to go dark.
    g.StepSeconds(0.5);
    EXPECT_FALSE(popup->canvas->enabled());
}

TEST_F(NoCurrencyControllerTest, EachEntryShowsItsOwnPictureAndResetsTheLast)
{
    popup->NoPotionPopup(PotionType::DamageSpeed, 3);
    EXPECT_EQ(Parts(), (std::vector<bool>{false, true, true, true, true}));
    EXPECT_EQ(popup->WaterImage->color, Color::Rgb(10, 20, 30));
    EXPECT_EQ(popup->BG->color, Color::Rgb(10, 20, 30));
    // The 3 comes from the enum's number through potionPicture, not from the second argument of
    // the call.
    EXPECT_EQ(popup->BuffImage->sprite, "buff:3");
    // Stops the test here when the reference is empty, since the next lines dereference it.
    ASSERT_TRUE(popup->BottleImage);
    EXPECT_TRUE(Shown(popup->BottleImage));
    EXPECT_EQ(popup->BottleImage->sprite, "bottle:3") << "the potion's own picture, its buff beside it";
    EXPECT_EQ(Description(), "No Attack Speed potion left") << "names the potion, not a price";

    popup->NoGemsPopup(12345);
    EXPECT_EQ(Parts(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_FALSE(Shown(popup->BottleImage));
    EXPECT_EQ(popup->currencyImage->sprite, popup->gemsSprite);
    // Three significant figures again: 12345 becomes 12.3K.
    EXPECT_EQ(Description(), "Not enough 12.3K!");

    popup->NoResourcePopup(ResourceType::GoldDust, 2.5);
    EXPECT_EQ(Parts(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(popup->currencyImage->sprite, "icon:6");
    EXPECT_EQ(Description(), "Not enough 2.5!"); // two significant figures below ten

    // A call while the popup is open closes and reopens it with the new shortfall.
    const std::vector<std::string> clips = PlayedClips();
    EXPECT_EQ(clips.back(), "sound/open");
    EXPECT_TRUE(popup->isEnabled);
    // Three calls give two closing sounds, because the first call found the popup closed.
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "sound/close"), 2);
}

TEST_F(NoCurrencyControllerTest, APotionMissingFromTheCatalogueStillOpensThePopup)
{
    popup->NoPotionPopup(PotionType::FastTimeForward, 1);
    // The potion parts show even though the lookup returned nothing; the log line is what tells
    // the two cases apart.
    EXPECT_EQ(Parts(), (std::vector<bool>{false, true, true, true, true}));
    EXPECT_TRUE(popup->isEnabled);
    EXPECT_TRUE(g.log().Contains("No potion FastTimeForward"));
}

TEST_F(NoCurrencyControllerTest, ASecondPopupRemovesItself)
{
    auto& second = NoCurrencyPopupTemplate::Build(nullptr);
    // No frame is run in between, so the duplicate must be gone by the time Build returns, with
    // Instance still on the first popup.
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_EQ(NoCurrencyController::Instance.get(), popup);
}

TEST_F(UiTest, RussianPlayersReadTheShortfallInRussian)
{
    // The language is set before the service is built, so the service starts on a Russian device.
    Application::SetSystemLanguage("Russian");
    LocalizationServiceTemplate::Build(nullptr, TestAssets());
    auto& popup = NoCurrencyPopupTemplate::Build(nullptr);
    popup.NoCoinsPopup(1500);
    EXPECT_EQ(popup.description->text, "Не хватает средств! Нужно 1.50K!");
    g.Step();
    EXPECT_EQ(g.Find("Title")->GetComponent<Text>()->text, "Упс!");
    EXPECT_EQ(g.Find("closeButton:NoCurrencyPopup")->Find("Label")->GetComponent<Text>()->text, "ОК");
}
