#include "app/App.h"
#include "app/ExitCode.h"
#include "board/MobSO.h"
#include "board/MobsDatabase.h"
#include "core/UserJson.h"
#include "core/records/User.h"
#include "economy/UpgradeSO.h"
#include "economy/UpgradesDatabase.h"
#include "economy/UserProgressDatabase.h"
#include "platform/Log.h"
#include "scenes/GameSceneSettings.h"
#include "support/TempFolder.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {
const std::filesystem::path kScript = std::filesystem::path(BLOCKMERGE_SOURCE_DIR) / "docs" / "first_session.txt";

// The numbers of the shipped catalogues that the first session runs on.
class FirstSessionTest : public ::testing::Test {
protected:
    FirstSessionTest()
    {
        const auto data = TestAssets();
        mobs = MobsDatabase::LoadFromFile((data / "mobs.json").string());
        upgrades = UpgradesDatabase::LoadFromFile((data / "upgrades.json").string());
        levels = UserProgressDatabase::LoadFromFile((data / "user_progress.json").string());
    }

    const MobSO& Mob(const std::string& id) const
    {
        const MobSO* mob = mobs->GetMobByID(id);
        if (!mob) throw std::runtime_error("no mob " + id);
        return *mob;
    }
    const UpgradeSO& Item(UpgradeType type, MobType family) const
    {
        for (const UpgradeSO& item : upgrades->UpgradesSO)
            if (item.UpgradeType == type && item.MobType == family) return item;
        throw std::runtime_error("no upgrade item");
    }
    static const Upgrade* Entry(const User& user, UpgradeType type, MobType family)
    {
        for (const Upgrade& entry : user.userProgress.Upgrades.Upgrades)
            if (entry.UpgradeType == type && entry.MobType == family && entry.PotionType == PotionType::None)
                return &entry;
        return nullptr;
    }
    static std::vector<std::string> Ids(const auto& cells)
    {
        std::vector<std::string> ids;
        for (const auto& cell : cells) ids.push_back(cell.Mob._id);
        return ids;
    }
    // The script's long waits, in order: the stretches in which the spawner earns.
    static std::vector<double> EarningWaits()
    {
        std::ifstream in(kScript);
        std::vector<double> waits;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("wait ", 0) == 0)
                if (double seconds = std::stod(line.substr(5)); seconds >= 1) waits.push_back(seconds);
        return waits;
    }

    std::vector<User> Play()
    {
        std::vector<std::string> args{"--headless", "--data-dir",     (dir / "data").string(),
                                      "--script",   kScript.string(), "--seed",
                                      "1",          "--lang",         "en"};
        std::ostringstream out, err;
        EXPECT_EQ(RunApp(args, out, err), ExitCode::kOk) << err.str();
        std::vector<User> dumps;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) dumps.push_back(UserJson::Read(line));
        return dumps;
    }

    std::shared_ptr<MobsDatabase> mobs;
    std::shared_ptr<UpgradesDatabase> upgrades;
    std::shared_ptr<UserProgressDatabase> levels;
    TempFolder dir;
    LogCapture log;
};

// Whether `gain` is whole payouts: `first` or one more at rate r1, then `second` or one more at r2. A
// gesture between two waits lasts a few frames, in which at most one payout falls.
bool WholePayouts(double gain, double r1, double first, double r2, double second)
{
    for (int extra1 = 0; extra1 <= 1; ++extra1)
        for (int extra2 = 0; extra2 <= 1; ++extra2)
            if (std::abs(gain - ((first + extra1) * r1 + (second + extra2) * r2)) < 1e-6) return true;
    return false;
}
} // namespace

