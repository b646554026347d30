/*
 * Gathers the player's level, income, tasks, upgrades, cells and cell limits into one record. The
 * default member values make up the fresh state, and Visit passes each member to a visitor under
 * its saved key, nested records included. The struct does not check its members against each
 * other, so code that changes a cell list has to respect the matching limit itself.
 */
#pragma once
#include "core/Enums.h"
#include "core/records/Achievements.h"
#include "core/records/Cell.h"
#include "core/records/DungeonProgress.h"
#include "core/records/MiningCell.h"
#include "core/records/MiningIncome.h"
#include "core/records/MiningInfo.h"
#include "core/records/MobReference.h"
#include "core/records/OwnedMobsInfo.h"
#include "core/records/PotionsInfo.h"
#include "core/records/RewardedAdverts.h"
#include "core/records/UserBuffs.h"
#include "core/records/UserIncome.h"
#include "core/records/UserLeaderboard.h"
#include "core/records/UserLevel.h"
#include "core/records/UserOfflineEarning.h"
#include "core/records/UserTasks.h"
#include "core/records/UserTutorialProgress.h"
#include "core/records/UserUpgrades.h"

#include <vector>

// All progress of the player.
struct UserProgress {
    UserLevel Level;
    UserIncome Income;
    ::UserBuffs UserBuffs;
    // A fresh one takes the current time as its last exit, so two fresh records made at different
    // moments can compare unequal.
    UserOfflineEarning OfflineEarning;
    UserTutorialProgress TutorialProgress;
    UserTasks Tasks;
    ::MiningInfo MiningInfo;
    ::PotionsInfo PotionsInfo;
    UserLeaderboard Leaderboard;
    ::MiningIncome MiningIncome;
    ::DungeonProgress DungeonProgress;
    ::Achievements Achievements;
    // Starts with the full list of starting entries at level 0, not with an empty list.
    UserUpgrades Upgrades;
    ::OwnedMobsInfo OwnedMobsInfo;
    // The most cells of each kind the player may own; raised with the level.
    int CanUnlockedMobsCells = 0;
    int CanUnlockedSpawnerCells = 0;
    int CanUnlockedFightingCells = 0;
    // The mob, spawner, fight and mining lists start empty in a fresh record, unlike
    // TransitionCells below.
    std::vector<MobCell> MobCells;
    std::vector<SpawnerCell> SpawnerCells;
    std::vector<FightCell> FightCells;
    std::vector<MiningCell> MiningCells;
    std::vector<TransitionCell> TransitionCells = FreshTransitionCells();
    // The kind the spawn button produces.
    MobReference CurrentMob{"SlimeFirst"};
    // Always empty; kept so the saved text keeps its shape.
    std::vector<MobType> UserProgressTypes;
    ::RewardedAdverts RewardedAdverts;

    // The four transition cells, 0 to 3, all empty.
    static std::vector<TransitionCell> FreshTransitionCells()
    {
        return {TransitionCell(0), TransitionCell(1), TransitionCell(2), TransitionCell(3)};
    }

    // Self is deduced as const for a const record, so this one list can serve both writing and
    // reading. A new member needs a line here, or it will not reach the visitor.
    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("Level", self.Level);
        v("Income", self.Income);
        v("UserBuffs", self.UserBuffs);
        v("OfflineEarning", self.OfflineEarning);
        v("TutorialProgress", self.TutorialProgress);
        v("Tasks", self.Tasks);
        v("MiningInfo", self.MiningInfo);
        v("PotionsInfo", self.PotionsInfo);
        v("Leaderboard", self.Leaderboard);
        v("MiningIncome", self.MiningIncome);
        v("DungeonProgress", self.DungeonProgress);
        // The key is spelled differently from the member; existing records hold this spelling, so
        // it must stay.
        v("Achivements", self.Achievements);
        v("Upgrades", self.Upgrades);
        v("OwnedMobsInfo", self.OwnedMobsInfo);
        v("CanUnlockedMobsCells", self.CanUnlockedMobsCells);
        v("CanUnlockedSpawnerCells", self.CanUnlockedSpawnerCells);
        v("CanUnlockedFightingCells", self.CanUnlockedFightingCells);
        v("MobCells", self.MobCells);
        v("SpawnerCells", self.SpawnerCells);
        v("FightCells", self.FightCells);
        v("MiningCells", self.MiningCells);
        v("TransitionCells", self.TransitionCells);
        v("CurrentMob", self.CurrentMob);
        v("UserProgressTypes", self.UserProgressTypes);
        v("RewardedAdverts", self.RewardedAdverts);
    }
    // Compares every member, so each member's type needs its own operator==; without one this
    // defaulted operator would be deleted.
    bool operator==(const UserProgress&) const = default;
};
