/*
 * Checks what the player sees around the board's rules: glide, lift, pop, glow, the strip's slide
 * and the sky. Input goes through the fake pointer as press, move and release, with a frame
 * stepped after each so that the game reacts before the next. The rules settle a mob's cell at
 * once, while the drawn body catches up over time, so tests compare the mob's own transform with
 * the offset and scale of its inner parts. Every test starts from the same small board, at rest.
 */
#include "board/BoardFixture.h"
#include "board/MobMovementController.h"
#include "board/SpawnerController.h"
#include "board/TransitionStrip.h"
#include "platform/Animator.h"
#include "scenes/animation/SpawnerClips.h"
#include "scenes/animation/StripClips.h"
#include "scenes/templates/MobModelTemplate.h"
#include "scenes/templates/TransitionStripTemplate.h"
#include "scenes/world/DropTargetHighlight.h"
#include "scenes/world/MobMotion.h"
#include "scenes/world/SkyGradient.h"
#include "scenes/world/WorldLayout.h"

namespace {
// How the main room moves and glows around the board's rules, on the headless clock.
class MainRoomPresentationTest : public BoardTest {
protected:
    void SetUp() override
    {
        // The first list fills mob:0 to mob:3 and the second the spawners: two equal slimes, a
        // zombie, a free cell, then a slime on spawner:0. The wrapper matters because a fatal
        // failure inside Start leaves only Start itself, and SetUp would otherwise carry on.
        ASSERT_NO_FATAL_FAILURE(
            Start(BoardPlayer({"SlimeFirst", "SlimeFirst", "ZombieFirst", ""}, {"SlimeSecond", ""})));
        g().StepSeconds(1.2); // the spawner's mob has arrived and every pop is over
    }