TEST_F(FirstSessionTest, NewPlayerBuysCellsMergesUpASlimeAndBuysTheIncomeUpgrade)
{
    const std::vector<double> waits = EarningWaits();
    ASSERT_EQ(waits.size(), 2u) << "one wait to save up for the upgrade, one after it";
    const std::vector<User> dumps = Play();
    ASSERT_EQ(dumps.size(), 3u);
    const User& board = dumps[0];
    const User& saved = dumps[1];
    const User& last = dumps[2];

    // The level table's first row allows the two board cells and the spawner cell bought.
    const OpenProgressByLevel& start = levels->progressByLevels.at(0);
    const UpgradeSO& boardCells = Item(UpgradeType::BuyNewMobCell, MobType::None);
    const UpgradeSO& spawnerCells = Item(UpgradeType::BuyNewSpawnerCell, MobType::None);
    const UpgradeSO& slimeIncome = Item(UpgradeType::IncreaseMaxSpawnerCellsIncome, MobType::Slime);
    const MobSO& first = Mob("SlimeFirst");
    const MobSO& second = Mob("SlimeSecond");
    const MobSO& third = Mob("SlimeThird");

    // Everything is spent before any mob earns, so the wallet is exact here (unless a payout fell in the
    // frame of the drop onto the spawner).
    const double spent = boardCells.Levels[0].upgradePrice + boardCells.Levels[1].upgradePrice +
                         spawnerCells.Levels[0].upgradePrice + 4 * first.MobCost;
    const double rate = third.mobIncome * slimeIncome.Levels[0].value;
    const double left = Currency{}.Coins.Value() - spent;
    EXPECT_TRUE(WholePayouts(board.currency.Coins.Value() - left, rate, 0, 0, 0)) << board.currency.Coins.Value();
    EXPECT_DOUBLE_EQ(board.userProgress.Income.coinsPerSecond, rate);
    EXPECT_EQ(Ids(board.userProgress.MobCells), std::vector<std::string>(static_cast<size_t>(start.mobCells), ""));
    EXPECT_EQ(Ids(board.userProgress.SpawnerCells), (std::vector<std::string>{"SlimeThird"}));
    EXPECT_EQ(static_cast<int>(board.userProgress.SpawnerCells.size()), start.spawnerCells);
    EXPECT_EQ(Ids(board.userProgress.TransitionCells), std::vector<std::string>(4, "")) << "the parked mob left";
    EXPECT_DOUBLE_EQ(board.userProgress.Level.userExperience,
                     0.5 * (4 * first.MobExperience + 2 * second.MobExperience + third.MobExperience));
    EXPECT_EQ(board.userProgress.Leaderboard.spawnedMobs, 4);
    EXPECT_EQ(board.userProgress.Leaderboard.mergedMobs, 3);

    // Between two dumps one wait apart every second pays exactly once.
    EXPECT_NEAR(saved.currency.Coins.Value() - board.currency.Coins.Value(), waits[0] * rate, 1e-6);
    ASSERT_GE(saved.currency.Coins.Value(), slimeIncome.Levels[0].upgradePrice) << "enough for the upgrade";

    const double raised = third.mobIncome * slimeIncome.Levels[1].value;
    EXPECT_DOUBLE_EQ(last.userProgress.Income.coinsPerSecond, raised) << "recalculated at the purchase";
    const double afterPrice = saved.currency.Coins.Value() - slimeIncome.Levels[0].upgradePrice;
    EXPECT_TRUE(WholePayouts(last.currency.Coins.Value() - afterPrice, rate, 0, raised, waits[1]))
        << "coins " << last.currency.Coins.Value() << ", from " << afterPrice;
    const Upgrade* income = Entry(last, UpgradeType::IncreaseMaxSpawnerCellsIncome, MobType::Slime);
    ASSERT_NE(income, nullptr);
    EXPECT_EQ(income->level, 1);
    EXPECT_DOUBLE_EQ(income->value, slimeIncome.Levels[1].value);
    EXPECT_EQ(Entry(last, UpgradeType::BuyNewMobCell, MobType::None)->level, start.mobCells);
    EXPECT_EQ(Entry(last, UpgradeType::BuyNewSpawnerCell, MobType::None)->level, start.spawnerCells);
    EXPECT_EQ(Ids(last.userProgress.SpawnerCells), (std::vector<std::string>{"SlimeThird"}));
    EXPECT_EQ(last.userProgress.MobCells.size(), board.userProgress.MobCells.size());
}
