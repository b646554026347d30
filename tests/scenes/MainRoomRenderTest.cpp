/*
 * Starts the real game on an offscreen screen with its cells filled, then compares what is drawn
 * with the state of the scene. The fixture's constructor does the whole start, so each test begins
 * on a settled board. One test judges a single captured frame and looks up a texture for the
 * sprite names in use; the other plays a drag. Queued pointer events take effect when the game
 * steps, so input, steps and checks must keep their order.
 */
#include "app/AppSprites.h"
#include "app/ScriptedInputBackend.h"
#include "board/CellController.h"
#include "board/GameManager.h"
#include "board/MobController.h"
#include "board/MobPicture.h"
#include "board/RaycastController.h"
#include "platform/Camera.h"
#include "platform/ScopedStatic.h"
#include "platform/ScriptTargets.h"
#include "platform/SpriteRenderer.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Graphic.h"
#include "scenes/StartupHarness.h"
#include "scenes/rooms/MainRoomBuilder.h"
#include "scenes/world/DropTargetHighlight.h"
#include "scenes/world/MobMotion.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

namespace {
// Every board and spawner cell taken, by kinds of two families and all six tiers.
User FullBoard()
{
    User user = ReturningPlayer(5000);
    UserProgress& p = user.userProgress;
    const char* kinds[] = {"SlimeFirst", "SlimeSecond", "SlimeThird",   "SlimeFourth", "SlimeFifth",
                           "SlimeLast",  "ZombieFirst", "ZombieSecond", "ZombieThird"};
    for (int i = 0; i < MainRoomBuilder::kBoardSlots; ++i) {
        p.MobCells.emplace_back(i);
        // The nine kinds repeat along the board: slot 8 gets ZombieThird and slot 9 starts over
        // with SlimeFirst.
        p.MobCells.back().Mob = MobReference(kinds[i % 9]);
    }
    for (int i = 0; i < MainRoomBuilder::kSpawnerSlots; ++i) {
        p.SpawnerCells.emplace_back(i);
        // Steps of four mix the kinds: slots 0, 1, 2 and 3 get entries 0, 4, 8 and 3. As 4 and 9
        // share no factor, nine slots in a row hold nine different kinds.
        p.SpawnerCells.back().Mob = MobReference(kinds[(i * 4) % 9]);
    }
    p.CanUnlockedMobsCells = MainRoomBuilder::kBoardSlots;
    p.CanUnlockedSpawnerCells = MainRoomBuilder::kSpawnerSlots;
    return user;
}

// The game's real start-up and main scene on the offscreen SDL backend (its clock steps 1/60 s a frame),
// with the game's sprites.
class MainRoomRenderTest : public ::testing::Test {
protected:
    MainRoomRenderTest() : screen(SdlBackend::CreateOffscreen(540, 960)), pointer(*screen)
    {
        // A panel left open by an earlier test would keep board input off.
        ScopedStatics::ResetAll();
        RegisterSprites(*screen, TestAssets());
        // Dropped by hand, because a plain assignment would build the new engine while the old one
        // still lived.
        game.engine.reset(); // one engine at a time
        game.engine = std::make_unique<Engine>(pointer, EngineServices{&game.store, nullptr, nullptr});
        game.StoreRecord(FullBoard());
        game.Start();
        // EXPECT, because gtest's ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(game.StepUntil([] { return MainSceneReady::IsSet(); }));
        game.Step(61); // the spawner mobs arrive within a second
    }

    Vec2 ScreenPointOf(const std::string& cell) const
    {
        const Vec3 p = Camera::main()->WorldToScreenPoint(ScriptTargets::Resolve(cell)->transform.position());
        return {p.x, p.y};
    }

    // Declared first because pointer is built on it; destruction runs the other way, game, then
    // pointer, then screen.
    std::unique_ptr<SdlBackend> screen; // outlives the engine
    ScriptedInputBackend pointer;
    StartupHarness game;
};

TEST_F(MainRoomRenderTest, TheWorldIsDrawnInManyColoursAndEverySpriteItNamesIsThere)
{
    const RgbaImage frame = screen->CaptureFrame();
    std::unordered_set<uint32_t> colours;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            const Rgba c = frame.At(x, y);
            // One number per colour, leaving out alpha: red 1, green 2, blue 3 gives 0x010203.
            colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 400u) << "a blank or flat frame";
    EXPECT_GT(screen->LastFrameTimings().sprites, 150) << "blocks, cells and mobs";

    std::set<std::string> named;
    for (const auto& object : game.engine->objects())
        for (const auto& component : object->components()) {
            if (auto* s = dynamic_cast<SpriteRenderer*>(component.get()); s && !s->sprite.empty())
                named.insert(s->sprite);
            if (auto* i = dynamic_cast<Image*>(component.get()); i && !i->sprite.empty()) named.insert(i->sprite);
        }
    for (const MobSO& kind : MobsDatabase::Instance()->MobSO) named.insert(MobPicture::SpriteId(kind));
    // Without a lower bound, an empty set would pass the loop below unnoticed.
    EXPECT_GT(named.size(), 80u);
    for (const std::string& id : named) EXPECT_TRUE(screen->HasTexture(id)) << id;
}

TEST_F(MainRoomRenderTest, AMobHeldOverTheSellCellIsLiftedAndTheSellCellGlowsRed)
{
    MobController* mob = ScriptTargets::Resolve("mob:3")->GetComponent<CellController>()->Mob();
    ASSERT_NE(mob, nullptr);
    auto* motion = mob->GetComponent<MobMotion>();
    auto* highlight = game.engine->FindObjectOfType<DropTargetHighlight>();
    ASSERT_TRUE(motion && highlight);
    const Vec2 from = ScreenPointOf("mob:3"), to = ScreenPointOf("sell");
    // Counts strongly red pixels in the 100 by 100 square round the sell cell: (230, 90, 60)
    // counts, (230, 150, 60) does not. The whole square has to lie within the frame.
    const auto reddish = [this, to] {
        const RgbaImage frame = screen->CaptureFrame();
        int count = 0;
        for (int y = int(to.y) - 50; y < int(to.y) + 50; ++y)
            for (int x = int(to.x) - 50; x < int(to.x) + 50; ++x) {
                const Rgba c = frame.At(x, y);
                if (c.r > 200 && c.g < 140 && c.b < 120) ++count;
            }
        return count;
    };
    const int before = reddish();

    pointer.Queue({PointerEvent::Kind::Move, from});
    pointer.Queue({PointerEvent::Kind::Down, from});
    game.Step();
    pointer.Queue({PointerEvent::Kind::Move, to});
    // Fifteen frames of 1/60 s give the lift a quarter of a second to pass 0.95.
    game.Step(15);
    EXPECT_TRUE(motion->Dragged());
    EXPECT_GT(motion->LiftShare(), 0.95f);
    EXPECT_EQ(highlight->Target(), ScriptTargets::Resolve("sell")->GetComponent<CellController>());
    EXPECT_GT(reddish(), before + 400) << "the bright sell cell and its glow";

    // The checks after the release go through the cell and the highlight, since mob and motion
    // belong to the mob being sold.
    pointer.Queue({PointerEvent::Kind::Up, to});
    game.Step();
    EXPECT_EQ(highlight->Target(), nullptr);
    EXPECT_TRUE(ScriptTargets::Resolve("mob:3")->GetComponent<CellController>()->IsFree()) << "sold";
}
} // namespace
