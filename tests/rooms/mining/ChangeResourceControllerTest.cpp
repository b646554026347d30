/*
 * Checks the panel on which a mining cell's resource is chosen and locked resources are bought.
 * One panel serves several cells: opening it from a cell binds its entries to that cell, an unlock
 * pays and saves while the panel stays open, and a selection closes it and hands the resource to
 * the cell. The tests click the entries' own buttons and then compare the wallet, the cell's
 * record and the stored JSON with what the click should have changed.
 */
#include "rooms/mining/MiningFixture.h"

namespace {
// A player whose only unlocked resource is None, with one mining cell holding a SlimeThird.
User LockedPlayer(double coins, double gems)
{
    User user = MiningPlayer({"SlimeThird"}, ResourceType::None);
    // Sets the flag on every entry, so nothing that MiningPlayer unlocked stays open.
    for (Resource& entry : user.userProgress.MiningInfo.Resources) entry.isUnlocked = entry.type == ResourceType::None;
    user.currency.Coins._value = coins;
    user.currency.Gems._value = gems;
    return user;
}

// A missing part counts as hidden, so callers need no null check.
bool Shown(const Component* part)
{
    return part && part->gameObject().activeSelf();
}
} // namespace

TEST_F(MiningTest, ThePanelHasAnEntryForEveryKindNamedForScripts)
{
    Start(LockedPlayer(0, 0));
    ASSERT_EQ(panel->resourceButtons.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        const ResourceButton& entry = *panel->resourceButtons[i];
        // The position in the list equals the number of the type, which is why Coal, number 3, is
        // found below at resourceButtons[3].
        EXPECT_EQ(static_cast<int>(entry.type), i);
        const std::string name = ResourceButton::EntryName(entry.type);
        EXPECT_EQ(entry.gameObject().name, name);
        EXPECT_EQ(entry.selectButton->gameObject().name, name + ":select");
        EXPECT_EQ(entry.unlockButton->gameObject().name, name + ":unlock");
    }
    EXPECT_EQ(panel->resourceButtons[3]->gameObject().name, "ResourceButton:Coal");
}

TEST_F(MiningTest, TheCellsButtonOpensThePanelForThatCell)
{
    Start(LockedPlayer(0, 0));
    EXPECT_EQ(Miner(0).ChangeResourceButton->gameObject().name, "ChangeResourceButton:0");
    ASSERT_TRUE(Miner(0).ChangeResourceButton->Click());
    EXPECT_TRUE(panel->isEnabled);
    const ResourceButton& none = Entry(ResourceType::None);
    EXPECT_TRUE(Shown(none.selectButton.get())) << "None is unlocked from the start";
    EXPECT_FALSE(Shown(none.unlockButton.get()));
    const ResourceButton& coal = Entry(ResourceType::Coal);
    EXPECT_FALSE(Shown(coal.selectButton.get()));
    EXPECT_TRUE(Shown(coal.unlockButton.get()));
    // The price of 1200 coins in short form. The icon follows the currency: coins here, gems for
    // GoldDust below.
    EXPECT_EQ(coal.UnlockPriceText->text, "1.20K");
    EXPECT_TRUE(Shown(coal.CoinsImage.get()));
    EXPECT_FALSE(Shown(coal.GemsImage.get()));
    EXPECT_EQ(coal.resourceImage->sprite, "resource/Coal");
    const ResourceButton& gold = Entry(ResourceType::GoldDust);
    EXPECT_EQ(gold.UnlockPriceText->text, "10");
    EXPECT_FALSE(Shown(gold.CoinsImage.get()));
    EXPECT_TRUE(Shown(gold.GemsImage.get()));
}

