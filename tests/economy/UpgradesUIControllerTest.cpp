/*
 * Tests the upgrades panel from catalogue to purchase. The fixture installs a catalogue of seven
 * items and a table of level limits as shared database instances, and Panel then builds the
 * controller, which turns catalogue items into rows filed under the main, fighting and additional
 * sub-panels. The tests follow the row order, the tab switching, a purchase by click, the reaction
 * to a level change and an item without a player entry. Changes to the player's record that should
 * shape the rows come before Panel is called.
 */
#include "economy/UpgradesUIController.h"
#include "economy/UpgradesFixture.h"
#include "platform/ui/Canvas.h"
#include "scenes/templates/UpgradesPanelTemplate.h"

#include <memory>

class UpgradesUIControllerTest : public UpgradesTest {
protected:
    using PanelType = UpgradesUIController::UpgradePanelType;

    UpgradesUIControllerTest()
    {
        // The groups are deliberately interleaved here: Main, Mining, Main, Fighting, Additional,
        // Crafting, Fighting. A panel that merely copied catalogue order would therefore fail the
        // order test.
        auto catalogue = std::make_shared<UpgradesDatabase>();
        catalogue->UpgradesSO = {
            Item(UpgradeType::BuyNewMobCell, UpgradeRoomType::Main, MobType::None, 6),
            Item(UpgradeType::IncreaseMaxMiningCellsIncome, UpgradeRoomType::Mining, MobType::Slime),
            Item(UpgradeType::BuyNewSpawnerCell, UpgradeRoomType::Main),
            Item(UpgradeType::IncreaseMaxFightingCellsDPS, UpgradeRoomType::Fighting, MobType::Zombie),
            Item(UpgradeType::IncreaseMaxOfflineCoins, UpgradeRoomType::Additional),
            Item(UpgradeType::IncreaseMaxPotionMultiplier, UpgradeRoomType::Crafting),
            Item(UpgradeType::BuyNewFightingCell, UpgradeRoomType::Fighting),
        };
        // Index 5 is the Crafting item. Inserting or moving an item above it means changing this
        // index too.
        catalogue->UpgradesSO[5].PotionType = PotionType::MiningSpeed;
        UpgradesDatabase::SetInstance(catalogue);
        auto levels = std::make_shared<UserProgressDatabase>();
        // Row index equals user level. The second number matches the spawner limit the tests
        // expect (3 at level 2), and the third fits the board cell limit (4 at level 2).
        levels->progressByLevels = {{0, 1, 2, 1, 0}, {1, 2, 3, 1, 0}, {2, 3, 4, 2, 0}};
        UserProgressDatabase::SetInstance(levels);
        // One spawner, two board cells and one fighting cell; the limits and counts expected below
        // start from these numbers.
        GiveCells(1, 2, 1);
    }

    // The panel is built after the game manager has started, as in the main scene.
    UpgradesUIController& Panel()
    {
        // The step after building gives the controller its start, so the rows exist when the
        // reference is returned.
        UpgradesUIController& panel = UpgradesPanelTemplate::Build(nullptr);
        g.Step();
        return panel;
    }
    // Reads the controller's own list of rows, whereas Children reads the scene objects under a
    // container. The two can differ, as the main sub-panel shows.
    static std::vector<std::string> Names(const std::vector<Ref<UpgradeElement>>& rows)
    {
        std::vector<std::string> names;
        for (const auto& row : rows) names.push_back(row->gameObject().name);
        return names;
    }
    static std::vector<std::string> Children(const Ref<GameObject>& container)
    {
        std::vector<std::string> names;
        for (const GameObject* child : container->children()) names.push_back(child->name);
        return names;
    }
    // The row must exist: Find yields nullptr for an absent name, and the result is dereferenced
    // at once.
    UpgradeElement& RowNamed(const std::string& name) { return *g.Find(name)->GetComponent<UpgradeElement>(); }
    // The order is main, fighting, additional, so {0, 1, 0} means that the fighting tab is
    // showing.
    std::vector<float> Alphas(UpgradesUIController& panel)
    {
        return {panel.mainPanel.panel->alpha, panel.fightingPanel.panel->alpha, panel.additionalPanel.panel->alpha};
    }
};

TEST_F(UpgradesUIControllerTest, RowsAreFiledByGroupInCatalogueOrder)
{
    UpgradesUIController& panel = Panel();
    EXPECT_EQ(Children(panel.mainPanel.container),
              (std::vector<std::string>{"UpgradeElement:BuyNewMobCell:None", "UpgradeElement:BuyNewSpawnerCell:None",
                                        "UpgradeElement:IncreaseMaxMiningCellsIncome:Slime",
                                        "UpgradeElement:IncreaseMaxPotionMultiplier:None"}))
        << "groups in ascending order; Mining and Crafting items sit in the main container";
    // This list holds the two Main items, while the container above holds four rows, because the
    // Mining and Crafting rows are placed there without being listed here.
    EXPECT_EQ(Names(panel.mainPanel.upgrades),
              (std::vector<std::string>{"UpgradeElement:BuyNewMobCell:None", "UpgradeElement:BuyNewSpawnerCell:None"}));
    EXPECT_EQ(Names(panel.fightingPanel.upgrades),
              (std::vector<std::string>{"UpgradeElement:IncreaseMaxFightingCellsDPS:Zombie",
                                        "UpgradeElement:BuyNewFightingCell:None"}));
    // In the fighting sub-panel, container and list agree, and both keep the catalogue order
    // within the group.
    EXPECT_EQ(Children(panel.fightingPanel.container), Names(panel.fightingPanel.upgrades));
    EXPECT_EQ(Names(panel.additionalPanel.upgrades),
              (std::vector<std::string>{"UpgradeElement:IncreaseMaxOfflineCoins:None"}));
    // Counts the Mining and Crafting rows too: the three lists checked above add up to 2 + 2 + 1 =
    // 5, and these two make seven.
    EXPECT_EQ(panel.rows().size(), 7u);
    EXPECT_EQ(RowNamed("UpgradeElement:IncreaseMaxPotionMultiplier:None").upgrade().PotionType,
              PotionType::MiningSpeed);
}

