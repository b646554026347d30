/*
 * Renders small scenes through the SDL backend and compares single pixels or counts of matching
 * ones. The helpers build the objects and OffscreenGame draws them; sprites are placed in world
 * units, 60 pixels each around (270, 480) with y upwards, while interface boxes are in screen
 * pixels from the top left. Input goes through SDL's own event queue and takes effect when the
 * next frame runs.
 */
#include "OffscreenGame.h"

#include "platform/SpriteRenderer.h"
#include "platform/sdl/FontNotFoundError.h"
#include "platform/sdl/SdlFontSet.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Must match the default background of OffscreenGame::MakeCamera(), since tests take this colour
// to mean that nothing was drawn.
constexpr Rgba kSky{120, 180, 240, 255};

::testing::AssertionResult Near(Rgba actual, Rgba expected, int tolerance = 0)
{
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    // The unary plus in the message turns each byte into an int; streamed as it is, it would print
    // as a character.
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a))
        return ::testing::AssertionFailure()
               << "got (" << +actual.r << "," << +actual.g << "," << +actual.b << "," << +actual.a << ") expected ("
               << +expected.r << "," << +expected.g << "," << +expected.b << "," << +expected.a << ")";
    return ::testing::AssertionSuccess();
}

// Counts the pixels of the area that pick accepts; the right and bottom edges are excluded.
// Contains() is tested first, so an area may reach past the image without reading outside it.
int Count(const RgbaImage& image, Rect area, const std::function<bool(Rgba)>& pick)
{
    int n = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x)
            n += image.Contains(x, y) && pick(image.At(x, y));
    return n;
}

// The sky's red of 120 fails this test, so over sky or a dark panel it picks out white lettering.
bool Bright(Rgba c)
{
    return c.r > 200 && c.g > 200 && c.b > 200;
}

SpriteRenderer& MakeSprite(const std::string& name, const std::string& sprite, Vec3 at, Vec2 size = {1, 1})
{
    auto& o = GameObject::Create(name);
    o.transform.localPosition = at;
    auto& s = o.AddComponent<SpriteRenderer>();
    s.sprite = sprite;
    s.size = size;
    return s;
}

template <class G> G& MakeGraphic(GameObject& parent, const std::string& name, Rect box)
{
    auto& o = GameObject::Create(name, &parent);
    // A box is measured from the parent's top left corner: the icon at {10, 10} in a frame at
    // {350, 100} starts at (360, 110).
    o.AddComponent<RectTransform>().SetBox({0, 0}, {box.w, box.h}, {box.x, box.y}, {0, 0});
    return o.AddComponent<G>();
}

Text& MakeLabel(GameObject& parent, const std::string& text, Rect box, int size, Color colour = Color::White())
{
    Text& t = MakeGraphic<Text>(parent, "Label", box);
    t.text = text;
    t.fontSize = size;
    t.color = colour;
    t.bestFit = false;
    return t;
}

// Fills the button member, so it suits button events alone. SDL_PushEvent() copies the event,
// which lets the local one go out of scope before a frame reads the queue.
void Push(Uint32 type, int x, int y)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}
} // namespace