TEST_F(MiningTest, UnlockingForCoinsTakesThePriceSavesAndOffersSelectionInTheOpenPanel)
{
    Start(LockedPlayer(1500, 3));
    std::vector<ResourceType> unlocked;
    // The handler writes to the local vector; heard is declared after it and so is destroyed
    // first.
    Subscription heard = ResourceButton::OnResourceUnlocked.Subscribe([&](ResourceType t) { unlocked.push_back(t); });
    Miner(0).OpenChangeResourcePanel();
    ASSERT_TRUE(Entry(ResourceType::Coal).unlockButton->Click());

    // 1500 less the price of 1200; the gems stay as they were.
    EXPECT_EQ(user().currency.GetCoins(), 300);
    EXPECT_EQ(user().currency.GetGems(), 3);
    EXPECT_TRUE(progress().MiningInfo.GetResource(ResourceType::Coal)->isUnlocked);
    // Comparing the whole user shows that the save came after both the payment and the unlock.
    EXPECT_EQ(Stored(), UserJson::Write(user()));
    EXPECT_EQ(Played(SoundType::upgrade), 1);
    EXPECT_EQ(unlocked, std::vector<ResourceType>{ResourceType::Coal});
    EXPECT_TRUE(panel->isEnabled);
    const ResourceButton& coal = Entry(ResourceType::Coal);
    EXPECT_TRUE(Shown(coal.selectButton.get()));
    EXPECT_FALSE(Shown(coal.unlockButton.get()));
    EXPECT_FALSE(coal.UnlockPriceText->enabled());
    EXPECT_FALSE(popup->isEnabled);

    // Selecting it closes the panel and the cell starts mining it.
    ASSERT_TRUE(Entry(ResourceType::Coal).selectButton->Click());
    EXPECT_FALSE(panel->isEnabled);
    EXPECT_EQ(Played(SoundType::spawn), 1);
    // The cell has held its mob from the start and was idle only because its resource was None.
    EXPECT_TRUE(Miner(0).IsMining());
    EXPECT_EQ(progress().MiningCells[0].resourceType, ResourceType::Coal);
}

TEST_F(MiningTest, UnlockingForGemsTakesOnlyGems)
{
    Start(LockedPlayer(50, 12));
    Miner(0).OpenChangeResourcePanel();
    ASSERT_TRUE(Entry(ResourceType::GoldDust).unlockButton->Click());
    // 12 gems less the price of 10.
    EXPECT_EQ(user().currency.GetGems(), 2);
    EXPECT_EQ(user().currency.GetCoins(), 50);
    EXPECT_TRUE(progress().MiningInfo.GetResource(ResourceType::GoldDust)->isUnlocked);
}

TEST_F(MiningTest, AnUnlockWithoutTheFundsShowsTheShortfallAndChangesNothing)
{
    struct Case {
        ResourceType type;
        double coins, gems;
        const char* sprite;
        const char* shortfall;
    };
    // The other currency is plentiful in both cases and must not help: 18 gems against a price of
    // 25 lack 7, and 4000 coins against 5000 lack 1.00K.
    for (const Case& c : {Case{ResourceType::EnderEssence, 1e6, 18, "gem", " 7!"},
                          Case{ResourceType::LapisCrumbles, 4000, 100, "coin", " 1.00K!"}}) {
        // The old game has to go before the statics are cleared and the new one is made. Assigning
        // alone would build the new game while the old one still existed.
        game.reset(); // a fresh room for each case
        ResetStatics();
        game = std::make_unique<TestGame>();
        Start(LockedPlayer(c.coins, c.gems));
        const std::string before = UserJson::Write(user());
        Miner(0).OpenChangeResourcePanel();
        ASSERT_TRUE(Entry(c.type).unlockButton->Click());
        EXPECT_EQ(UserJson::Write(user()), before);
        EXPECT_FALSE(progress().MiningInfo.GetResource(c.type)->isUnlocked);
        EXPECT_TRUE(popup->isEnabled);
        EXPECT_EQ(popup->currencyImage->sprite, c.sprite);
        const std::string& text = popup->description->text;
        // Only the end of the text is compared, which leaves the wording before the amount free.
        EXPECT_EQ(text.substr(text.size() - std::string(c.shortfall).size()), c.shortfall) << text;
        EXPECT_TRUE(panel->isEnabled) << "the panel stays open under the pop-up";
        EXPECT_EQ(Played(SoundType::upgrade), 0);
    }
}

