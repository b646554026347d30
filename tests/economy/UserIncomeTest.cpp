/*
 * Tests passive income in two halves. The first checks the calculation: the rate from mobs on
 * spawner cells, the family multiplier and the interval between payouts. The second runs the
 * payout loop on a host component with game time stopped, and records the moment and wallet total
 * of each write through the wallet's change listener. Those records let the tests check timing,
 * boosts, saving, the end of the loop and independence from frame length.
 */
#include "core/records/UserIncome.h"
#include "board/IncomePayout.h"
#include "board/SpawnerIncome.h"
#include "economy/EconomyFixture.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

#include <cmath>
#include <vector>

namespace {
// Owns the payout loop as the game manager does.
class PayoutHost : public Component {
public:
    // The task is started on this component, which ties the loop's life to it: destroying the
    // host's object ends the payouts.
    void Begin() { StartTask(IncomePayout::CollectIncome()); }
};
} // namespace

class UserIncomeTest : public EconomyTest {
protected:
    // Replaces the spawner cells with one cell per id. The current size serves as the cell's
    // number, so numbering runs from 0 in list order.
    void PutOnSpawners(const std::vector<std::string>& ids)
    {
        progress().SpawnerCells.clear();
        for (const auto& id : ids) {
            SpawnerCell cell(static_cast<int>(progress().SpawnerCells.size()));
            cell.Mob = MobReference(id);
            progress().SpawnerCells.push_back(cell);
        }
    }
    // Writes the multiplier straight into the player's entry, so no purchase, price or level is
    // involved.
    void SetFamilyIncome(MobType family, double value)
    {
        Entry(UpgradeType::IncreaseMaxSpawnerCellsIncome, family, UpgradeRoomType::Main).value = value;
    }
};

TEST_F(UserIncomeTest, RateIsMobIncomeTimesFamilyUpgradeOverOccupiedSpawners)
{
    struct Case {
        const char* name;
        std::vector<std::string> spawners;
        double slimeUpgrade;
        double zombieUpgrade;
        double rate;
    };
    // The expected rates imply an income of 4 for SlimeFirst, 9 for SlimeSecond and 10 for
    // ZombieFirst. Two SlimeFirst at 1.5 give 2 * 4 * 1.5 = 12; the mixed case gives 4 * 2 + 10 *
    // 3 + 9 * 2 = 56.
    const std::vector<Case> cases{
        {"no spawner cell", {}, 1, 1, 0},
        {"only empty cells", {"", ""}, 1.5, 1, 0},
        {"two equal mobs with upgrade 1.5", {"SlimeFirst", "SlimeFirst"}, 1.5, 1, 12},
        {"families use their own upgrade", {"SlimeFirst", "", "ZombieFirst", "SlimeSecond"}, 2, 3, 8 + 30 + 18},
        {"a kind the catalogue lacks earns nothing", {"GhostFirst", "ZombieFirst"}, 1, 1, 10},
    };
    for (const auto& c : cases) {
        PutOnSpawners(c.spawners);
        SetFamilyIncome(MobType::Slime, c.slimeUpgrade);
        SetFamilyIncome(MobType::Zombie, c.zombieUpgrade);
        progress().Income.coinsPerSecond = 999; // stale: the recalculation starts from nothing
        // Repeated for each case, so a save made for an earlier case cannot satisfy the check of a
        // later one.
        Forget();
        SpawnerIncome::RecalculateIncomeFromSpawners(progress().Income);
        EXPECT_DOUBLE_EQ(progress().Income.coinsPerSecond, c.rate) << c.name;
        EXPECT_TRUE(SavedAsIs()) << c.name;
    }
}