TEST_F(UpgradesUIControllerTest, TabsShowOneSubPanelAndClosingReturnsToMain)
{
    UpgradesUIController& panel = Panel();
    EXPECT_EQ(Alphas(panel), (std::vector<float>{1, 0, 0}));
    panel.Open();
    g.StepSeconds(0.3);
    g.Click(UpgradesPanelTemplate::TabName("Fighting"));
    EXPECT_EQ(Alphas(panel), (std::vector<float>{0, 1, 0}));
    // Transparency alone would not stop presses, so both input flags are checked along with the
    // alpha.
    EXPECT_TRUE(panel.fightingPanel.panel->interactable && panel.fightingPanel.panel->blocksRaycasts);
    EXPECT_FALSE(panel.mainPanel.panel->interactable || panel.mainPanel.panel->blocksRaycasts);
    EXPECT_FALSE(RowNamed("UpgradeElement:BuyNewMobCell:None")._button->IsInteractable())
        << "rows of a hidden sub-panel take no press";
    g.Click(UpgradesPanelTemplate::TabName("Additional"));
    EXPECT_EQ(Alphas(panel), (std::vector<float>{0, 0, 1}));

    // Closed from the Additional tab, so returning to the main sub-panel is a real change and not
    // the state it already had.
    panel.Close();
    EXPECT_EQ(Alphas(panel), (std::vector<float>{1, 0, 0}));
    EXPECT_FALSE(panel.isEnabled);
    // The exact list also shows that the two tab clicks played no clip.
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"sound/open", "sound/close"}));
}

TEST_F(UpgradesUIControllerTest, ScriptClickOnARowBuysIt)
{
    // Two board cells are owned, so a limit of 3 leaves room for exactly one purchase.
    progress().CanUnlockedMobsCells = 3;
    UpgradesUIController& panel = Panel();
    panel.Open();
    g.StepSeconds(0.3);
    // Clears what was noted up to now, so that Saved() below speaks for the click and not for the
    // setup.
    Forget();
    g.Click("UpgradeElement:BuyNewMobCell:None");
    EXPECT_EQ(progress().MobCells.size(), 3u);
    EXPECT_EQ(Entry(UpgradeType::BuyNewMobCell, MobType::None, UpgradeRoomType::Main).level, 1);
    EXPECT_DOUBLE_EQ(Coins(), 10000 - 100);
    EXPECT_TRUE(Saved());
    // The third cell uses up the limit of 3. Row 2 of the level table is the first to offer 4,
    // hence level 2.
    EXPECT_EQ(RowNamed("UpgradeElement:BuyNewMobCell:None")._currentLevel->text, "Needs lvl 2");
}

TEST_F(UpgradesUIControllerTest, LevelChangeReEnablesCellRowsThroughTheRaisedLimits)
{
    progress().CanUnlockedSpawnerCells = 1; // one spawner cell owned: level-limited
    UpgradesUIController& panel = Panel();
    (void)panel;
    UpgradeElement& spawners = RowNamed("UpgradeElement:BuyNewSpawnerCell:None");
    ASSERT_EQ(Texts(spawners), (RowTexts{"Needs lvl 1", "100", "1 / 4", false}));

    // Declared before the subscription that captures it by reference, so the counter outlives the
    // handle.
    int levelUps = 0;
    auto heard = GameManager::onLevelUp.Subscribe([&] { ++levelUps; });
    // What the board does after a spawn: experience, then one announcement for a changed level.
    UserLevel& level = progress().Level;
    const int before = level.userLevel;
    // At 100 experience a level, 250 reaches level 2 in one jump, yet a single onLevelUp is
    // expected further down.
    level.AddExp(250);
    ASSERT_NE(level.userLevel, before);
    // Placed between the gain and the announcement, so the save checked below has to come from
    // handling the announcement.
    Forget();
    // No engine step follows: the new limit, the onLevelUp event, the save and the redrawn row
    // must all be in place when Raise returns.
    GameManager::OnUserLevelChange.Raise();
    EXPECT_EQ(progress().CanUnlockedSpawnerCells, 3) << "level 2 reads row 2";
    EXPECT_EQ(levelUps, 1);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(Texts(spawners), (RowTexts{"Lvl.1", "100", "1 / 4", true}));
}

TEST_F(UpgradesUIControllerTest, CatalogueItemWithoutAPlayerEntryGetsNoRow)
{
    auto& list = progress().Upgrades.Upgrades;
    // The entry has to go before Panel() runs, because the rows are made while the panel is being
    // built and started.
    std::erase_if(list, [](const Upgrade& entry) { return entry.UpgradeType == UpgradeType::IncreaseMaxOfflineCoins; });
    UpgradesUIController& panel = Panel();
    EXPECT_TRUE(panel.additionalPanel.upgrades.empty());
    EXPECT_EQ(g.Find("UpgradeElement:IncreaseMaxOfflineCoins:None"), nullptr);
    // One fewer than the seven catalogue items: the missing entry costs its own row and leaves the
    // others standing.
    EXPECT_EQ(panel.rows().size(), 6u);
    EXPECT_TRUE(g.log().Contains("no entry for IncreaseMaxOfflineCoins"));
}
