/*
 * Checks that the SDL backend leaves a frame undrawn when its picture matches the last one, and
 * that doing so gives the same pixels as drawing every frame. Each test builds the same small
 * scene, renders, changes something and reads the backend's counters or the captured pixels. The
 * counters run on for the life of one game, so each expectation builds on the renders before it.
 */
#include "OffscreenGame.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {
// A mob over the sky and a coin counter: the smallest picture that changes like the game's.
struct Scene {
    SpriteRenderer* mob = nullptr;
    Text* coins = nullptr;
};

Scene Build(OffscreenGame& g)
{
    g.MakeCamera();
    g.SolidTexture("mob", {40, 160, 60, 255});
    Scene scene;
    auto& mob = GameObject::Create("Mob");
    scene.mob = &mob.AddComponent<SpriteRenderer>();
    scene.mob->sprite = "mob";
    scene.mob->size = {2, 2};
    auto& label = GameObject::Create("Coins", &g.MakeCanvas());
    label.AddComponent<RectTransform>().SetBox({0, 0}, {300, 60}, {20, 20}, {0, 0});
    scene.coins = &label.AddComponent<Text>();
    scene.coins->text = "100";
    return scene;
}

// Counts pixels, not channels: the joined comparisons add 0 or 1 per pixel. The loops follow a's
// size, so b must be at least as large.
int Differing(const RgbaImage& a, const RgbaImage& b)
{
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const Rgba p = a.At(x, y), q = b.At(x, y);
            n += p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a;
        }
    return n;
}

TEST(DrawOnlyChanges, AStillPictureIsNotDrawnAgainAndEachChangeIsDrawnOnItsFrame)
{
    OffscreenGame g;
    Scene scene = Build(g);
    const RgbaImage first = g.Render();
    ASSERT_EQ(g.backend().DrawnFrames(), 1u);
    g.Render(30);
    EXPECT_EQ(g.backend().DrawnFrames(), 1u);
    EXPECT_EQ(g.backend().UnchangedFrames(), 30u);

    // A move smaller than a pixel lands on the same pixels.
    scene.mob->transform().localPosition.x += 0.001f;
    // 0.001 units at 60 pixels a unit is 0.06 of a pixel.
    g.Render();
    EXPECT_EQ(g.backend().DrawnFrames(), 1u);

    scene.coins->text = "101";
    const RgbaImage counted = g.Render();
    EXPECT_EQ(g.backend().DrawnFrames(), 2u);
    EXPECT_GT(Differing(first, counted), 0);

    scene.mob->transform().localPosition.x += 1;
    const RgbaImage moved = g.Render();
    EXPECT_EQ(g.backend().DrawnFrames(), 3u);
    // Compared with counted rather than first, so the new coin text cannot account for the
    // difference.
    EXPECT_GT(Differing(counted, moved), 0);

    scene.mob->color.a = 0.5f;
    g.Render();
    EXPECT_EQ(g.backend().DrawnFrames(), 4u);
    scene.mob->gameObject().SetActive(false);
    g.Render();
    EXPECT_EQ(g.backend().DrawnFrames(), 5u);
    // A picture registered again may look different under the same name.
    g.SolidTexture("mob", {200, 40, 40, 255});
    // The mob is hidden by now, so the registration alone causes this draw.
    g.Render();
    EXPECT_EQ(g.backend().DrawnFrames(), 6u);
    g.Render(5);
    EXPECT_EQ(g.backend().DrawnFrames(), 6u);
}

// Whatever was left undrawn, the frame on screen is the one drawing every frame gives.
TEST(DrawOnlyChanges, TheFrameOnScreenIsTheOneDrawingEveryFrameGives)
{
    const auto play = [](bool onlyChanges) {
        SdlBackendOptions options;
        options.drawOnlyChanges = onlyChanges;
        OffscreenGame g(options);
        Scene scene = Build(g);
        for (int i = 0; i < 40; ++i) {
            if (i % 7 == 0) scene.coins->text = std::to_string(100 + i);
            // Integer division holds the height for ten frames at a time: 0, 0.5, 1, then 1.5.
            scene.mob->transform().localPosition.y = static_cast<float>(i / 10) * 0.5f;
            g.Render();
        }
        return std::make_pair(g.Render(), g.backend().UnchangedFrames());
    };
    const auto [everyFrame, none] = play(false);
    const auto [onlyChanges, left] = play(true);
    EXPECT_EQ(none, 0u);
    // The text changes at 0, 7, 14, 21, 28 and 35 and the height at 10, 20 and 30, so 31 of the
    // loop's 40 frames repeat the one before.
    EXPECT_GT(left, 20u);
    EXPECT_EQ(Differing(everyFrame, onlyChanges), 0);
}

TEST(DrawOnlyChanges, InputDrawsTheFrameEvenWhenNothingChanged)
{
    OffscreenGame g;
    Build(g);
    g.Render(3);
    ASSERT_EQ(g.backend().DrawnFrames(), 1u);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&key);
    g.Render();
    EXPECT_EQ(g.backend().DrawnFrames(), 2u);
    // One event forces one draw; the next quiet frame is skipped again.
    g.Render();
    EXPECT_EQ(g.backend().DrawnFrames(), 2u);
}
} // namespace