TEST_F(UserIncomeTest, FamilyMultiplierIsTheMainIncomeEntryOnly)
{
    EXPECT_DOUBLE_EQ(SpawnerIncome::UpgradeMultiplier(MobType::Zombie), 1) << "never bought";
    // Two near misses: the right family under another upgrade type, and the right type for another
    // family. Neither 5 nor 7 may leak into the Zombie multiplier.
    Entry(UpgradeType::IncreaseMaxFightingCellsDPS, MobType::Zombie, UpgradeRoomType::Fighting).value = 5;
    Entry(UpgradeType::IncreaseMaxSpawnerCellsIncome, MobType::Slime, UpgradeRoomType::Main).value = 7;
    EXPECT_DOUBLE_EQ(SpawnerIncome::UpgradeMultiplier(MobType::Zombie), 1);
    SetFamilyIncome(MobType::Zombie, 2.5);
    EXPECT_DOUBLE_EQ(SpawnerIncome::UpgradeMultiplier(MobType::Zombie), 2.5);
    EXPECT_DOUBLE_EQ(progress().Upgrades.GetUpgradeMultiplierByType(UpgradeType::IncreaseMaxSpawnerCellsIncome,
                                                                    MobType::Zombie, PotionType::None,
                                                                    UpgradeRoomType::Main),
                     2.5);
    // Differs from the lookup above in the room alone, which is enough to miss the entry and fall
    // back to the neutral factor 1.
    EXPECT_DOUBLE_EQ(progress().Upgrades.GetUpgradeMultiplierByType(UpgradeType::IncreaseMaxSpawnerCellsIncome,
                                                                    MobType::Zombie, PotionType::None,
                                                                    UpgradeRoomType::Fighting),
                     1)
        << "an entry the list does not hold counts as not bought";
}

TEST_F(UserIncomeTest, PayoutIntervalFollowsTheEarningSpeed)
{
    struct Case {
        float speed;
        double seconds;
    };
    // Speed 2 halves the wait to 0.5 s. Zero and negative speeds fall back to 1 s, since dividing
    // by them would give an endless or negative wait.
    for (Case c : {Case{1, 1}, Case{2, 0.5}, Case{0, 1}, Case{-2, 1}}) {
        progress().UserBuffs.earningSpeedMultiplier = c.speed;
        EXPECT_DOUBLE_EQ(IncomePayout::PayoutInterval(progress().UserBuffs), c.seconds) << "speed " << c.speed;
    }
}

class IncomeLoopTest : public UserIncomeTest {
protected:
    // The wallet is set to 0 before the listener is attached, so this write is not recorded as a
    // payment. The start time is taken just before Begin, which makes it the origin for the
    // payment times.
    IncomeLoopTest()
    {
        progress().Income.coinsPerSecond = 10;
        user().currency.Coins.SetValue(0);
        user().currency.Coins.OnValueChange([this] {
            payments.push_back({Time::realtimeSinceStartup(), user().currency.Coins.Value()});
        });
        g.Step();
        Time::setTimeScale(0); // game time stands still: the loop runs on real time
        host = &GameObject::Create("Payout").AddComponent<PayoutHost>();
        start = Time::realtimeSinceStartup();
        host->Begin();
    }
    // The time scale is shared by the whole process; left at 0 it would freeze game time for the
    // tests that follow.
    ~IncomeLoopTest() override { Time::setTimeScale(1); }

    // Converts to frames at 60 a second, so 0.9 s is 54 frames. Rounding keeps a product that
    // lands just under a whole number from losing a frame.
    void StepRealSeconds(double seconds) { g.Step(static_cast<int>(std::lround(seconds * 60))); }

    struct Payment {
        // Real time of the wallet write, on the same clock as start.
        double at;
        // Wallet total after the write, not the amount paid: at 10 a second the entries read 10,
        // 20, 30.
        double coins;
    };
    std::vector<Payment> payments;
    PayoutHost* host = nullptr;
    double start = 0;
};

TEST_F(IncomeLoopTest, PaysTheRateEverySecondOfRealTimeFromTheFirstWaitOn)
{
    EXPECT_TRUE(payments.empty()) << "nothing is paid at start";
    StepRealSeconds(0.9);
    EXPECT_TRUE(payments.empty());
    // Brings the run to 3.1 s, just past the third payment, so neither a late third nor an early
    // fourth changes the count.
    StepRealSeconds(2.2);
    ASSERT_EQ(payments.size(), 3u);
    for (size_t i = 0; i < payments.size(); ++i) {
        // A payment can land only on a frame, so the tolerance is one and a half frames.
        EXPECT_NEAR(payments[i].at - start, 1.0 * (i + 1), 1.5 / 60) << "payment " << i;
        EXPECT_DOUBLE_EQ(payments[i].coins, 10.0 * (i + 1));
    }
}

