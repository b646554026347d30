/*
 * Drives the board with a simulated pointer and checks how a drag starts, follows, ends and is
 * abandoned. Presses, moves and releases are queued on the backend and take effect at the next
 * Step, so what is queued between two steps decides what the input controller sees in one frame. A
 * drag keeps its source cell in dragInfo and shows the sell cell while it lasts. Its end either
 * hands the mob to the cell under the pointer or puts it back at the centre of its own cell.
 */
#include "board/BoardFixture.h"
#include "board/InputController.h"
#include "board/MobMovementController.h"
#include "board/MobsPoolController.h"
#include "platform/Engine.h"
#include "platform/LayerMask.h"
#include "platform/Physics.h"

namespace {
class InputDragTest : public BoardTest {
protected:
    // One occupied cell and one free cell are enough for a drag with a valid landing place.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(BoardPlayer({"SlimeFirst", ""}))); }

    Vec2 At(const std::string& cell) { return g().ScreenPointOf(Cell(cell).gameObject()); }
    static Vec3 WorldOf(Vec2 screen)
    {
        // The third coordinate is the distance from the camera at which a dragged mob is drawn, so
        // this gives the point where the mob should be.
        return Camera::main()->ScreenToWorldPoint({screen.x, screen.y, MobMovementController::kDragDistance});
    }
    static void ExpectAt(MobController* mob, Vec3 world, const char* why = "")
    {
        const Vec3 at = mob->transform().position();
        // A small tolerance absorbs the rounding of the screen-to-world conversion.
        EXPECT_NEAR(at.x, world.x, 1e-4) << why;
        EXPECT_NEAR(at.y, world.y, 1e-4) << why;
        EXPECT_NEAR(at.z, world.z, 1e-4) << why;
    }
    bool SellShown() const { return GameManager::Instance->SellCell->activeSelf(); }
    InputController& input() { return *parts.input; }

