/*
 * Drives the main scene's interface after a real start-up: it presses buttons by object name, then
 * reads the state of panels, upgrade rows, coin indicators and labels. Enter must come first in
 * each test, because everything the helpers look up is built during that start-up. The tests also
 * change the shared local user directly to reach states quickly. The last group measures every
 * label under the listed panels with real fonts, in each language.
 */
#include "board/GameManager.h"
#include "core/LargeNumber.h"
#include "economy/DisplayIncome.h"
#include "economy/UpgradeElement.h"
#include "economy/UpgradesUIController.h"
#include "platform/Application.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlFontSet.h"
#include "platform/sdl/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "scenes/MainInterfaceBuilder.h"
#include "scenes/StartupHarness.h"
#include "scenes/rooms/MainRoomBuilder.h"
#include "scenes/templates/IncomeInfoTemplate.h"
#include "scenes/templates/UpgradesPanelTemplate.h"
#include "ui/GameSettings.h"
#include "ui/LocalizationHelper.h"
#include "ui/LocalizationService.h"
#include "ui/NoCurrencyController.h"

#include "platform/Services.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// The game's real start-up into the main scene, in the device language given.
class MainInterfaceTest : public ::testing::Test {
protected:
    // The system language outlives the fixture, so it is reset for later tests.
    ~MainInterfaceTest() override { Application::SetSystemLanguage("English"); }

    // Anything that should affect start-up, such as the safe area, has to be set before this call.
    // A failed ASSERT in here leaves only Enter; the calling test would still go on.
    void Enter(const std::string& language)
    {
        Application::SetSystemLanguage(language);
        h.StoreRecord(ReturningPlayer(300)); // the interface itself, without the tutorial over it
        h.Start();
        ASSERT_TRUE(h.StepUntil([] { return MainSceneReady::IsSet(); }));
    }
    GameObject& Find(const std::string& name)
    {
        GameObject* object = h.engine->FindObjectByName(name, true);
        if (!object) throw std::runtime_error("no object " + name);
        return *object;
    }
    // Throws when the object or its component is missing, so a renamed object shows up as a named
    // failure and not as a null access.
    template <class T> T& Get(const std::string& name)
    {
        T* component = Find(name).GetComponent<T>();
        if (!component) throw std::runtime_error(name + " lacks the component");
        return *component;
    }
    // A press on the button as a player makes it: only an interactable button answers.
    bool Click(const std::string& name)
    {
        // The answer is taken before the frames pass, so it tells whether this press was accepted,
        // whatever state the button has afterwards.
        const bool clicked = Get<Button>(name).Click();
        h.Step(20); // the panels' show and hide animations
        return clicked;
    }
    UpgradeElement& Row(const std::string& name) { return Get<UpgradeElement>("UpgradeElement:" + name); }
    UserProgress& progress() { return RuntimeDB::localUser->userProgress; }

    StartupHarness h;
};

TEST_F(MainInterfaceTest, LevelChangeReachesTheCellRowsAndTheReadOutBuiltAfterTheGameManager)
{
    Enter("English");
    ASSERT_TRUE(Click(MainRoomBuilder::kUpgradesButtonName));
    ASSERT_TRUE(Get<UpgradesUIController>(UpgradesPanelTemplate::kName).isEnabled);
    const int limit = progress().CanUnlockedMobsCells;
    // Every press must buy one board cell, so after as many presses as the limit allows the board
    // is full and the row has to lock.
    for (int i = 0; i < limit; ++i) EXPECT_TRUE(Click("UpgradeElement:BuyNewMobCell:None")) << i;
    UpgradeElement& cells = Row("BuyNewMobCell:None");
    EXPECT_EQ(static_cast<int>(progress().MobCells.size()), limit);
    EXPECT_FALSE(cells._button->IsInteractable());
    EXPECT_EQ(cells._currentLevel->text, "Needs lvl 3"); // the shipped table's first row with more board cells

    // Three levels up: the game manager raises the limits first, then the row and the read-out follow.
    const int before = progress().Level.userLevel;
    // For this record 300 experience is worth three levels, as the read-out check at the end
    // confirms. The event is raised only after the experience is in, so its listeners see the new
    // level.
    progress().Level.AddExp(300);
    GameManager::OnUserLevelChange.Raise();
    // Fatal on purpose: if the limit had not moved, an unlocked row below would mean nothing.
    ASSERT_GT(progress().CanUnlockedMobsCells, limit) << "the level table raises the board's limit by level 3";
    EXPECT_TRUE(cells._button->IsInteractable());
    // The row names the level to buy next, one above what is owned: with four cells bought it
    // reads "Lvl.5".
    EXPECT_EQ(cells._currentLevel->text, "Lvl." + std::to_string(limit + 1));
    EXPECT_EQ(Get<Text>("UserLevelText").text, std::to_string(before + 3));
}