TEST(SdlRender, SmallSceneShowsTheSpriteThePanelAndBothScripts)
{
    OffscreenGame g;
    g.MakeCamera();
    g.SolidTexture("block", {200, 40, 40, 255});
    MakeSprite("Block", "block", {-2, 3, 0}, {2, 2}); // 120 px square centred on (150, 300)
    MakeSprite("FarAway", "block", {100, 0, 0});      // another room: off screen
    auto& canvas = g.MakeCanvas();
    MakeGraphic<Image>(canvas, "Panel", {20, 600, 500, 220}).color = Color::Rgb(30, 30, 30);
    MakeLabel(canvas, "Block Merge 123", {30, 610, 480, 100}, 40);
    MakeLabel(canvas, "Привет, шахтёр!", {30, 710, 480, 100}, 40, Color::Rgb(255, 220, 0));

    RgbaImage frame = g.Render();
    ASSERT_EQ(frame.Width(), 540);
    ASSERT_EQ(frame.Height(), 960);
    // The block covers x 90 to 210 and y 240 to 360. These points lie at its centre and just
    // inside two corners; three of the next ones lie just outside its edges.
    for (auto [x, y] : {std::pair{150, 300}, {91, 241}, {208, 358}})
        EXPECT_TRUE(Near(frame.At(x, y), {200, 40, 40, 255})) << x << "," << y;
    for (auto [x, y] : {std::pair{88, 300}, {150, 237}, {212, 300}, {5, 5}})
        EXPECT_TRUE(Near(frame.At(x, y), kSky)) << x << "," << y;
    EXPECT_TRUE(Near(frame.At(25, 605), {30, 30, 30, 255}));

    EXPECT_GT(Count(frame, {30, 610, 480, 100}, Bright), 300);
    EXPECT_GT(Count(frame, {30, 710, 480, 100}, [](Rgba c) { return c.r > 200 && c.g > 170 && c.b < 90; }), 300);
    // Sky has 240 - 120 = 120 more blue than red; the grey panel and the white and yellow text
    // stay below the 60 asked for.
    EXPECT_EQ(Count(frame, {20, 600, 500, 220}, [](Rgba c) { return c.b > c.r + 60; }),
              0); // no sky through the panel

    FrameTimings t = g.backend().LastFrameTimings();
    // FarAway is in the scene but is not counted, since it lies off screen. The three interface
    // items are the panel and the two labels.
    EXPECT_EQ(t.sprites, 1);
    EXPECT_EQ(t.interfaceItems, 3);
}

TEST(SdlRender, DejaVuCoversTheRussianAlphabet)
{
    OffscreenGame g;
    std::u32string letters = U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя№";
    for (char32_t c : letters) EXPECT_TRUE(g.backend().Fonts().HasGlyph(c)) << static_cast<uint32_t>(c);
}

TEST(SdlRender, SpritesStackByOrderThenDepthThenCreation)
{
    OffscreenGame g;
    g.MakeCamera();
    g.SolidTexture("red", {255, 0, 0, 255});
    g.SolidTexture("blue", {0, 0, 255, 255});
    // Each case puts a red A and a blue B on the same spot, A created first, and names the colour
    // that must end up on top. The camera stands at z = -10, so the larger z is the further one.
    struct Case {
        int orderA;
        float zA;
        int orderB;
        float zB;
        Rgba top;
    } cases[] = {
        {1, 0, 0, 0, {255, 0, 0, 255}},  // higher order on top though created first
        {0, 0, 0, 1, {255, 0, 0, 255}},  // same order: the further one goes below
        {0, 2, 0, -2, {0, 0, 255, 255}}, // ... whichever was made first
        {0, 0, 0, 0, {0, 0, 255, 255}},  // a full tie: the later one on top
        {0, -5, 1, 5, {0, 0, 255, 255}}, // order beats depth
    };
    // The pairs stand two units apart, 120 pixels, and the first at 270 - 4 * 60 = 30, which gives
    // the 30 + 120 * i sampled below.
    float x = -4;
    for (const Case& c : cases) {
        auto& a = MakeSprite("A", "red", {x, 0, c.zA});
        a.sortingOrder = c.orderA;
        auto& b = MakeSprite("B", "blue", {x, 0, c.zB});
        b.sortingOrder = c.orderB;
        x += 2;
    }
    RgbaImage frame = g.Render();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Near(frame.At(30 + 120 * i, 480), cases[i].top)) << "case " << i;
}