    // Right of the board's second row: no cell there.
    static constexpr Vec2 kOffCells{500, 400};
};

TEST_F(InputDragTest, PressAndReleaseInOneFrameLeaveTheMobWhereItIs)
{
    MobController* mob = Cell("mob:0").Mob();
    const std::string before = UserJson::Write(user());
    game->audio().played.clear();

    g().backend().Press(At("mob:0"));
    // Queued before any step, so the press and the release fall into the same frame.
    g().backend().Release(At("mob:0"));
    g().Step();

    EXPECT_EQ(Cell("mob:0").Mob(), mob);
    EXPECT_EQ(mob->transform().localPosition, Vec3::Zero());
    EXPECT_FALSE(mob->MobMovementController->EnableDragging());
    EXPECT_FALSE(input().dragInfo.HaveCell());
    EXPECT_FALSE(SellShown());
    // Comparing the whole record as text catches a change in any stored field, not just in the
    // cells.
    EXPECT_EQ(UserJson::Write(user()), before);
    EXPECT_TRUE(game->audio().played.empty());
}

TEST_F(InputDragTest, TheMobFollowsThePointerAndLandsOnAFreeCell)
{
    MobController* mob = Cell("mob:0").Mob();
    g().backend().Press(At("mob:0"));
    g().Step();
    EXPECT_TRUE(SellShown());
    EXPECT_TRUE(input().dragInfo.nowDragging);

    g().backend().Move(kOffCells);
    g().Step();
    // The pointer is over no cell here, so following it does not depend on having a target.
    ExpectAt(mob, WorldOf(kOffCells));

    g().backend().Move(At("mob:1"));
    g().Step();
    g().backend().Release(At("mob:1"));
    g().Step();
    EXPECT_FALSE(SellShown());
    EXPECT_EQ(Cell("mob:1").Mob(), mob);
    // The view is moved under the new cell's container. A view left under the old one would still
    // belong to the wrong cell.
    EXPECT_EQ(mob->gameObject().parent(), Cell("mob:1").Container.get());
    EXPECT_EQ(mob->transform().localPosition, Vec3::Zero());
    EXPECT_EQ(progress().MobCells[1].Mob._id, "SlimeFirst");
    EXPECT_EQ(progress().MobCells[0].Mob._id, "");
}

TEST_F(InputDragTest, ReleaseOffAllCellsReturnsTheMob)
{
    MobController* mob = Cell("mob:0").Mob();
    game->audio().played.clear();
    g().backend().Press(At("mob:0"));
    g().Step();
    g().backend().Move(kOffCells);
    g().Step();
    g().backend().Release(kOffCells);
    g().Step();

    EXPECT_EQ(Cell("mob:0").Mob(), mob);
    EXPECT_EQ(mob->transform().localPosition, Vec3::Zero());
    EXPECT_EQ(progress().MobCells[0].Mob._id, "SlimeFirst");
    EXPECT_TRUE(game->audio().played.empty());
    EXPECT_FALSE(input().dragInfo.HaveCell());
}

TEST_F(InputDragTest, AHitOnTheCellLayerWithoutACellIsReportedAndTheMobReturns)
{
    GameObject& decoration = GameObject::Create("Decoration");
    // The layer name is taken from the input controller, so its raycast finds this object although
    // it carries no cell.
    decoration.layer = LayerMask::NameToLayer(input().cellLayerName);
    decoration.transform.SetPosition({WorldOf(kOffCells).x, WorldOf(kOffCells).y, 0});
    decoration.AddComponent<BoxCollider>();
    MobController* mob = Cell("mob:0").Mob();

    g().backend().Press(At("mob:0"));
    g().Step();
    // There is no move first; the release brings its own position, and that is where the target is
    // looked for.
    g().backend().Release(kOffCells);
    g().Step();

    EXPECT_EQ(g().log().Count(LogLevel::Warning, InputController::kNoCellWarning), 1);
    EXPECT_EQ(Cell("mob:0").Mob(), mob);
    EXPECT_EQ(mob->transform().localPosition, Vec3::Zero());

    // A press there starts nothing either.
    g().backend().Press(kOffCells);
    g().Step();
    EXPECT_FALSE(input().dragInfo.HaveCell());
    EXPECT_FALSE(SellShown());
}

TEST_F(InputDragTest, InputSwitchedOffMidDragFreezesItUntilTheNextPress)
{
    MobController* mob = Cell("mob:0").Mob();
    // Three separate points, so a position left over from an earlier phase cannot pass for the
    // current one.
    const Vec2 a{100, 300}, b{200, 500}, c{300, 350};
    g().backend().Press(At("mob:0"));
    g().Step();
    g().backend().Move(a);
    g().Step();
    ExpectAt(mob, WorldOf(a));

    // Switching the raycast off pauses the drag but does not end it: the source cell stays in
    // dragInfo, and the release that follows goes unnoticed.
    RaycastController::DisableRaycast();
    g().backend().Move(b);
    g().Step();
    ExpectAt(mob, WorldOf(a), "stops where it was last drawn");
    g().backend().Release(b); // not seen
    g().Step();
    EXPECT_TRUE(input().dragInfo.HaveCell());

    RaycastController::EnableRaycast();
    g().backend().Move(c);
    g().Step();
    ExpectAt(mob, WorldOf(c), "follows again, button up or not");

    // Pressing where there is no cell separates the clean-up of the stale drag from the start of a
    // new one.
    g().backend().Press(kOffCells);
    g().Step();
    EXPECT_EQ(mob->transform().localPosition, Vec3::Zero()) << "the next press snaps it back";
    EXPECT_FALSE(mob->MobMovementController->EnableDragging());
    EXPECT_FALSE(input().dragInfo.HaveCell());
    EXPECT_EQ(Cell("mob:0").Mob(), mob);
    EXPECT_EQ(progress().MobCells[0].Mob._id, "SlimeFirst");
}

TEST_F(InputDragTest, APressOnAFreeCellStartsNoDrag)
{
    g().backend().Press(At("mob:1"));
    g().Step();
    EXPECT_FALSE(input().dragInfo.HaveCell());
    EXPECT_FALSE(SellShown());
    // Passing over an occupied cell with the button held must not pick up its mob, since a drag
    // begins only with the press.
    g().backend().Move(At("mob:0"));
    g().Step();
    g().backend().Release(At("mob:0"));
    g().Step();
    EXPECT_EQ(progress().MobCells[0].Mob._id, "SlimeFirst");
}

TEST_F(InputDragTest, ASoldModelIsReusedOnceItsSaleAnimationHasEnded)
{
    MobsPoolController& pool = *parts.pool;
    MobController* sold = Cell("mob:0").Mob();
    // Counted before the sale, so the comparison at the end shows that the new mob needed no
    // additional model.
    const size_t models = Engine::Current().FindObjectsOfType<MobController>(true).size();

    g().Drag(Cell("mob:0").gameObject(), Cell("sell").gameObject());
    // The cell is free at once, while the model goes back to the pool only after its animation.
    // The two must not be treated as one event.
    EXPECT_TRUE(Cell("mob:0").IsFree());
    EXPECT_TRUE(pool.MobsPool.empty()) << "still playing its sale";

    ASSERT_TRUE(g().StepUntil([&pool] { return !pool.MobsPool.empty(); }, 60));
    EXPECT_EQ(pool.MobsPool.front().get(), sold);
    EXPECT_EQ(sold->gameObject().parent(), pool.Container.get());
    EXPECT_FALSE(sold->MobMovementController->EnableDragging());

    // Both cells are free now and the call names neither, so the test accepts the mob in either of
    // them.
    GameManager::SpawnMob();
    g().Step();
    EXPECT_TRUE(pool.MobsPool.empty());
    const bool reused = Cell("mob:0").Mob() == sold || Cell("mob:1").Mob() == sold;
    EXPECT_TRUE(reused);
    EXPECT_EQ(Engine::Current().FindObjectsOfType<MobController>(true).size(), models) << "no new model";
    EXPECT_EQ(sold->material->gameObject().transform.localScale.x, 1) << "the idle pose undoes the sale's shrink";
}
} // namespace
