/*
 * Exercises mining cells in running games: a cell with a mob and a chosen resource repeats a cycle
 * that waits, deposits into the held resources and begins again. Tests compose a record with
 * MiningPlayer, launch it with Start, whose second argument puts mobs on the board, and then move
 * game time with StepSeconds. Timing is checked by stopping kSlack before a deposit is due and
 * again kSlack after it. Boosts are read when a cycle begins, so whatever should affect the first
 * cycle has to be in the record before Start. Views are checked separately, because labels and
 * animation need ActiveRoom to be Mining while deposits do not.
 */
#include "rooms/mining/MiningFixture.h"

namespace {
// Coal: a 3 s tick, so a cycle lasts 2.6 s and deposits 2.45 s after it began. SlimeThird mines 2 a cycle.
constexpr double kCoalDeposit = 2.45;
// Shorter than the 3 s tick, and 0.15 s longer than the deposit moment: deposits fall at 2.45 s,
// 5.05 s, 7.65 s and so on.
constexpr double kCoalCycle = 2.6;
constexpr double kSlack = 0.1; // the waits end on whole frames of 1/60 s
} // namespace

// One combination of boosts. Speed only shortens the cycle; the other two factors only enlarge the
// deposit.
struct CycleCase {
    const char* name;
    float speed;       // miningSpeedMultiplier
    double multiplier; // miningMultiplier
    double upgrade;    // the Slime mining upgrade's value
    // The mob's 2 a cycle times upgrade times multiplier: 2 * 1.5 * 2 = 6 with everything on.
    double perDeposit; // what each deposit adds
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CycleCase; without it a failing case is printed as raw bytes.
void PrintTo(const CycleCase& c, std::ostream* out)
{
    *out << c.name;
}

// Adds the parameter to the existing fixture, so the cases keep all the helpers of MiningTest.
class MiningCycleTest : public MiningTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(MiningCycleTest, DepositsFallOnTheirTimeWithTheBoostsAndTheUpgrade)
{
    const CycleCase c = GetParam();
    User player = MiningPlayer({"SlimeThird"});
    player.userProgress.UserBuffs.miningSpeedMultiplier = c.speed;
    player.userProgress.UserBuffs.miningMultiplier = c.multiplier;
    player.userProgress.Upgrades
        .Find(UpgradeType::IncreaseMaxMiningCellsIncome, MobType::Slime, PotionType::None, UpgradeRoomType::Mining)
        ->value = c.upgrade;
    Start(std::move(player));
    ASSERT_TRUE(Miner(0).IsMining());
    // The cell's record keeps the plain rate and tick of mob and resource; boosts and upgrade
    // appear only in the income figures checked below.
    EXPECT_EQ(progress().MiningCells[0].resourcePerTick, 2);
    EXPECT_FLOAT_EQ(progress().MiningCells[0].tick, 3);
    std::vector<ResourceType> added;
    Subscription heard =
        MiningCellController::OnResourceAdd.Subscribe([&](ResourceType type) { added.push_back(type); });

    // At speed 1 this stops at 2.35 s and the next step at 2.55 s, on either side of the deposit
    // at 2.45 s. At speed 2 every wait is halved.
    g().StepSeconds((kCoalDeposit - kSlack) / c.speed);
    EXPECT_EQ(Held(ResourceType::Coal), 0);
    g().StepSeconds(2 * kSlack / c.speed);
    EXPECT_DOUBLE_EQ(Held(ResourceType::Coal), c.perDeposit);
    EXPECT_EQ(added, std::vector<ResourceType>{ResourceType::Coal});
    const MineIncomeInfo& income = *progress().MiningIncome.GetMineIncomeInfo(ResourceType::Coal);
    // With everything on: 2 * 1.5 * 2 = 6 a tick, a tick of 3 / 2 = 1.5 s, hence 4 a second. The
    // tick is used here, not the shorter cycle.
    EXPECT_DOUBLE_EQ(income.resourcePerTick, 2 * c.upgrade * c.multiplier);
    EXPECT_FLOAT_EQ(income.tickTime, 3 / c.speed);
    EXPECT_DOUBLE_EQ(income.resourcePerSecond, income.resourcePerTick / income.tickTime);