TEST(SdlRender, PixelArtStaysCrispFlipsAndTakesItsTint)
{
    OffscreenGame g;
    g.MakeCamera();
    RgbaImage art(2, 2);
    art.Set(0, 0, {255, 0, 0, 255});
    art.Set(1, 0, {0, 255, 0, 255});
    art.Set(0, 1, {0, 0, 255, 255});
    art.Set(1, 1, {255, 255, 255, 255});
    g.backend().RegisterTexture("art", art);
    MakeSprite("Plain", "art", {-2, 0, 0}, {2, 2});               // x 90..210, y 420..540
    MakeSprite("Flipped", "art", {2, 0, 0}, {2, 2}).flipX = true; // x 330..450
    g.SolidTexture("white", {255, 255, 255, 255});
    MakeSprite("Tinted", "white", {0, 4, 0}).color = {1, 0.5f, 0.5f, 1}; // centred on (270, 240)

    RgbaImage frame = g.Render();
    auto quadrant = [&](int left, int top, Rgba colour) {
        // A quadrant is 60 pixels square; leaving out one pixel on each side gives 58, so the very
        // edge is not judged.
        int wrong = Count(frame, {left + 1.f, top + 1.f, 58, 58}, [&](Rgba c) { return !(c == colour); });
        EXPECT_EQ(wrong, 0) << "quadrant at " << left << "," << top; // nearest-neighbour: no blended pixels
    };
    quadrant(90, 420, art.At(0, 0));
    quadrant(150, 420, art.At(1, 0));
    quadrant(90, 480, art.At(0, 1));
    quadrant(150, 480, art.At(1, 1));
    quadrant(330, 420, art.At(1, 0));
    quadrant(390, 420, art.At(0, 0));
    quadrant(330, 480, art.At(1, 1));
    // Half of 255 is 127.5, so one step of rounding is allowed.
    EXPECT_TRUE(Near(frame.At(270, 240), {255, 128, 128, 255}, 1));
}