TEST_F(IncomeLoopTest, BoostsDoubleTheAmountAndHalveTheIntervalFromTheNextWait)
{
    StepRealSeconds(0.5);
    // Both boosts start in the middle of a wait: the amount counts at once, the speed from the next wait.
    progress().UserBuffs.ActivateEarningMultiplierBuff();
    progress().UserBuffs.ActivateEarningSpeedMultiplierBuff();
    // Ends at 2.55 s. The wait already running still finishes at 1.0 s; the following ones last
    // half a second and end at 1.5, 2.0 and 2.5.
    StepRealSeconds(2.05);
    ASSERT_EQ(payments.size(), 4u);
    const double expectedAt[] = {1.0, 1.5, 2.0, 2.5};
    for (size_t i = 0; i < payments.size(); ++i) {
        EXPECT_NEAR(payments[i].at - start, expectedAt[i], 1.5 / 60) << "payment " << i;
        EXPECT_DOUBLE_EQ(payments[i].coins, 20.0 * (i + 1)) << "10 a second become 20 a payment";
    }
    // Stopped at 2.55 s, inside a wait that began at 2.5 and keeps its short length. The fifth
    // payment therefore comes at 3.0, and the first full-second wait ends with the sixth at 4.0,
    // just before the run ends at 4.05.
    progress().UserBuffs.StopEarningSpeedMultiplierBuff();
    StepRealSeconds(1.5);
    ASSERT_EQ(payments.size(), 6u);
    EXPECT_NEAR(payments[5].at - payments[4].at, 1.0, 1.5 / 60);
}

TEST_F(IncomeLoopTest, PaymentsAreNotSavedByTheLoop)
{
    // Stores a baseline first, so the key exists when it is read on the next line.
    RuntimeDB::SaveUser();
    const std::string before = *g.prefs().GetString(RuntimeDB::kUserKey);
    StepRealSeconds(3.1);
    ASSERT_EQ(payments.size(), 3u);
    EXPECT_EQ(*g.prefs().GetString(RuntimeDB::kUserKey), before);
    // The wallet has moved on by three payments while the stored record has not, so the two no
    // longer match.
    EXPECT_FALSE(SavedAsIs());
}

TEST_F(IncomeLoopTest, NoRatePaysNothingButStillWrites)
{
    progress().Income.coinsPerSecond = 0;
    StepRealSeconds(2.05);
    // The listener fires although the value goes from 0 to 0, which is how a payment of nothing
    // can be counted.
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_DOUBLE_EQ(user().currency.Coins.Value(), 0);
}

TEST_F(IncomeLoopTest, EndsWithItsOwner)
{
    // Destroyed during the first wait, before a payment is due; two further seconds then show that
    // none arrives.
    GameObject::Destroy(&host->gameObject());
    StepRealSeconds(2.05);
    EXPECT_TRUE(payments.empty());
}

// An idle window draws fewer, longer frames: a minute pays the same whatever the frame length, a boost's
// half-second payments included; several payments that fall due in one long frame are all made.
TEST_F(IncomeLoopTest, AMinutePaysTheSameAtAnyFrameRate)
{
    g.StepSeconds(0); // the loop waits from here on
    // 0.7 s exceeds the boosted interval of 0.5 s, and 1.3 s exceeds the normal one as well, so
    // these lengths make several payments fall due within one frame.
    for (double frame : {1.0 / 60, 0.1, 0.25, 0.7, 1.3}) {
        SCOPED_TRACE(frame);
        // The unboosted pass comes first and stops the boost that the previous frame length left
        // running.
        for (bool boosted : {false, true}) {
            if (boosted)
                progress().UserBuffs.ActivateEarningSpeedMultiplierBuff();
            else
                progress().UserBuffs.StopEarningSpeedMultiplierBuff();
            payments.clear();
            const double coins = user().currency.Coins.Value();
            const double from = Time::realtimeSinceStartup();
            g.backend().frameSeconds = frame;
            while (Time::realtimeSinceStartup() < from + 60 - 1e-9) g.Step();
            g.backend().frameSeconds = 1.0 / 60;
            // Back at a steady rate, a second settles what the last long frame left due.
            const double settle = Time::realtimeSinceStartup() + 2;
            while (Time::realtimeSinceStartup() < settle - 1e-9) g.Step();
            // Includes the settling time, because the loop goes on paying during it and those
            // coins are in the difference too.
            const double paidSeconds = Time::realtimeSinceStartup() - from;
            // At 1/60 s a frame, about 62 s pass: 62 payments of 10 make 620, and 124 make 1240
            // with the speed boost. The small addition keeps a product just below a whole number
            // from being floored one payment short.
            const double expected = std::floor(paidSeconds * (boosted ? 2 : 1) + 1e-6) * 10;
            // Allows two payments either way, as a pass may begin and end in the middle of a wait.
            EXPECT_NEAR(user().currency.Coins.Value() - coins, expected, 10.0 * 2) << (boosted ? "boosted" : "");
        }
    }
}
