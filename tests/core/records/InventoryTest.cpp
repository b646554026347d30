/*
 * Checks how the potion inventory changes, saves the record and tells its listeners. The fixture
 * puts a fresh record in RuntimeDB and subscribes a listener that counts the raises and copies the
 * stored text at that moment. Comparing the copy with the record afterwards shows that the save
 * comes before the event.
 */
#include "core/records/Inventory.h"

#include "core/RuntimeDBFixture.h"
#include "core/UserJson.h"

namespace {

class InventoryTest : public RuntimeDBFixture {
protected:
    InventoryTest()
    {
        CreateHolder();
        RuntimeDB::localUser = std::make_unique<User>();
        RuntimeDB::savingAllowed = true;
        subscription = Inventory::OnPotionsCountChanged.Subscribe([this] {
            ++raised;
            storedWhenRaised = Stored();
        });
    }

    Inventory& inventory() { return RuntimeDB::localUser->inventory; }
    std::vector<PotionType> Kinds()
    {
        std::vector<PotionType> kinds;
        for (const Potion& potion : inventory().Potions()) kinds.push_back(potion.PotionType);
        return kinds;
    }

    Subscription subscription;
    int raised = 0;
    std::string storedWhenRaised;
};

TEST_F(InventoryTest, AddingAppendsSavesThenTellsListeners)
{
    inventory().AddPotion(PotionType::DivideBossHealth);
    inventory().AddPotion(PotionType::EarningDouble);
    EXPECT_EQ(Kinds(), (std::vector<PotionType>{PotionType::DivideBossHealth, PotionType::EarningDouble}));
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(storedWhenRaised, UserJson::Write(*RuntimeDB::localUser));
}

TEST_F(InventoryTest, RemovingTakesTheFirstOfTheKindOnly)
{
    inventory().SetPotions(
        {Potion(PotionType::MiningSpeed), Potion(PotionType::DamageDouble), Potion(PotionType::MiningSpeed)});
    inventory().RemovePotionByType(PotionType::MiningSpeed);
    // Dropping the last MiningSpeed instead would leave the other in front, and dropping both
    // would leave DamageDouble alone.
    EXPECT_EQ(Kinds(), (std::vector<PotionType>{PotionType::DamageDouble, PotionType::MiningSpeed}));
    // One raise, from the removal: SetPotions raises nothing.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(storedWhenRaised, UserJson::Write(*RuntimeDB::localUser));
}

TEST_F(InventoryTest, RemovingAKindNotHeldChangesNothingButStillSavesAndTells)
{
    inventory().AddPotion(PotionType::EarningSpeed);
    // Clears what the add had stored, so the text found below can only come from the removal.
    game.prefs().DeleteKey(RuntimeDB::kUserKey);
    inventory().RemovePotionByType(PotionType::FastTimeForward);
    EXPECT_EQ(Kinds(), (std::vector<PotionType>{PotionType::EarningSpeed}));
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(Stored(), UserJson::Write(*RuntimeDB::localUser));
}

} // namespace
