#include "app/App.h"
#include "app/ExitCode.h"
#include "core/UserJson.h"
#include "core/records/User.h"
#include "platform/Log.h"
#include "rooms/mining/ResourcesDB.h"
#include "support/TempFolder.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
const std::filesystem::path kScript = std::filesystem::path(BLOCKMERGE_SOURCE_DIR) / "docs" / "mining_session.txt";
} // namespace

// The documented mining session still plays on the shipped catalogues: level 3 opens the room with its first
// cell, the player can pay for Coal, and the SlimeSecond on the cell deposits one Coal a cycle.
TEST(MiningSession, ANewPlayerOpensTheMineUnlocksCoalAndMinesIt)
{
    TempFolder dir;
    LogCapture log;
    const auto resources = ResourcesDB::LoadFromFile((TestAssets() / "resources.json").string());
    const ResourceElement& coal = *resources->GetResource(ResourceType::Coal);
    std::vector<std::string> args{"--headless", "--data-dir",     (dir / "data").string(),
                                  "--script",   kScript.string(), "--seed",
                                  "1",          "--lang",         "en"};
    std::ostringstream out, err;
    ASSERT_EQ(RunApp(args, out, err), ExitCode::kOk) << err.str();
    std::vector<User> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) dumps.push_back(UserJson::Read(line));
    ASSERT_EQ(dumps.size(), 3u);

    const UserProgress& opened = dumps[0].userProgress;
    EXPECT_EQ(opened.Level.userLevel, 3);
    ASSERT_EQ(opened.MiningCells.size(), 1u);
    EXPECT_EQ(opened.MiningCells[0], MiningCell(0));
    EXPECT_EQ(opened.TransitionCells[0].Mob._id, "SlimeSecond");
    EXPECT_GE(dumps[0].currency.GetCoins(), coal.unlockPrice.GetCoins()) << "saved up for Coal";

    const User& mining = dumps[1];
    EXPECT_TRUE(mining.userProgress.MiningInfo.Resources[3].isUnlocked);
    EXPECT_EQ(mining.userProgress.MiningCells[0].Mob._id, "SlimeSecond");
    EXPECT_EQ(mining.userProgress.MiningCells[0].resourceType, ResourceType::Coal);
    EXPECT_GE(mining.miningCurrency.Coal.Value(), 3);
    // 26 s later, one Coal per cycle of (tick - 0.4) s, give or take the frame a cycle's waits round to.
    const double cycles = 26 / (coal.resourceMineTick - 0.4);
    const double mined = dumps[2].miningCurrency.Coal.Value() - mining.miningCurrency.Coal.Value();
    EXPECT_GE(mined, cycles - 1);
    EXPECT_LE(mined, cycles + 1);
}
