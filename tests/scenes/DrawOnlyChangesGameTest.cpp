#include "app/AppSprites.h"
#include "app/ScriptedInputBackend.h"
#include "platform/RecordDump.h"
#include "platform/ScopedStatic.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/StartupHarness.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

namespace {
struct Played {
    std::string record;
    RgbaImage frame;
    uint64_t undrawn = 0;
};

// The real start-up and main scene on the offscreen backend, a returning player left alone for twenty
// seconds of the game's clock while spawners pay and sparkles fly.
Played Play(bool drawOnlyChanges)
{
    SdlBackendOptions options;
    options.drawOnlyChanges = drawOnlyChanges;
    std::unique_ptr<SdlBackend> screen = SdlBackend::CreateOffscreen(540, 960, options);
    ScriptedInputBackend pointer(*screen);
    Played run;
    {
        StartupHarness game;
        ScopedStatics::ResetAll();
        RegisterSprites(*screen, TestAssets());
        game.engine.reset(); // one engine at a time
        game.engine = std::make_unique<Engine>(pointer, EngineServices{&game.store, nullptr, nullptr});
        game.StoreRecord(ReturningPlayer(5000));
        game.Start();
        EXPECT_TRUE(game.StepUntil([] { return MainSceneReady::IsSet(); }));
        game.Step(20 * 60);
        run.record = RecordDump::Dump().value_or("");
        run.frame = screen->CaptureFrame();
        run.undrawn = screen->UnchangedFrames();
    }
    return run;
}

TEST(DrawOnlyChangesGame, FramesLeftUndrawnChangeNothingInTheGame)
{
    const Played everyFrame = Play(false);
    const Played onlyChanges = Play(true);
    ASSERT_FALSE(everyFrame.record.empty());
    EXPECT_EQ(everyFrame.undrawn, 0u);
    EXPECT_GT(onlyChanges.undrawn, 0u);
    // The same coins, experience, timers and saves to the last digit, and the same picture.
    EXPECT_EQ(onlyChanges.record, everyFrame.record);
    ASSERT_EQ(onlyChanges.frame.Width(), everyFrame.frame.Width());
    int differing = 0;
    for (int y = 0; y < everyFrame.frame.Height(); ++y)
        for (int x = 0; x < everyFrame.frame.Width(); ++x) {
            const Rgba a = everyFrame.frame.At(x, y), b = onlyChanges.frame.At(x, y);
            differing += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    EXPECT_EQ(differing, 0);
}
} // namespace