TEST(SdlRender, InterfaceImagesFillTintFadeAndSliders)
{
    OffscreenGame g;
    g.MakeCamera();
    auto& canvas = g.MakeCanvas();
    Image& bar = MakeGraphic<Image>(canvas, "Bar", {20, 20, 400, 40});
    bar.color = Color::Rgb(255, 0, 0);
    bar.type = Image::Type::Filled;
    // A quarter of 400 pixels is 100, so red ends at x = 120: the sample at 60 is inside it and
    // the one at 200 shows sky.
    bar.fillAmount = 0.25f;

    MakeGraphic<Image>(canvas, "Disabled", {20, 100, 100, 50}).gameObject().AddComponent<Button>().interactable = false;
    MakeGraphic<Image>(canvas, "Pressed", {200, 100, 100, 50}).gameObject().AddComponent<Button>();
    // A button aimed at a child's image tints that image, not its own.
    Image& frameImage = MakeGraphic<Image>(canvas, "Frame", {350, 100, 100, 50});
    Image& icon = MakeGraphic<Image>(frameImage.gameObject(), "Icon", {10, 10, 30, 30});
    auto& aimed = frameImage.gameObject().AddComponent<Button>();
    aimed.targetGraphic = &icon;
    aimed.interactable = false;

    auto& sliderObject = GameObject::Create("Volume", &canvas);
    sliderObject.AddComponent<RectTransform>().SetBox({0, 0}, {400, 20}, {20, 200}, {0, 0});
    // The fill reaches 20 + 0.75 * 400 = 320, between the two points sampled at 100 and 400.
    sliderObject.AddComponent<Slider>().SetValueWithoutNotify(0.75f);

    Image& hidden = MakeGraphic<Image>(canvas, "Hidden", {20, 300, 100, 50});
    hidden.color = Color::Rgb(255, 0, 0);
    hidden.gameObject().AddComponent<CanvasGroup>().alpha = 0;
    Image& faded = MakeGraphic<Image>(canvas, "Faded", {200, 300, 100, 50});
    faded.color = Color::Black();
    faded.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;

    g.SolidTexture("wide", {0, 0, 0, 255}, 2, 1);
    Image& fitted = MakeGraphic<Image>(canvas, "Fitted", {20, 400, 100, 100});
    fitted.sprite = "wide";
    fitted.preserveAspect = true;

    g.Render(); // the first frame lays out; then press on "Pressed" and hold
    Push(SDL_MOUSEBUTTONDOWN, 250, 125);
    RgbaImage frame = g.Render();

    EXPECT_TRUE(Near(frame.At(60, 40), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(frame.At(200, 40), kSky));
    // Blends one channel by hand; adding 127 rounds to the nearest. For the disabled grey of 160
    // at alpha 200 over the sky's red of 120: (120 * 55 + 160 * 200 + 127) / 255 = 151.
    auto over = [](int bg, int c, int a) { return static_cast<uint8_t>((bg * (255 - a) + c * a + 127) / 255); };
    Rgba disabled{over(120, 160, 200), over(180, 160, 200), over(240, 160, 200), 255};
    EXPECT_TRUE(Near(frame.At(70, 125), disabled, 2));
    EXPECT_TRUE(Near(frame.At(250, 125), {200, 200, 200, 255}));
    EXPECT_TRUE(Near(frame.At(355, 105), {255, 255, 255, 255})); // the frame keeps its colour
    Rgba iconOnFrame{over(255, 160, 200), over(255, 160, 200), over(255, 160, 200), 255};
    EXPECT_TRUE(Near(frame.At(375, 125), iconOnFrame, 2)); // the icon takes the tint
    EXPECT_TRUE(Near(frame.At(100, 210), {90, 200, 90, 255}));
    EXPECT_TRUE(Near(frame.At(400, 210), {40, 40, 40, 255}));
    EXPECT_TRUE(Near(frame.At(70, 325), kSky));
    EXPECT_TRUE(Near(frame.At(250, 325), {60, 90, 120, 255}, 1));
    // The picture is drawn 100 x 50 in the 100 x 100 box, so it covers y 425 to 475.
    EXPECT_TRUE(Near(frame.At(70, 410), kSky)); // a 2:1 picture in a square box: bands above and below
    EXPECT_TRUE(Near(frame.At(70, 450), {0, 0, 0, 255}));
}

TEST(SdlRender, MissingSpriteDrawsMagentaAndIsLoggedOnce)
{
    OffscreenGame g;
    g.MakeCamera();
    MakeSprite("Ghost", "no-such-sprite", {0, 0, 0});
    auto& canvas = g.MakeCanvas();
    MakeGraphic<Image>(canvas, "Icon", {10, 10, 40, 40}).sprite = "no-such-icon";
    // Three frames, so a warning given on each draw would be counted three times.
    RgbaImage frame = g.Render(3);
    EXPECT_TRUE(Near(frame.At(270, 480), {255, 0, 255, 255}));
    EXPECT_TRUE(Near(frame.At(30, 30), {255, 0, 255, 255}));
    EXPECT_EQ(g.log().Count(LogLevel::Warning, "\"no-such-sprite\""), 1);
    EXPECT_EQ(g.log().Count(LogLevel::Warning, "\"no-such-icon\""), 1);
}

TEST(SdlRender, BestFitKeepsTextInsideItsBox)
{
    OffscreenGame g;
    g.MakeCamera(Color::Black());
    auto& canvas = g.MakeCanvas();
    const std::string sentence = "Collect your offline coins and gems before the boss wakes up";
    const Rect box{170, 400, 200, 60};
    struct Case {
        bool bestFit;
        int minFontSize;
        bool staysInside;
    } cases[] = {{true, 10, true}, {true, 40, true}, {false, 10, false}};
    for (const Case& c : cases) {
        Text& label = MakeLabel(canvas, sentence, box, 48);
        label.bestFit = c.bestFit;
        label.minFontSize = c.minFontSize; // 40 cannot fit: the rest is cut off
        RgbaImage frame = g.Render();
        // On a black background nothing but the text is bright, so equal counts inside the box and
        // over the whole frame mean that no bright pixel spills out. The lower bound keeps an
        // empty label from passing.
        int inside = Count(frame, box, Bright);
        int all = Count(frame, {0, 0, 540, 960}, Bright);
        EXPECT_GT(inside, 100) << c.bestFit << " " << c.minFontSize;
        EXPECT_EQ(all == inside, c.staysInside) << c.bestFit << " " << c.minFontSize;
        label.gameObject().SetActive(false);
    }
}

TEST(SdlRender, BoldAndOutlineChangeTheGlyphs)
{
    OffscreenGame g;
    g.MakeCamera(Color::Black());
    auto& canvas = g.MakeCanvas();
    MakeLabel(canvas, "Merge", {20, 20, 500, 100}, 48);
    Text& bold = MakeLabel(canvas, "Merge", {20, 140, 500, 100}, 48);
    bold.bold = true;
    Text& outlined = MakeLabel(canvas, "Merge", {20, 260, 500, 100}, 48);
    outlined.outline = true;
    outlined.outlineColor = Color::Rgb(255, 0, 0);
    RgbaImage frame = g.Render();
    auto red = [](Rgba c) { return c.r > 200 && c.g < 60 && c.b < 60; };
    int regularInk = Count(frame, {20, 20, 500, 100}, Bright);
    // Bold has to add more than a fifth to the ink, so merely redrawing the regular face fails.
    EXPECT_GT(Count(frame, {20, 140, 500, 100}, Bright), regularInk * 6 / 5);
    EXPECT_EQ(Count(frame, {20, 20, 500, 100}, red), 0);
    EXPECT_GT(Count(frame, {20, 260, 500, 100}, red), 200);
    // The outline may not bury the letters: more than half of the plain label's white has to
    // remain.
    EXPECT_GT(Count(frame, {20, 260, 500, 100}, Bright), regularInk / 2);
}

TEST(SdlRender, TexturesOfChangingLabelsAreReleased)
{
    OffscreenGame g;
    auto& canvas = g.MakeCanvas();
    Text& counter = MakeLabel(canvas, "", {20, 20, 300, 60}, 30);
    // Each pass shows a new text. At most 31 textures may remain after 100 frames, so old ones are
    // dropped while the counter is still changing, though not at once, as more than one remains.
    for (int i = 0; i < 100; ++i) {
        counter.text = std::to_string(i * 997) + " coins";
        g.engine().RunFrame();
    }
    EXPECT_GT(g.backend().CachedTextTextures(), 1u);
    EXPECT_LE(g.backend().CachedTextTextures(), 31u);
    g.engine().RunFrames(40); // the last text stays on screen
    EXPECT_EQ(g.backend().CachedTextTextures(), 1u);
}

TEST(SdlRender, SavePngWritesTheLastFrameAndFailsCleanly)
{
    OffscreenGame g;
    g.MakeCamera();
    g.Render();
    fs::path dir = fs::temp_directory_path() / ("sdlshot-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path file = dir / "shot.png";
    ASSERT_TRUE(g.backend().SavePng(file.string()));
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->w, 540);
    EXPECT_EQ(loaded->h, 960);
    Uint8 r = 0, gr = 0, b = 0;
    SDL_GetRGB(*static_cast<Uint32*>(loaded->pixels), loaded->format, &r, &gr, &b);
    EXPECT_TRUE(Near({r, gr, b, 255}, kSky));

    fs::path bad = dir / "no-such-folder" / "shot.png";
    EXPECT_FALSE(g.backend().SavePng(bad.string()));
    EXPECT_TRUE(g.log().Contains("Cannot save"));
    EXPECT_FALSE(fs::exists(bad.string() + ".part"));
    fs::remove_all(dir);
}

TEST(SdlRender, MissingFontIsAClearError)
{
    SdlBackendOptions options;
    options.fontDirectories = {fs::temp_directory_path() / "no-fonts-here"};
    // With fontconfig left on, a font installed on the machine could be found and no error would
    // come.
    options.askFontConfig = false;
    try {
        SdlBackend::CreateOffscreen(540, 960, options);
        FAIL() << "expected FontNotFoundError";
    } catch (const FontNotFoundError& e) {
        EXPECT_NE(std::string(e.what()).find("fonts-dejavu-core"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("no-fonts-here"), std::string::npos) << e.what();
    }
}

namespace {
// Records each pause change in order, so a test sees repeats as well as the last state.
struct PauseProbe : Component {
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};
} // namespace

TEST(SdlRender, WindowEventsReachTheEngineOnASteadyClock)
{
    OffscreenGame g;
    auto& canvas = g.MakeCanvas();
    int clicks = 0;
    MakeGraphic<Image>(canvas, "Spawn", {100, 100, 200, 100})
        .gameObject()
        .AddComponent<Button>()
        .onClick.AddListener([&] { ++clicks; });
    auto& probe = GameObject::Create("Probe").AddComponent<PauseProbe>();
    // A first frame lays out the button, so that the press has something to hit.
    g.engine().RunFrame();

    Push(SDL_MOUSEBUTTONDOWN, 150, 150);
    // Ten pixels from the press but still on the button, which counts as a click.
    Push(SDL_MOUSEBUTTONUP, 160, 150);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    g.engine().RunFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(probe.calls, std::vector<bool>{true});

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The quit request does not cut the run short: with the two frames before it these 58 make 60,
    // and 60 / 60 is the one second expected below.
    g.engine().RunFrames(58);
    EXPECT_TRUE(g.engine().QuitRequested());
    EXPECT_NEAR(g.engine().time().realtime, 1.0, 1e-9); // offscreen frames last exactly 1/60 s
}
