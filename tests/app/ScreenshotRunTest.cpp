/*
 * Runs the whole application through RunApp with a screenshot requested and judges the picture by
 * its pixels. The PNG is loaded back, converted to one fixed byte layout, and boxes of it are
 * searched for pixels near an expected colour, so slight rendering differences do not matter. A
 * second run aims at a path that cannot be written and expects a failing exit code with an exact
 * message.
 */
#include "app/App.h"
#include "app/ExitCode.h"
#include "platform/Log.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace {
using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface LoadRgba(const std::string& file)
{
    Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) return Surface(nullptr, SDL_FreeSurface);
    // Converting gives four bytes per pixel in R, G, B, A order whatever the PNG held, which At
    // relies on.
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

SDL_Color At(const SDL_Surface& s, int x, int y)
{
    // Rows are pitch bytes apart, which can be more than w * 4. Nothing checks x and y, so a box
    // must lie inside the image.
    const Uint8* p = static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Pixels in a box that are close to a colour.
int Count(const SDL_Surface& s, SDL_Rect box, SDL_Color colour)
{
    int n = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) {
            SDL_Color c = At(s, x, y);
            // The channel differences are summed and alpha is ignored: (140, 205, 250) is 10 + 5 +
            // 10 = 25 away from the sky colour and counts.
            if (std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b) < 40) ++n;
        }
    return n;
}
} // namespace

TEST(ScreenshotRun, WritesThePictureOfTheDemoSceneWithoutADisplay)
{
    TempFolder dir;
    LogCapture log;
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // RunApp reads it.
    std::ofstream(dir / "clicks.txt") << "click DemoButton\nclick DemoButton\nclick DemoButton\n";
    std::string shot = (dir / "shot.png").string();
    std::ostringstream out, err;
    ASSERT_EQ(RunApp({"--demo", "--screenshot", shot, "--data-dir", (dir / "data").string(), "--script",
                      (dir / "clicks.txt").string(), "--lang", "ru", "--seed", "1", "--safe-area", "0,100,0,0"},
                     out, err),
              ExitCode::kOk)
        << err.str();
    EXPECT_TRUE(log.Contains("Screenshot written to " + shot));

    Surface image = LoadRgba(shot);
    ASSERT_TRUE(image) << IMG_GetError();
    // The size must hold before any counting, since the boxes below use fixed coordinates.
    ASSERT_EQ(image->w, 540);
    ASSERT_EQ(image->h, 960);
    const SDL_Color sky{150, 200, 240, 255}, buttonFace{70, 110, 200, 255}, white{255, 255, 255, 255};
    const SDL_Color ink{30, 30, 40, 255};
    EXPECT_EQ(Count(*image, {0, 0, 20, 20}, sky), 400);
    // The button sits 100 px lower than without the inset, its label drawn in white over its face.
    SDL_Rect button{110, 520, 320, 96};
    EXPECT_GT(Count(*image, button, buttonFace), 320 * 96 / 2);
    EXPECT_GT(Count(*image, button, white), 300);
    EXPECT_EQ(Count(*image, {110, 420, 320, 96}, buttonFace), 0);
    // The Russian greeting's line has ink on it.
    EXPECT_GT(Count(*image, {120, 310, 300, 60}, ink), 300);
}

TEST(ScreenshotRun, PictureThatCannotBeWrittenFailsTheRun)
{
    TempFolder dir;
    LogCapture log;
    std::ostringstream out, err;
    std::string shot = (dir / "no-such-folder" / "shot.png").string();
    EXPECT_EQ(
        RunApp({"--demo", "--screenshot", shot, "--frames", "1", "--data-dir", (dir / "data").string(), "--seed", "1"},
               out, err),
        ExitCode::kFailure);
    EXPECT_EQ(err.str(), "blockmerge: cannot write the screenshot '" + shot + "'\n");
}