    // The next cycle follows one cycle later.
    g().StepSeconds((kCoalCycle - 2 * kSlack) / c.speed);
    EXPECT_DOUBLE_EQ(Held(ResourceType::Coal), c.perDeposit);
    // The time is now 5.15 s at speed 1, just past the second deposit at 2.6 + 2.45 = 5.05 s.
    g().StepSeconds(2 * kSlack / c.speed);
    EXPECT_DOUBLE_EQ(Held(ResourceType::Coal), 2 * c.perDeposit);
}

// The case names become part of the test names, where GoogleTest allows no spaces and no
// duplicates.
INSTANTIATE_TEST_SUITE_P(Boosts, MiningCycleTest,
                         ::testing::Values(CycleCase{"Plain", 1, 1, 1, 2}, CycleCase{"MiningSpeed", 2, 1, 1, 2},
                                           CycleCase{"MiningDouble", 1, 2, 1, 4},
                                           CycleCase{"SlimeMiningUpgrade", 1, 1, 1.5, 3},
                                           CycleCase{"Everything", 2, 2, 1.5, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

class MiningFrameTest : public MiningTest, public ::testing::WithParamInterface<double> {};

// Each phase of a cycle is timed from when the one before it was due: timed from the frame that ended it, a
// cycle grew by up to a frame a phase, and at 0.1 s frames a cell mined a tenth less.
TEST_P(MiningFrameTest, AMinutesYieldIsTheSameAtEveryFrameLength)
{
    // Set before Start, so the first cycle already runs on this frame length.
    game->backend().frameSeconds = GetParam();
    Start(MiningPlayer({"SlimeThird"}));
    g().StepSeconds(60);
    // Two a cycle; where the minute falls in the cycle decides one deposit more or less.
    EXPECT_NEAR(Held(ResourceType::Coal), 2 * 60 / kCoalCycle, 2);
}

// From 60 down to 10 frames a second. The expected yield is about 46; a tenth less would be about
// 41.5, outside the tolerance of 2.
INSTANTIATE_TEST_SUITE_P(FrameLengths, MiningFrameTest, ::testing::Values(1.0 / 60, 0.05, 0.1));

TEST_F(MiningTest, ABoostThatStartsMidCycleCountsFromTheNextCycle)
{
    Start(MiningPlayer({"SlimeThird"}));
    // Well inside the first cycle, which has already read its factors.
    g().StepSeconds(1);
    progress().UserBuffs.ActivateMiningSpeedMultiplierBuff();
    progress().UserBuffs.ActivateMiningMultiplierBuff();
    g().StepSeconds(kCoalDeposit - 1 + kSlack);
    EXPECT_EQ(Held(ResourceType::Coal), 2) << "the running cycle keeps its factors";
    // The boosted cycle starts at 2.6 s and deposits 2.45 / 2 s later.
    g().StepSeconds(kCoalCycle - kCoalDeposit + kCoalDeposit / 2);
    // The first deposit of 2 plus one boosted deposit of 4, due at 2.6 + 1.225 = 3.825 s; the
    // clock stands at about 3.925 s.
    EXPECT_EQ(Held(ResourceType::Coal), 6);
}

TEST_F(MiningTest, AWorkingCellShowsItsBlockPortalAndRateAnIdleOneADash)
{
    Start(MiningPlayer({"SlimeThird", ""}));
    MiningCellController& working = Miner(0);
    EXPECT_TRUE(working.ResourceObj->gameObject().activeSelf());
    EXPECT_EQ(working.ResourceObj->sprite, "resblock/Coal");
    EXPECT_TRUE(working.PortalController->Portal->activeSelf());
    const Color glow = resources->GetResourceGlowColor(ResourceType::Coal);
    EXPECT_EQ(working.PortalController->Mesh->color, glow);
    for (const auto& particles : working.PortalController->Particles) EXPECT_EQ(particles->startColor, glow);
    EXPECT_EQ(working.ResourceImage->sprite, "resource/Coal");
    // The label shows the amount of one tick, 2, not the 2 / 3 a second that the income record
    // would give.
    EXPECT_EQ(working.ResourcePerSecondText->text, "2");

    MiningCellController& idle = Miner(1);
    EXPECT_FALSE(idle.IsMining());
    EXPECT_FALSE(idle.ResourceObj->gameObject().activeSelf());
    EXPECT_FALSE(idle.PortalController->Portal->activeSelf());
    EXPECT_EQ(idle.ResourcePerSecondText->text, "-");
    EXPECT_EQ(idle.CollectAnimator->TriggerHistory().back(), "Default");
}

TEST_F(MiningTest, AChoiceWithoutAMobIsKeptAndAMobArrivingStartsItAtOnce)
{
    Start(MiningPlayer({""}, ResourceType::None), {"SlimeThird"});
    Miner(0).SetResourceToCell(ResourceType::Bonemeal);
    EXPECT_FALSE(Miner(0).IsMining());
    EXPECT_EQ(progress().MiningCells[0].resourceType, ResourceType::Bonemeal);
    EXPECT_EQ(Miner(0).ResourcePerSecondText->text, "-");
    EXPECT_EQ(Stored(), UserJson::Write(user())) << "the choice is saved";

    // Called on the cell the mob leaves, with the cell it goes to as the argument. The resource
    // chosen earlier is enough to start mining.
    BoardCell(0).CheckInteractions(&MiningCell(0));
    ASSERT_TRUE(Miner(0).IsMining());
    EXPECT_EQ(progress().MiningCells[0].resourcePerTick, 2);
    // Bonemeal: a 2 s tick, the deposit 1.45 s into the cycle.
    g().StepSeconds(1.45 + kSlack);
    EXPECT_EQ(Held(ResourceType::Bonemeal), 2);
}

TEST_F(MiningTest, SwitchingResourceMidCycleDropsTheRunningCycleAndStartsAFreshOne)
{
    Start(MiningPlayer({"SlimeThird"}));
    // Leaves the coal cycle 0.45 s short of its deposit.
    g().StepSeconds(2);
    Miner(0).SetResourceToCell(ResourceType::Bonemeal);
    EXPECT_FLOAT_EQ(progress().MiningCells[0].tick, 2);
    EXPECT_FLOAT_EQ(Miner(0).waitTime(), 2);
    // About 3.35 s since the start, so a coal cycle left running would have deposited by now.
    g().StepSeconds(1.45 - kSlack);
    EXPECT_EQ(Held(ResourceType::Coal), 0) << "the coal cycle never deposits";
    EXPECT_EQ(Held(ResourceType::Bonemeal), 0);
    g().StepSeconds(2 * kSlack);
    EXPECT_EQ(Held(ResourceType::Bonemeal), 2);
    EXPECT_EQ(Held(ResourceType::Coal), 0);
}

TEST_F(MiningTest, TheDelayFactorStretchesEveryResourcesCycle)
{
    User player = MiningPlayer({"SlimeThird"});
    player.userProgress.MiningInfo.delayBetweenTick = 2;
    Start(std::move(player));
    // The 3 s tick times the factor of 2.
    EXPECT_FLOAT_EQ(Miner(0).waitTime(), 6);
    // The factor stretches the tick, but the deposit stays 0.55 s short of its end: 5.45 s here,
    // not twice 2.45 s.
    g().StepSeconds(6 - 1 + 0.45 - kSlack);
    EXPECT_EQ(Held(ResourceType::Coal), 0);
    g().StepSeconds(2 * kSlack);
    EXPECT_EQ(Held(ResourceType::Coal), 2);
}

TEST_F(MiningTest, RemovingTheMobStopsTheCycleAndKeepsTheChoiceAndItsLastRate)
{
    Start(MiningPlayer({"SlimeThird"}), {""});
    // The pointer stays good across the move, because the same model travels from cell to cell.
    MobController* mob = MiningCell(0).Mob();
    ASSERT_TRUE(mob->rightHandWeapon->activeSelf()) << "the pickaxe is in the right hand";
    EXPECT_TRUE(mob->pickaxes[0]->activeSelf());

    MiningCell(0).CheckInteractions(&BoardCell(0));
    EXPECT_FALSE(Miner(0).IsMining());
    EXPECT_EQ(Miner(0).ResourcePerSecondText->text, "-");
    EXPECT_EQ(progress().MiningCells[0].resourceType, ResourceType::Coal);
    // The rate stays in the record although the label already shows a dash, so a stored rate does
    // not mean the cell is mining; IsMining tells that.
    EXPECT_EQ(progress().MiningCells[0].resourcePerTick, 2);
    EXPECT_FALSE(mob->leftHandWeapon->activeSelf());
    EXPECT_FALSE(mob->rightHandWeapon->activeSelf()) << "a mob on the board holds nothing";
    g().StepSeconds(kCoalCycle * 2);
    EXPECT_EQ(Held(ResourceType::Coal), 0);

    // Selling from the cell stops it the same way.
    BoardCell(0).CheckInteractions(&MiningCell(0));
    // No resource is picked again: the choice kept in the record restarts the cell.
    EXPECT_TRUE(Miner(0).IsMining());
    MiningCell(0).CheckInteractions(sell);
    EXPECT_FALSE(Miner(0).IsMining());
}

TEST_F(MiningTest, ASwapRestartsTheCycleWithTheNewMobsRate)
{
    Start(MiningPlayer({"SlimeThird"}), {"SlimeFifth"});
    g().StepSeconds(2);
    // The target is occupied, so the two mobs trade places.
    BoardCell(0).CheckInteractions(&MiningCell(0));
    EXPECT_EQ(progress().MiningCells[0].Mob._id, "SlimeFifth");
    EXPECT_EQ(progress().MiningCells[0].resourcePerTick, 4);
    EXPECT_EQ(Miner(0).ResourcePerSecondText->text, "4");
    g().StepSeconds(kCoalDeposit - kSlack);
    EXPECT_EQ(Held(ResourceType::Coal), 0) << "the cycle began again at the swap";
    g().StepSeconds(2 * kSlack);
    // One deposit at the new rate. The old cycle was due 0.45 s after the swap and would have
    // added 2.
    EXPECT_EQ(Held(ResourceType::Coal), 4);
    EXPECT_FALSE(BoardCell(0).Mob()->rightHandWeapon->activeSelf()) << "the swapped-out mob put its pickaxe down";
    EXPECT_TRUE(MiningCell(0).Mob()->rightHandWeapon->activeSelf());
}

TEST_F(MiningTest, PickingNoneIdlesTheCell)
{
    Start(MiningPlayer({"SlimeThird"}));
    Miner(0).SetResourceToCell(ResourceType::None);
    EXPECT_FALSE(Miner(0).IsMining());
    // Unlike taking the mob away, picking None does overwrite the stored choice.
    EXPECT_EQ(progress().MiningCells[0].resourceType, ResourceType::None);
    EXPECT_FALSE(Miner(0).ResourceObj->gameObject().activeSelf());
    g().StepSeconds(kCoalCycle * 2);
    EXPECT_EQ(Held(ResourceType::Coal), 0);
}

TEST_F(MiningTest, MobsHoldAPickaxeInTheRightHand)
{
    Start(MiningPlayer({"SlimeThird", "SlimeThird"}));
    // Two neighbouring cells, to show that the hand does not depend on the cell's index.
    for (int cell : {0, 1}) {
        MobController& mob = *MiningCell(cell).Mob();
        EXPECT_TRUE(mob.rightHandWeapon->activeSelf()) << cell;
        EXPECT_FALSE(mob.leftHandWeapon->activeSelf()) << cell;
        // Hands and the tools in them are switched separately, so both are checked.
        EXPECT_TRUE(mob.pickaxes[1]->activeSelf()) << cell;
        EXPECT_FALSE(mob.swords[1]->activeSelf()) << cell;
    }
}

TEST_F(MiningTest, AnimationAndLabelsPlayOnlyWhileTheRoomIsOnScreenButDepositsAlwaysHappen)
{
    Start(MiningPlayer({"SlimeThird"}));
    DisplayResourcesCount& counter = *panel->resourcesDisplayInfoSmall->ResourceInfo(ResourceType::Coal);
    g().StepSeconds(kCoalDeposit + kSlack);
    EXPECT_EQ(Held(ResourceType::Coal), 2);
    for (const auto& label : counter.DisplayIncomes) EXPECT_TRUE(label->isFree);
    // A reference to the live history, so the counts further down include triggers that fire
    // later.
    const auto& triggers = Miner(0).CollectAnimator->TriggerHistory();
    EXPECT_EQ(std::count(triggers.begin(), triggers.end(), "In"), 0);

    MainCameraController::ActiveRoom = RoomType::Mining;
    // The room comes on screen at about 2.55 s, just before the second cycle begins at 2.6 s, and
    // this step ends just after that cycle's deposit: exactly one "In" and one "Out".
    g().StepSeconds(kCoalCycle);
    EXPECT_EQ(std::count(triggers.begin(), triggers.end(), "In"), 1);
    EXPECT_EQ(std::count(triggers.begin(), triggers.end(), "Out"), 1);
    EXPECT_FALSE(counter.DisplayIncomes[0]->isFree);
    EXPECT_EQ(counter.DisplayIncomes[0]->incomeText->text, "+2");
    EXPECT_TRUE(panel->resourcesDisplayInfoBig->ResourceInfo(ResourceType::Coal)->DisplayIncomes[0]->isFree)
        << "the big strip gets no labels";
}

TEST_F(MiningTest, TheLabelRisesAMomentBeforeTheDepositAndTheCounterFollowsWithinAFrame)
{
    Start(MiningPlayer({"SlimeThird"}));
    MainCameraController::ActiveRoom = RoomType::Mining;
    DisplayResourcesCount& counter = *panel->resourcesDisplayInfoSmall->ResourceInfo(ResourceType::Coal);
    // The limit is counted in frames: 600 of them are 10 s, several cycles' worth.
    ASSERT_TRUE(g().StepUntil([&] { return !counter.DisplayIncomes[0]->isFree; }, 600));
    EXPECT_EQ(Held(ResourceType::Coal), 0);
    ASSERT_TRUE(g().StepUntil([] { return Held(ResourceType::Coal) > 0; }, 600));
    // The counter text is refreshed on a frame, not by the deposit itself.
    g().Step();
    EXPECT_EQ(counter.CountText->text, "2");
    EXPECT_EQ(panel->resourcesDisplayInfoBig->ResourceInfo(ResourceType::Coal)->CountText->text, "2");
}

TEST_F(MiningTest, WhenEveryLabelIsBusyTheDepositStillCounts)
{
    // Three equal cells started together deposit at the same moment, one more than the counter has
    // labels.
    Start(MiningPlayer({"SlimeThird", "SlimeThird", "SlimeThird"}));
    MainCameraController::ActiveRoom = RoomType::Mining;
    DisplayResourcesCount& counter = *panel->resourcesDisplayInfoSmall->ResourceInfo(ResourceType::Coal);
    const int before = Played(SoundType::collectResource);
    g().StepSeconds(kCoalDeposit + kSlack);
    EXPECT_EQ(Held(ResourceType::Coal), 6) << "three deposits";
    // The sound goes with a label, so the third deposit is silent as well as unlabelled.
    EXPECT_EQ(Played(SoundType::collectResource) - before, kLabelsPerCounter) << "only two labels to show";
    for (const auto& label : counter.DisplayIncomes) EXPECT_FALSE(label->isFree);
    panel->resourcesDisplayInfoSmall->DisableOnIncomeDisplayers();
    for (const auto& label : counter.DisplayIncomes) EXPECT_TRUE(label->isFree);
}

TEST_F(MiningTest, ADepositDoesNotSaveButAChoiceSavesTheRecord)
{
    Start(MiningPlayer({"SlimeThird"}));
    const std::string before = Stored();
    g().StepSeconds(kCoalDeposit + kSlack);
    EXPECT_EQ(Held(ResourceType::Coal), 2);
    EXPECT_EQ(Stored(), before);
    // Picking the resource the cell already mines still saves, and the write takes in the coal
    // deposited since the last one.
    Miner(0).SetResourceToCell(ResourceType::Coal);
    EXPECT_EQ(Stored(), UserJson::Write(user()));
}
