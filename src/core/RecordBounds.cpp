#include "core/RecordBounds.h"

#include "core/SmartValue.h"
#include "core/records/User.h"

#include <sstream>

namespace {
class Bounds {
public:
    std::vector<std::string> notes;

    void AtLeastZero(const std::string& path, double& value)
    {
        if (value >= 0) return;
        Note(path, value);
        value = 0;
    }
    void AtLeastZero(const std::string& path, int& value)
    {
        if (value >= 0) return;
        Note(path, value);
        value = 0;
    }
    void AtLeastZero(const std::string& path, SmartValue<double>& value)
    {
        if (value.Value() >= 0) return;
        Note(path, value.Value());
        value.SetValue(0);
    }

    template <class T> void AtMost(const char* path, std::vector<T>& list, std::size_t limit)
    {
        if (list.size() <= limit) return;
        notes.push_back(std::string(path) + ": " + std::to_string(list.size()) + " entries, the first " +
                        std::to_string(limit) + " are kept");
        list.resize(limit);
    }

private:
    template <class N> void Note(const std::string& path, N value)
    {
        std::ostringstream line;
        line << path << ": " << value << " cannot be used; 0 is used";
        notes.push_back(line.str());
    }
};
} // namespace

std::vector<std::string> RecordBounds::Apply(User& user)
{
    Bounds bounds;
    bounds.AtLeastZero("currency.Coins", user.currency.Coins);
    bounds.AtLeastZero("currency.Gems", user.currency.Gems);
    auto resource = [&bounds](const char* key, SmartValue<double>& amount) {
        bounds.AtLeastZero(std::string("miningCurrency.") + key, amount);
    };
    MiningCurrency::Visit(user.miningCurrency, resource);

    UserProgress& progress = user.userProgress;
    bounds.AtLeastZero("userProgress.Income.coinsPerSecond", progress.Income.coinsPerSecond);
    bounds.AtLeastZero("userProgress.Income.gemsPerHour", progress.Income.gemsPerHour);
    bounds.AtLeastZero("userProgress.OfflineEarning.maxCoinsAmount", progress.OfflineEarning.maxCoinsAmount);
    bounds.AtLeastZero("userProgress.OfflineEarning.maxGemsAmount", progress.OfflineEarning.maxGemsAmount);
    bounds.AtLeastZero("userProgress.DungeonProgress.damagePerSecond", progress.DungeonProgress.damagePerSecond);
    bounds.AtLeastZero("userProgress.DungeonProgress.mobHealth", progress.DungeonProgress.mobHealth);

    UserTasks& tasks = progress.Tasks;
    bounds.AtMost("userProgress.Tasks.DailyTasksProgress.Tasks", tasks.DailyTasksProgress.Tasks, kMaxTasks);
    bounds.AtMost("userProgress.Tasks.AchivementsTasksProgress.Tasks", tasks.AchivementsTasksProgress.Tasks, kMaxTasks);
    bounds.AtMost("userProgress.Tasks.CampaignTasksProgress.Tasks", tasks.CampaignTasksProgress.Tasks, kMaxTasks);
    bounds.AtMost("userProgress.Achivements.unlockedAchivements", progress.Achivements.unlockedAchivements,
                  kMaxAchievements);
    bounds.AtMost("inventory.potions", user.inventory.potions, kMaxPotions);
    bounds.AtMost("userProgress.MobCells", progress.MobCells, kMaxCells);
    bounds.AtMost("userProgress.SpawnerCells", progress.SpawnerCells, kMaxCells);
    bounds.AtMost("userProgress.FightCells", progress.FightCells, kMaxCells);
    bounds.AtMost("userProgress.MiningCells", progress.MiningCells, kMaxCells);
    bounds.AtMost("userProgress.TransitionCells", progress.TransitionCells, kMaxCells);
    bounds.AtMost("userProgress.Upgrades.Upgrades", progress.Upgrades.Upgrades, kMaxCatalogueEntries);
    bounds.AtMost("userProgress.OwnedMobsInfo.ownedMobs", progress.OwnedMobsInfo.ownedMobs, kMaxCatalogueEntries);
    bounds.AtMost("userProgress.MiningInfo.Resources", progress.MiningInfo.Resources, kMaxCatalogueEntries);
    bounds.AtMost("userProgress.MiningIncome.MineIncomeInfos", progress.MiningIncome.MineIncomeInfos,
                  kMaxCatalogueEntries);
    bounds.AtMost("userProgress.PotionsInfo.unlockedPotions", progress.PotionsInfo.unlockedPotions,
                  kMaxCatalogueEntries);
    bounds.AtMost("userProgress.UserProgressTypes", progress.UserProgressTypes, kMaxCatalogueEntries);
    return std::move(bounds.notes);
}