TEST_F(MainInterfaceTest, MenuButtonsOpenOnePanelAtATimeAndThePanelsCloseByName)
{
    Enter("English");
    auto& upgrades = Get<UpgradesUIController>(UpgradesPanelTemplate::kName);
    auto& settings = Get<GameSettings>("GameSettings");
    Click(MainRoomBuilder::kUpgradesButtonName);
    EXPECT_TRUE(upgrades.isEnabled);
    Click(MainRoomBuilder::kSettingsButtonName);
    EXPECT_TRUE(settings.isEnabled);
    EXPECT_FALSE(upgrades.isEnabled) << "one menu panel at a time";
    Click("closeButton:GameSettings");
    EXPECT_FALSE(settings.isEnabled);
    Click(MainRoomBuilder::kUpgradesButtonName);
    // Leaves another tab selected before closing, so that the alpha check below proves that
    // closing returns the panel to its main tab.
    Click("UpgradesTab:Fighting");
    Click("closeButton:UpgradesPanel");
    EXPECT_FALSE(upgrades.isEnabled);
    EXPECT_FLOAT_EQ(upgrades.mainPanel.panel->alpha, 1) << "reopens on the board tab";
    EXPECT_TRUE(settings.AudioController) << "the switches reach the sound of the loading scene";
}

TEST_F(MainInterfaceTest, OnANotchedScreenTheUpgradeRowsLeaveTheCloseButtonFree)
{
    // Set before Enter so the interface is laid out for it from the start. The area begins at 60
    // and is 860 high, so it ends at 920.
    h.clockBackend.screen.safeArea = {0, 60, 540, 860};
    Enter("English");
    Click(MainRoomBuilder::kUpgradesButtonName);
    const auto& rows = Get<UpgradesUIController>(UpgradesPanelTemplate::kName).mainPanel.upgrades;
    // Requires a list long enough to compete with the close button for height; it also makes the
    // call to back() below valid.
    ASSERT_GE(rows.size(), 11u);
    Button& close = Get<Button>("closeButton:UpgradesPanel");
    const Rect closeBox = close.gameObject().GetComponent<RectTransform>()->ScreenRect();
    const Rect lastRow = rows.back()->gameObject().GetComponent<RectTransform>()->ScreenRect();
    EXPECT_LE(lastRow.y + lastRow.h, closeBox.y) << "the rows got lower to fit";
    // Asks the interface which button gets a press at that point, which also catches a row that
    // covers the close button.
    EXPECT_EQ(h.engine->ui().ButtonAt(closeBox.Center()), &close);
    EXPECT_TRUE(Click("closeButton:UpgradesPanel"));
}

TEST_F(MainInterfaceTest, EachCoinGainRisesAsPlusNByTheCoinReadOut)
{
    Enter("English");
    // Collects the texts of the indicators now in use; an empty result means that no gain is being
    // shown.
    auto busy = [this] {
        std::vector<std::string> texts;
        for (int i = 0; i < IncomeInfoTemplate::kIndicators; ++i) {
            auto& indicator = Get<DisplayIncome>("DisplayIncome:" + std::to_string(i));
            if (!indicator.isFree) texts.push_back(indicator.incomeText->text);
        }
        return texts;
    };
    progress().Income.coinsPerSecond = 1500;
    // The wait ends in the first frame that shows a gain, so exactly one payout is expected, with
    // the full 1500 in a single indicator.
    ASSERT_TRUE(h.StepUntil([&] { return !busy().empty(); }, 70)) << "a payout within a second";
    EXPECT_EQ(busy(), (std::vector<std::string>{"+" + LargeNumber::ToString(1500)}));
    auto* audio = dynamic_cast<SilentAudioDevice*>(&h.engine->audio());
    ASSERT_NE(audio, nullptr);
    for (const auto& played : audio->played) EXPECT_NE(played.id, "sound/collectResource") << "payouts are silent";
    // Only one frame passes after the coins drop, too short for another payout, so a second busy
    // indicator could come only from the spending.
    RuntimeDB::localUser->currency.Coins.SetValue(0); // spending shows nothing
    h.Step();
    EXPECT_EQ(busy().size(), 1u);
}

// Every label of the main room's interface shows a translated text that fits its box with the real
// font, in the longest states the game gets into.
class InterfaceTextsTest : public MainInterfaceTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The longest text the big-number formatter writes for amounts below 1e36, far past the dearest
    // price of the catalogues (a few hundred trillion).
    static double LongestAmount()
    {
        double longest = 0;
        size_t length = 0;
        // The uneven factor changes both the size and the digits: 1234, then about 12188, then
        // about 120372. Only a strictly longer text replaces the current best, so the smallest
        // sampled amount of the greatest length is returned.
        for (double amount = 1234; amount < 1e36; amount *= 9.87654321)
            if (LargeNumber::ToString(amount).size() > length) {
                length = LargeNumber::ToString(amount).size();
                longest = amount;
            }
        return longest;
    }

    static bool Under(const GameObject& object, const std::vector<std::string>& roots)
    {
        // The search starts at the object itself, so a label that is itself one of the roots
        // counts too.
        for (const GameObject* o = &object; o; o = o->parent())
            if (std::find(roots.begin(), roots.end(), o->name) != roots.end()) return true;
        return false;
    }

    static Rect BoxOf(const Text& text)
    {
        // Uses the nearest rectangle going upwards from the label, or an empty one if neither it
        // nor a parent has any.
        for (const GameObject* o = &text.gameObject(); o; o = o->parent())
            if (auto* rect = o->GetComponent<RectTransform>()) return rect->ScreenRect();
        return {};
    }
};