TEST_F(MiningTest, SelectingNoneIdlesTheCellAndKeepsTheMob)
{
    Start(MiningPlayer({"SlimeThird"}));
    ASSERT_TRUE(Miner(0).IsMining());
    Miner(0).OpenChangeResourcePanel();
    ASSERT_TRUE(Entry(ResourceType::None).selectButton->Click());
    EXPECT_FALSE(Miner(0).IsMining());
    EXPECT_EQ(progress().MiningCells[0].resourceType, ResourceType::None);
    // Only the resource goes; the record still names the mob, so a later choice can put it back to
    // work.
    EXPECT_EQ(MiningCell(0).RecordMobId(), "SlimeThird");
    EXPECT_EQ(Miner(0).ResourcePerSecondText->text, "-");
}

TEST_F(MiningTest, ReopeningThePanelForAnotherCellRebindsEveryEntry)
{
    Start(MiningPlayer({"SlimeThird", "SlimeThird"}));
    Miner(0).OpenChangeResourcePanel();
    // The panel is opened again without being closed, so binding has to replace the old handlers.
    // If they added up, one click would change both cells.
    Miner(1).OpenChangeResourcePanel();
    ASSERT_TRUE(Entry(ResourceType::Bonemeal).selectButton->Click());
    EXPECT_EQ(progress().MiningCells[0].resourceType, ResourceType::Coal) << "the first cell's handler was replaced";
    EXPECT_EQ(progress().MiningCells[1].resourceType, ResourceType::Bonemeal);
    EXPECT_EQ(Entry(ResourceType::Bonemeal).selectButton->onClick.ListenerCount(), 1u);
}

TEST_F(MiningTest, CountersShowTheWalletThroughTheCrossedFields)
{
    Start(MiningPlayer({}));
    // The amount for Bonemeal lands in the field named DrySlime, and the counters read through the
    // same crossing. Changing one side alone would show the 1234 under the wrong resource.
    user().miningCurrency.AddResource(ResourceType::Bonemeal, 1234);
    g().Step();
    for (ResourcesDisplayInfo* strip : {panel->resourcesDisplayInfoSmall.get(), panel->resourcesDisplayInfoBig.get()}) {
        EXPECT_EQ(strip->ResourceInfo(ResourceType::Bonemeal)->CountText->text, "1.23K");
        EXPECT_EQ(strip->ResourceInfo(ResourceType::DrySlime)->CountText->text, "0");
        EXPECT_EQ(strip->ResourceInfo(ResourceType::Bonemeal)->Image->sprite, "resource/Bonemeal");
        EXPECT_EQ(strip->ResourceInfo(ResourceType::None), nullptr);
    }
    EXPECT_EQ(user().miningCurrency.DrySlime.Value(), 1234);
    EXPECT_EQ(
        panel->resourcesDisplayInfoSmall->ResourceInfo(ResourceType::Coal)->DisplayIncomes[0]->resourceImage->sprite,
        "resource/Coal");
}

TEST_F(MiningTest, ASecondPanelRemovesItselfAndMakesNoEntries)
{
    Start(MiningPlayer({}));
    GameObject& second = GameObject::Create("SecondPanel");
    // The Ref turns false once the object is destroyed, while the plain references must not be
    // used after the step below.
    Ref<GameObject> secondRef(&second);
    auto& duplicate = second.AddComponent<ChangeResourceController>(); // awake at once: the object is active
    EXPECT_TRUE(duplicate.resourceButtons.empty());
    g().Step();
    EXPECT_FALSE(secondRef) << "the whole object went";
    EXPECT_EQ(ChangeResourceController::Instance.get(), panel);
}
