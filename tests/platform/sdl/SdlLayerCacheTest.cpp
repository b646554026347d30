#include "OffscreenGame.h"

#include "platform/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {
RgbaImage Checker(Rgba a, Rgba b)
{
    RgbaImage art(2, 2, a);
    art.Set(1, 0, b);
    art.Set(0, 1, b);
    return art;
}

::testing::AssertionResult SamePixels(const RgbaImage& actual, const RgbaImage& expected)
{
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
        return ::testing::AssertionFailure() << "the frames differ in size";
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < actual.Height(); ++y)
        for (int x = 0; x < actual.Width(); ++x) {
            const Rgba a = actual.At(x, y), e = expected.At(x, y);
            if (a.r == e.r && a.g == e.g && a.b == e.b && a.a == e.a) continue;
            if (differing++ == 0) firstX = x, firstY = y;
        }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ, the first at " << firstX << "," << firstY;
}

// A wall of tiles like a room's at one sorting order: another object's picture splits it into two
// long runs, a half-clear tile leaves a short one at the end; tiles are cut by the screen's edges
// or lie past them, and a translucent picture lies over them.
struct Wall {
    std::vector<SpriteRenderer*> tiles;
    Camera* camera = nullptr;
};

Wall BuildWall(OffscreenGame& g)
{
    Wall wall;
    wall.camera = &g.MakeCamera();
    g.backend().RegisterTexture("stone", Checker({90, 90, 100, 255}, {140, 130, 120, 255}));
    g.backend().RegisterTexture("glass", RgbaImage(2, 2, {255, 255, 255, 100}));
    RgbaImage ore = Checker({200, 180, 40, 255}, {0, 0, 0, 0});
    g.backend().RegisterTexture("ore", ore);
    g.SolidTexture("post", {200, 40, 40, 255});
    GameObject& blocks = GameObject::Create("Blocks");
    for (int i = 0; i < 55; ++i) {
        if (i == 22) {
            GameObject& post = GameObject::Create("Post");
            post.transform.localPosition = {0, -2, 0};
            auto& s = post.AddComponent<SpriteRenderer>();
            s.sprite = "post";
            s.sortingOrder = -50;
        }
        GameObject& tile = GameObject::Create("Block", &blocks);
        // Eleven a row, from beyond the left edge to beyond the right one.
        tile.transform.localPosition = {-5.3f + (i % 11) * 1.0f, -3.4f + (i / 11) * 1.0f, 0};
        auto& s = tile.AddComponent<SpriteRenderer>();
        s.sprite = i == 50 ? "ore" : "stone";
        s.size = {1.01f, 1.01f};
        s.sortingOrder = -50;
        if (i % 7 == 3) s.color = {0.5f, 0.5f, 0.56f, 1};
        wall.tiles.push_back(&s);
    }
    GameObject& pane = GameObject::Create("Pane");
    pane.transform.localPosition = {0.4f, -1.2f, 0};
    auto& s = pane.AddComponent<SpriteRenderer>();
    s.sprite = "glass";
    s.size = {3, 2};
    return wall;
}
} // namespace

// Each change to a kept layer shows in the very next frame, and every frame has exactly the pixels
// of the same frame drawn picture by picture.
TEST(SdlLayerCache, KeptLayersDrawTheSamePixelsAndFollowEveryChange)
{
    // Every frame drawn, so that a still wall is kept on its second frame.
    SdlBackendOptions everyFrame;
    everyFrame.drawOnlyChanges = false;
    OffscreenGame g(everyFrame);
    Wall wall = BuildWall(g);
    struct Step {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"nothing changes", [] {}},
        {"a tile is tinted",
         [&] {
             wall.tiles[5]->color = {0.3f, 0.8f, 0.3f, 1};
         }},
        {"a tile moves", [&] { wall.tiles[25]->transform().localPosition.x += 0.3f; }},
        {"a tile is hidden", [&] { wall.tiles[12]->gameObject().SetActive(false); }},
        {"a tile shows another picture", [&] { wall.tiles[35]->sprite = "post"; }},
        {"a texture is replaced",
         [&] {
             g.backend().RegisterTexture("stone", Checker({20, 60, 20, 255}, {60, 20, 20, 255}));
         }},
        {"the camera moves a fraction of a pixel", [&] { wall.camera->transform().localPosition.x += 0.37f / 60; }},
        {"the camera moves",
         [&] {
             wall.camera->transform().localPosition.x += 0.55f;
             wall.camera->transform().localPosition.y += 0.8f;
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        g.backend().SetWorldLayerCache(true);
        g.Render(2);
        ASSERT_EQ(g.backend().CachedWorldLayers(), 2u); // the split wall's two runs
        step.change();
        const RgbaImage first = g.Render();
        const RgbaImage kept = g.Render();
        EXPECT_EQ(g.backend().CachedWorldLayers(), 2u);
        g.backend().SetWorldLayerCache(false);
        const RgbaImage direct = g.Render();
        EXPECT_EQ(g.backend().CachedWorldLayers(), 0u);
        EXPECT_TRUE(SamePixels(first, direct));
        EXPECT_TRUE(SamePixels(kept, direct));
    }
}