TEST_P(InterfaceTextsTest, LabelsAreTranslatedAndFitTheirBoxes)
{
    Enter(GetParam());
    // The long states: huge amounts, a full board row, a row at its last level, the no-coins pop-up.
    const double huge = LongestAmount();
    RuntimeDB::localUser->currency.Coins.SetValue(huge);
    RuntimeDB::localUser->currency.Gems.SetValue(huge);
    progress().Income.coinsPerSecond = huge;
    // The experience goes in before the cells are bought, so the presses below can run to the end
    // of the table and not stop at an early level limit.
    progress().Level.AddExp(123456.75);
    Click(MainRoomBuilder::kUpgradesButtonName);
    // Ends when the button refuses a press, which happens once the row has nothing more to sell.
    while (Click("UpgradeElement:BuyNewMobCell:None")) {
    }
    UpgradeElement& spawners = Row("BuyNewSpawnerCell:None");
    // Levels count from zero, so a row with five levels has its last one at 4. The field is
    // written directly, without a purchase, so ReInit is needed to bring the row's texts up to
    // date.
    spawners.upgradeActiveLevel()->level = static_cast<int>(spawners.upgrade().Levels.size()) - 1;
    spawners.ReInit();
    NoCurrencyController::Instance->NoCoinsPopup(huge);
    h.Step(20);
    // The rows' fixed words come from the table too.
    EXPECT_EQ(Row("BuyNewMobCell:None")._currentLevel->text, // past the level table's last row: done
              LocalizationService::GetTranslate("upgrade_level_max"));
    EXPECT_EQ(spawners._currentLevel->text, LocalizationService::GetTranslate("upgrade_level_max"));
    EXPECT_EQ(spawners._upgradePrice->text, LocalizationService::GetTranslate("upgrade_price_max"));
    // An untouched row covers the ordinary case, the translated prefix followed by the level
    // number.
    EXPECT_EQ(Row("IncreaseMaxSpawnerCellsIncome:Slime")._currentLevel->text,
              LocalizationService::GetTranslate("upgrade_level_prefix") + "1");

    SdlFontSet fonts(FontLocator::Find(FontLocator::DefaultDirectories(), true));
    // Labels outside these objects are not measured; a new panel has to be added here to be
    // covered.
    const std::vector<std::string> roots{MainInterfaceBuilder::kRoomsCanvasName,
                                         MainInterfaceBuilder::kHudName,
                                         UpgradesPanelTemplate::kName,
                                         "GameSettings",
                                         "NoCurrencyPopup",
                                         "ChapterPopup",
                                         "PotionsPanel",
                                         "RecipeBookPanel"};
    int checked = 0;
    for (Text* text : h.engine->FindObjectsOfType<Text>(true)) {
        const GameObject& object = text->gameObject();
        if (!Under(object, roots)) continue;
        if (auto* helper = object.GetComponent<LocalizationHelper>()) {
            // A label that still shows its key has no translated text in this language.
            EXPECT_NE(text->text, helper->key) << object.name << " shows its key";
        }
        // Empty labels have nothing to measure and are left out of the count.
        if (text->PlainText().empty()) continue;
        const Rect box = BoxOf(*text);
        TextLayoutInput in;
        // The layout gets the label's own font settings along with its box, so the verdict is
        // about this label and not about a default style.
        in.runs = text->Runs();
        in.fontSize = text->fontSize;
        in.minFontSize = text->minFontSize;
        in.bestFit = text->bestFit;
        in.bold = text->bold;
        // Rounded to the nearest pixel and not cut off, so a width of 99.6 is measured as 100 and
        // not 99.
        in.boxWidth = static_cast<int>(std::lround(box.w));
        in.boxHeight = static_cast<int>(std::lround(box.h));
        EXPECT_TRUE(TextLayout::Build(in, fonts).fits)
            << object.name << " \"" << text->text << "\" in " << in.boxWidth << "x" << in.boxHeight;
        ++checked;
    }
    // Guards against a search that finds few labels or none, which would let the loop pass without
    // checking much.
    EXPECT_GT(checked, 100) << "the rows of every tab are among them";
}

// Only the label test runs once per language; the MainInterfaceTest cases above run once each and
// choose their own language through Enter.
INSTANTIATE_TEST_SUITE_P(Languages, InterfaceTextsTest, ::testing::Values("English", "Russian"));
} // namespace
