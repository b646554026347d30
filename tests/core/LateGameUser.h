/*
 * Builds one User record in memory from fixed literals and values computed from loop indices. It
 * starts from a default User, and members it leaves alone keep their defaults. The list of owned
 * mobs is filled before the cells, because the cells take their mob ids from it. Counters, flags
 * and amounts are set independently, so the record is no guide to the game's rules.
 */
#pragma once
#include "core/EnumExtensions.h"
#include "core/records/User.h"

#include <string>

// A record late in the game: every cell filled, long lists, large amounts, fractions that do not print
// short, a name outside ASCII. Deterministic.
inline User LateGameUser()
{
    User user;
    // The last character lies above U+FFFF: four bytes in UTF-8, and a surrogate pair if written
    // as JSON escapes.
    user.userName = "Steve \u0418\u0433\u0440\u043e\u043a \U0001F600";
    user.currency.Coins._value = 1.2345678901234567e45;
    user.currency.Gems._value = 98765.25;
    user.miningCurrency.Bonemeal._value = 1.0 / 3;
    user.miningCurrency.DrySlime._value = 2e20;
    user.miningCurrency.Coal._value = 33.5;
    user.miningCurrency.LapisCrumbles._value = 0.1;
    user.miningCurrency.IronPowder._value = 7e-5;
    user.miningCurrency.GoldDust._value = 123456789.123;
    // This and the next value are the two ends of the positive double range: flushing subnormals
    // would turn this one into 0, and rounding the next up, say to 1.8e308, would overflow.
    user.miningCurrency.EnderEssence._value = 4.9e-324;
    user.miningCurrency.DiamondDust._value = 1.7976931348623157e308;

    UserProgress& p = user.userProgress;
    p.Level.userLevel = 57;
    p.Level.userExperience = 12345.678;
    p.Income.coinsPerSecond = 3.2e40;
    p.Income.gemsPerHour = 12;
    p.UserBuffs.earningMultiplier = 2;
    p.UserBuffs.miningSpeedMultiplier = 2;
    p.UserBuffs.damageSpeedMultiplierDuration = 90.5f;
    p.OfflineEarning.lastGameExit = "2024-03-08 23:59:59";
    p.OfflineEarning.maxCoinsAmount = 5e30;
    p.OfflineEarning.maxGemsAmount = 40;
    p.TutorialProgress.mainTutorialComplete = true;
    p.TutorialProgress.newTutorialComplete = true;

    const auto task = [](int i) {
        TaskInfo t;
        t.SetType(static_cast<TASK_TYPE>(i % 3));
        t.SetName("Task number " + std::to_string(i));
        t.SetDescription("Spawn or collect \"things\"\tnumber " + std::to_string(i));
        t.SetGoalCount(100 + i);
        t.Reward().SetIcon("gem");
        t.Reward().Currency().Coins._value = i * 1000.5;
        t.Reward().Currency().Gems._value = i;
        t.Reward().SetIsClaimed(i % 2 == 0);
        t.SetIcon("icon_" + std::to_string(i));
        t.SetMobType(static_cast<MobType>(1 + i % 9));
        // Progress stays under the goal for every index used (229 gives 171.75 of 329), and
        // completion follows the index alone, so a complete task here has not met its goal.
        t.SetProgressCount(i * 0.75);
        t.SetIsComplete(i % 4 == 0);
        return t;
    };
    // The offsets 100 and 200 keep the task numbers apart, so names and icons stay unique across
    // the three lists.
    for (int i = 0; i < 20; ++i) p.Tasks.DailyTasksProgress.Tasks.push_back(task(i));
    for (int i = 0; i < 30; ++i) p.Tasks.AchievementsTasksProgress.Tasks.push_back(task(100 + i));
    for (int i = 0; i < 30; ++i) p.Tasks.CampaignTasksProgress.Tasks.push_back(task(200 + i));
    p.Tasks.DailyTasksProgress.lastTasksUpdate = "2024-03-08 00:00:01";
    p.Tasks.DailyTasksProgress.MaxDailytaskCount = 5;

    p.MiningInfo.delayBetweenTick = 0.35f;
    for (auto& resource : p.MiningInfo.Resources) resource.isUnlocked = true;
    for (const auto& potion : EnumExtensions::Entries<PotionType>())
        if (potion.value != PotionType::None) p.PotionsInfo.unlockedPotions.push_back(potion.value);
    p.Leaderboard.spawnedMobs = 2000000000;
    p.Leaderboard.mergedMobs = 123456;
    for (size_t i = 0; i < p.MiningIncome.MineIncomeInfos.size(); ++i) {
        auto& info = p.MiningIncome.MineIncomeInfos[i];
        info.resourcePerTick = 1.5 * (i + 1);
        info.tickTime = 0.1f * (i + 1);
        // The index cancels out, leaving about 15 in each entry; counting from i + 1 keeps the
        // divisor above zero.
        info.resourcePerSecond = info.resourcePerTick / info.tickTime;
    }
    p.DungeonProgress.Mob = MobReference("EnderFifth");
    p.DungeonProgress.damagePerSecond = 8.25e33;
    p.DungeonProgress.mobHealth = 6.02214076e35;
    for (int i = 1; i < 120; ++i) p.Achievements.unlockedAchievements.emplace_back(i, i % 3 != 0);
    for (size_t i = 0; i < p.Upgrades.Upgrades.size(); ++i) {
        auto& upgrade = p.Upgrades.Upgrades[i];
        // Level and value repeat every ten upgrades while the price keeps growing: i = 12 gives
        // level 2, value 1.3 and price 144000.
        upgrade.level = static_cast<int>(i % 10);
        upgrade.value = 1 + 0.15 * static_cast<double>(i % 10);
        upgrade.upgradePrice = 1000.0 * static_cast<double>(i * i);
    }
    for (const auto& family : EnumExtensions::Entries<MobType>()) {
        // Marker values are skipped by hand, or their names would end up in mob ids.
        if (family.value == MobType::None || family.value == MobType::LastType) continue;
        for (const auto& tier : EnumExtensions::Entries<MobTier>()) {
            if (tier.value == MobTier::None || tier.value == MobTier::NextTier) continue;
            OwnedMob mob(std::string(family.name) + std::string(tier.name));
            mob.isOwned = true;
            p.OwnedMobsInfo.ownedMobs.push_back(mob);
        }
    }
    p.CanUnlockedMobsCells = 30;
    p.CanUnlockedSpawnerCells = 12;
    p.CanUnlockedFightingCells = 8;
    // Wraps around the list, so an index past its end still finds a mob, but an empty list would
    // mean a division by zero. The offsets added below start the other kinds of cell further along
    // the list.
    const auto mobAt = [&p](size_t i) { return p.OwnedMobsInfo.ownedMobs[i % p.OwnedMobsInfo.ownedMobs.size()]._id; };
    for (int i = 0; i < 30; ++i) {
        MobCell cell(i);
        cell.Mob = MobReference(mobAt(i));
        p.MobCells.push_back(cell);
    }
    for (int i = 0; i < 12; ++i) {
        SpawnerCell cell(i);
        cell.Mob = MobReference(mobAt(i + 3));
        p.SpawnerCells.push_back(cell);
    }
    for (int i = 0; i < 8; ++i) {
        FightCell cell(i);
        cell.Mob = MobReference(mobAt(i + 7));
        p.FightCells.push_back(cell);
    }
    for (int i = 0; i < 8; ++i) {
        MiningCell cell(i);
        cell.Mob = MobReference(mobAt(i + 11));
        cell.resourceType = static_cast<ResourceType>(1 + i);
        cell.resourcePerTick = 0.3 * (i + 1);
        cell.tick = 0.7f + 0.1f * static_cast<float>(i);
        p.MiningCells.push_back(cell);
    }
    for (auto& cell : p.TransitionCells) cell.Mob = MobReference(mobAt(static_cast<size_t>(cell.index) + 20));
    p.CurrentMob = MobReference("StrayLast");
    // Cycles through the values 0 to 7, which gives 25 potions of each.
    for (int i = 0; i < 200; ++i) user.inventory.potions.emplace_back(static_cast<PotionType>(i % 8));
    user.VersionConfig.version = "1.0.37";
    user.Settings.music = false;
    user.Settings.haveReviewedApp = true;
    return user;
}
