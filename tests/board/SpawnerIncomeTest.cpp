#include "board/BoardFixture.h"

#include <functional>

namespace {
using SpawnerIncomeTest = BoardTest;

struct RateCase {
    const char* what;
    std::vector<std::string> board;
    std::vector<std::string> spawners;
    std::function<void()> play;       // what the player does with the spawner cells filled
    std::vector<std::string> earning; // the kinds on spawner cells afterwards
};

// The stored rate follows the spawner cells whatever the player did to them: merged up on one, sold it,
// swapped another mob onto it, or came back to a record whose rate is stale.
TEST_F(SpawnerIncomeTest, TheRateFollowsEveryChangeOfASpawnerCellAndTheLoad)
{
    const RateCase cases[] = {
        {"a merge onto a spawner",
         {"SlimeSecond"},
         {"SlimeSecond"},
         [] { Cell("mob:0").CheckInteractions(&Cell("spawner:0")); },
         {"SlimeThird"}},
        {"a merge out of a spawner",
         {"SlimeSecond"},
         {"SlimeSecond"},
         [] { Cell("spawner:0").CheckInteractions(&Cell("mob:0")); },
         {}},
        {"a sale from a spawner", {}, {"SlimeThird"}, [] { Cell("spawner:0").CheckInteractions(&Cell("sell")); }, {}},
        {"a swap onto a spawner",
         {"SlimeFirst"},
         {"SlimeThird"},
         [] { Cell("mob:0").CheckInteractions(&Cell("spawner:0")); },
         {"SlimeFirst"}},
        {"a swap between two spawners keeps the rate",
         {},
         {"SlimeFirst", "SlimeThird"},
         [] { Cell("spawner:0").CheckInteractions(&Cell("spawner:1")); },
         {"SlimeFirst", "SlimeThird"}},
        {"a record saved with a stale rate", {}, {"SlimeThird", ""}, [] {}, {"SlimeThird"}},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.what);
        game.reset();
        game = std::make_unique<TestGame>();
        User player = BoardPlayer(c.board, c.spawners, 0);
        player.userProgress.Income.coinsPerSecond = 12345; // what an older run left behind
        ASSERT_NO_FATAL_FAILURE(Start(std::move(player)));
        g().StepSeconds(1.1); // the spawner mobs arrive
        c.play();

        double expected = 0;
        for (const auto& kind : c.earning) expected += catalogue->GetMobByID(kind)->mobIncome;
        EXPECT_DOUBLE_EQ(progress().Income.coinsPerSecond, expected);
        EXPECT_DOUBLE_EQ(UserJson::Read(Stored()).userProgress.Income.coinsPerSecond, expected) << "saved";

        const double coins = user().currency.Coins.Value();
        g().StepSeconds(2);
        EXPECT_NEAR(user().currency.Coins.Value() - coins, 2 * expected, expected + 1e-9) << "the payout";
    }
}
} // namespace