    Vec2 At(const std::string& cell) { return g().ScreenPointOf(Cell(cell).gameObject()); }
    // Dereferences the cell's mob, so the cell must be occupied; tests that move a mob assert this
    // first.
    static MobMotion& Motion(CellController& cell) { return *cell.Mob()->GetComponent<MobMotion>(); }
    static Vec3 BodyAt(CellController& cell)
    {
        return cell.Mob()->gameObject().Find(MobModelTemplate::kBodyPath)->transform.position();
    }
    static float SpawnerGlow(CellController& spawner)
    {
        return spawner.gameObject().Find("Flag/Glow")->GetComponent<SpriteRenderer>()->color.a;
    }
    DropTargetHighlight& Highlight() { return *g().engine().FindObjectOfType<DropTargetHighlight>(true); }
};

TEST_F(MainRoomPresentationTest, ADroppedMobGlidesFromWhereItWasLetGoOntoItsCell)
{
    // Screen y runs downwards, so 30, -20 is to the right and up, which is why both world offsets
    // below are expected to be positive.
    const Vec2 letGo = At("mob:3") + Vec2{30, -20}; // still over the cell, off its centre
    g().backend().Press(At("mob:0"));
    g().Step();
    g().backend().Move(letGo);
    g().Step();
    g().backend().Release(letGo);
    g().Step();

    CellController& target = Cell("mob:3");
    ASSERT_NE(target.Mob(), nullptr);
    // The mob itself already stands in the container one frame after the release; the glide lives
    // in the offset of its drawn part alone.
    EXPECT_EQ(target.Mob()->transform().position(), target.Container->transform.position());
    const Vec3 offset = Motion(target).GlideOffset();
    EXPECT_GT(offset.x, 0.3f) << "drawn where the pointer let it go";
    EXPECT_GT(offset.y, 0.2f);
    g().StepSeconds(0.5);
    EXPECT_EQ(Motion(target).GlideOffset(), Vec3::Zero());
    EXPECT_NEAR(BodyAt(target).x, target.transform().position().x, 1e-4);
}

TEST_F(MainRoomPresentationTest, AMobOnTheStripGoesAlongWithTheCameraWithoutLagging)
{
    Drag("mob:0", "transition:0");
    g().StepSeconds(0.5);
    CellController& cell = Cell("transition:0");
    ASSERT_NE(cell.Mob(), nullptr);
    Transform& camera = Camera::main()->transform();
    for (int frame = 0; frame < 10; ++frame) {
        // Ten frames move the camera 6 units in all. If the glide took the strip's own movement
        // for a move of the mob, the offset would leave zero and the body would trail its cell.
        camera.localPosition.x += 0.6f; // the glide to the next room
        g().Step();
        EXPECT_EQ(Motion(cell).GlideOffset(), Vec3::Zero()) << frame;
        EXPECT_NEAR(BodyAt(cell).x, cell.transform().position().x, 1e-4) << frame;
    }
}

TEST_F(MainRoomPresentationTest, ADraggedMobIsLiftedAndGrowsOverItsShadowThenSettles)
{
    MobController& mob = *Cell("mob:0").Mob();
    MobMotion& motion = Motion(Cell("mob:0"));
    auto* shadow = mob.gameObject().Find("Motion/Shadow")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(shadow->color.a, 0);
    const float resting = BodyAt(Cell("mob:0")).y;

    g().backend().Press(At("mob:0"));
    g().StepSeconds(0.3);
    EXPECT_GT(motion.LiftShare(), 0.95f);
    EXPECT_GT(shadow->color.a, 0.9f);
    EXPECT_EQ(shadow->sortingOrder, mob.material->sortingOrder - 1) << "just under the body, drawn over other mobs";
    EXPECT_GT(mob.material->sortingOrder, MobModelTemplate::kBodySortingOrder);
    // The pointer has not moved since the press, so the rise comes from the lift. The 0.9 leaves
    // room for an easing that has passed 0.95 but need not have reached its end.
    EXPECT_GT(BodyAt(Cell("mob:0")).y - resting, 0.9f * MobMotion::kDragLift);
    EXPECT_GT(mob.gameObject().Find("Motion")->transform.localScale.x, 1.1f);

    g().backend().Release(At("mob:0"));
    g().StepSeconds(0.4);
    EXPECT_LT(motion.LiftShare(), 0.01f);
    EXPECT_LT(shadow->color.a, 0.01f);
    // Back at the resting order, so a mob that was put down no longer covers the others.
    EXPECT_EQ(shadow->sortingOrder, MobModelTemplate::kBodySortingOrder - 1);
}

TEST_F(MainRoomPresentationTest, ASpawnedMobPopsUpOutOfThePool)
{
    GameManager::SpawnMob();
    g().Step();
    CellController& cell = Cell("mob:3"); // the only free board cell
    ASSERT_NE(cell.Mob(), nullptr);
    GameObject& motion = *cell.Mob()->gameObject().Find("Motion");
    // One frame after the spawn the pop has barely begun, so the scale is still well below its
    // final 1.
    EXPECT_LT(motion.transform.localScale.x, 0.6f);
    EXPECT_EQ(Motion(cell).GlideOffset(), Vec3::Zero()) << "no flight in from the pool";
    g().StepSeconds(MobMotion::kPopSeconds + 0.05);
    EXPECT_FLOAT_EQ(motion.transform.localScale.x, 1);
}

TEST_F(MainRoomPresentationTest, TheMobOnAWorkingSpawnerHopsAndTheSpawnerGlowsUntilItLeaves)
{
    CellController& spawner = Cell("spawner:0");
    MobController& mob = *spawner.Mob();
    EXPECT_EQ(mob.animator->CurrentClip(), MobController::kActivateTrigger);
    EXPECT_GT(SpawnerGlow(spawner), 0.2f);

    Drag("spawner:0", "mob:3");
    g().Step();
    // Compares addresses: the drop must move the same mob, not make a new one, and the reference
    // taken above stays usable.
    EXPECT_EQ(Cell("mob:3").Mob(), &mob);
    EXPECT_EQ(mob.animator->CurrentClip(), MobController::kIdleTrigger);
    EXPECT_EQ(SpawnerGlow(spawner), 0);
    auto* badge = spawner.gameObject().Find("Flag/Badge")->GetComponent<SpriteRenderer>();
    EXPECT_FLOAT_EQ(badge->color.a, SpawnerClips::kIdleBadgeAlpha);
}

TEST_F(MainRoomPresentationTest, TheCellUnderADraggedMobGlowsByWhatTheDropWouldDo)
{
    struct Case {
        const char* over;
        std::optional<Color> tint;
    };
    // mob:1 holds an equal slime, so a drop merges; mob:2 holds a zombie and mob:3 is free, and
    // both count as a move. The mob's own cell comes last, so the frame has to go out after being
    // lit by the cases before it.
    const Case cases[] = {{"mob:1", DropTargetHighlight::kMerge},
                          {"mob:2", DropTargetHighlight::kMove},
                          {"mob:3", DropTargetHighlight::kMove},
                          {"sell", DropTargetHighlight::kSell},
                          {"mob:0", std::nullopt}};
    g().backend().Press(At("mob:0"));
    g().Step();
    for (const Case& c : cases) {
        g().backend().Move(At(c.over));
        g().Step();
        DropTargetHighlight& highlight = Highlight();
        if (!c.tint) {
            EXPECT_EQ(highlight.Target(), nullptr) << c.over;
            EXPECT_FALSE(highlight.frame->gameObject().activeSelf()) << c.over;
            continue;
        }
        EXPECT_EQ(highlight.Target(), &Cell(c.over)) << c.over;
        // Red and blue are compared but not alpha, so the frame's opacity may differ from the
        // tint's.
        EXPECT_EQ(highlight.frame->color.r, c.tint->r) << c.over;
        EXPECT_EQ(highlight.frame->color.b, c.tint->b) << c.over;
        EXPECT_NEAR(highlight.frame->transform().position().x, Cell(c.over).transform().position().x, 1e-4);
    }
    g().backend().Release(At("mob:0"));
    g().Step();
    EXPECT_EQ(Highlight().Target(), nullptr);
}

TEST_F(MainRoomPresentationTest, TheTransitionStripSlidesOutOfTheViewAndBack)
{
    TransitionStrip& strip = *GameManager::Instance->TransitionStrip;
    const float shown = strip.transform().localPosition.y;
    EXPECT_FLOAT_EQ(shown, WorldLayout::kStripY);

    strip.Hide();
    g().Step();
    EXPECT_LT(strip.transform().localPosition.y, shown);
    EXPECT_GT(strip.transform().localPosition.y, shown - StripClips::kHiddenDrop) << "on its way";
    // The frame stepped above already counts towards the slide, so the bare duration is enough
    // here. Show has no such frame before it and gets 0.02 s extra.
    g().StepSeconds(StripClips::kSlideSeconds);
    EXPECT_FLOAT_EQ(strip.transform().localPosition.y, shown - StripClips::kHiddenDrop);
    // The orthographic size is half the view's height, so this is the lower edge of what the
    // camera sees.
    const float viewBottom = Camera::main()->transform().position().y - Camera::main()->orthographicSize;
    // Adding a whole cell size to the strip's position leaves a margin, so no top edge of a cell
    // peeks into view.
    EXPECT_LT(strip.transform().position().y + TransitionStripTemplate::kCellSize, viewBottom);

    strip.Show();
    g().StepSeconds(StripClips::kSlideSeconds + 0.02);
    EXPECT_FLOAT_EQ(strip.transform().localPosition.y, shown);
}

TEST_F(MainRoomPresentationTest, TheSkyBlendsFromItsTopColourToItsHorizon)
{
    SkyGradient& sky = *parts.sky;
    sky.topColor = Color::Rgb(10, 20, 30);
    sky.bottomColor = Color::Rgb(200, 210, 220);
    g().Step();
    // The gradient is made of two layers: a sprite in the top colour over a camera background in
    // the horizon colour.
    EXPECT_EQ(sky.fade->color, sky.topColor);
    EXPECT_EQ(Camera::main()->background, sky.bottomColor);
    const Camera& camera = *Camera::main();
    const float viewTop = camera.transform().position().y + camera.orthographicSize;
    const Vec3 fade = sky.fade->transform().position();
    // The position is the sprite's centre, so half its height down gives the lower edge and half
    // up the upper one.
    EXPECT_NEAR(fade.y - sky.fade->size.y / 2, WorldLayout::kGroundTop, 1e-4) << "clear at the horizon";
    EXPECT_GE(fade.y + sky.fade->size.y / 2, viewTop) << "opaque above the view's top";
}
} // namespace
