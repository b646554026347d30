#pragma once
#include "board/MobsDatabase.h"
#include "board/UserProgressDatabase.h"
#include "core/RuntimeDB.h"
#include "core/UserJson.h"
#include "economy/UpgradesDatabase.h"
#include "ui/UiTestFixture.h"

#include <memory>
#include <string>
#include <vector>

// A test game holding a fresh player record with saving on, a small mob catalogue and the interface's
// switches reset. Saves are seen through the store: Saved() tells whether "USER" was written since the
// last Forget().
class EconomyTest : public UiTest {
protected:
    EconomyTest()
    {
        RuntimeDB::localUser = std::make_unique<User>();
        RuntimeDB::savingAllowed = true;
        PublishMobs({Mob(MobType::Slime, MobTier::First, 4), Mob(MobType::Slime, MobTier::Second, 9),
                     Mob(MobType::Zombie, MobTier::First, 10)});
    }
    // UiTest puts the game's statics back on both sides.

    static MobSO Mob(MobType type, MobTier tier, double income, double experience = 10)
    {
        MobSO mob;
        mob.MobType = type;
        mob.MobTier = tier;
        mob.mobIncome = income;
        mob.MobExperience = experience;
        mob.MobSprite = mob.id();
        return mob;
    }
    static void PublishMobs(std::vector<MobSO> mobs)
    {
        auto database = std::make_shared<MobsDatabase>();
        database->MobSO = std::move(mobs);
        MobsDatabase::SetInstance(database);
    }

    User& user() { return *RuntimeDB::localUser; }
    UserProgress& progress() { return user().userProgress; }
    Upgrade& Entry(UpgradeType type, MobType mob, UpgradeRoomType room, PotionType potion = PotionType::None)
    {
        Upgrade* entry = progress().Upgrades.Find(type, mob, potion, room);
        if (!entry) throw std::logic_error("no such upgrade entry");
        return *entry;
    }

    void Forget() { g.prefs().DeleteKey(RuntimeDB::kUserKey); }
    bool Saved() const { return g.prefs().HasKey(RuntimeDB::kUserKey); }
    // The store holds exactly the record as it is now.
    bool SavedAsIs() const
    {
        return g.prefs().GetString(RuntimeDB::kUserKey) == UserJson::Write(*RuntimeDB::localUser);
    }
};
