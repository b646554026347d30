/*
 * Drives the engine's frames on an SDL2 window, or on SDL's dummy driver when offscreen, drawing
 * into a texture that a window then shows. PollEvents opens a frame by stamping its start and, in
 * a window, updating size and pace. Present relies on these: it compares the frame with the last
 * planned one, then draws all of it, parts of it or nothing. The picture stays in the texture, so
 * partial drawing builds on it and ReadPixels can fetch it.
 */
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/X11WindowWatch.h"

#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/sdl/FrameFingerprint.h"
#include "platform/sdl/SdlColor.h"
#include "platform/sdl/SdlDirtyRegion.h"
#include "platform/sdl/SdlFontSet.h"
#include "platform/sdl/SdlTextRenderer.h"
#include "platform/sdl/SdlTextureStore.h"
#include "platform/sdl/SdlUiRenderer.h"
#include "platform/sdl/SdlWorldRenderer.h"
#include "platform/ui/UiSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace {
// Set when an offscreen backend forced the dummy driver, so that a later window does not inherit it.
bool g_forcedDummyVideo = false;

// What the player does, or what the window asks to be drawn again for.
bool IsInput(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    // A window event can mean the same picture must be shown again; returning true resets the idle
    // clock and lets Present go on with nothing changed.
    case SDL_WINDOWEVENT: return true;
    default: return false;
    }
}

// The ticks are unsigned, so from must not be later than to. At 10,000,000 ticks a second, 50,000
// ticks give 5 ms.
double Milliseconds(uint64_t from, uint64_t to)
{
    return static_cast<double>(to - from) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}
} // namespace

SdlBackend::SdlBackend(SdlBackendOptions options, bool offscreen) : options_(std::move(options)), offscreen_(offscreen)
{
}

// The backend is fully constructed before Open runs, so when Open throws, the unique_ptr calls the
// destructor, which frees whatever Open had made so far.
std::unique_ptr<SdlBackend> SdlBackend::CreateWindow(const std::string& title, int width, int height,
                                                     SdlBackendOptions options)
{
    std::unique_ptr<SdlBackend> backend(new SdlBackend(std::move(options), false));
    backend->Open(title, width, height);
    return backend;
}

std::unique_ptr<SdlBackend> SdlBackend::CreateOffscreen(int width, int height, SdlBackendOptions options)
{
    std::unique_ptr<SdlBackend> backend(new SdlBackend(std::move(options), true));
    backend->Open("offscreen", width, height);
    return backend;
}

void SdlBackend::Open(const std::string& title, int width, int height)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("Screen size must be positive, not " + std::to_string(width) + "x" +
                                    std::to_string(height));
    // The font first: without it there is nothing sensible to show.
    fonts_ = std::make_unique<SdlFontSet>(FontLocator::Find(options_.fontDirectories, options_.askFontConfig));

    if (offscreen_) {
        // An environment variable would beat a normal hint; offscreen must never need a display.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // The hint belongs to the whole process, not to this backend, so the next real window must
        // take it back before video starts.
        g_forcedDummyVideo = true;
    } else if (g_forcedDummyVideo) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        g_forcedDummyVideo = false;
    }
    if (!offscreen_) X11WindowWatch::Prepare();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(offscreen_ ? "SDL dummy video failed" : "No display for a window");
    // From here the destructor owes SDL a matching quit; a failure before this point must not
    // cause one.
    videoStarted_ = true;

    Uint32 flags = offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!offscreen_) FitToDisplay(width, height);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) Fail("Cannot open a window");
    if (!offscreen_) SDL_SetWindowMinimumSize(window_, 180, 320);
    OpenRenderer();
    if (!offscreen_) X11WindowWatch::Install(window_); // after the renderer, which may make the window anew

    dpi_ = options_.dpi;
    float ddpi = 0;
    if (!offscreen_ && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        dpi_ = ddpi;
    if (offscreen_) {
        width_ = width;
        height_ = height;
    }
    EnsureTarget();
    textures_ = std::make_unique<SdlTextureStore>(renderer_);
    text_ = std::make_unique<SdlTextRenderer>(renderer_, *fonts_);
    world_ = std::make_unique<SdlWorldRenderer>(renderer_, *textures_);
    ui_ = std::make_unique<SdlUiRenderer>(renderer_, *textures_, *text_);
    dirty_ = std::make_unique<SdlDirtyRegion>();
#ifdef __EMSCRIPTEN__
    clipsExactly_ = false; // WebGL's clipped drawing is not yet compared pixel for pixel
#else
    // Asks the renderer actually obtained, so a window that fell back to software also draws its
    // changed frames whole.
    clipsExactly_ = RendererName() != "software";
#endif
    EngineLog::Info("Drawing with the " + RendererName() + " renderer at " + std::to_string(width_) + "x" +
                    std::to_string(height_) + (offscreen_ ? " (offscreen)" : ""));
}

void SdlBackend::FitToDisplay(int& width, int& height)
{
    // A phone-shaped window is taller than many laptop screens: shrink it, keeping its shape.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // The smallest ratio wins, with 16 pixels kept free across and 48 down. For 540 x 960 on a
    // usable 1366 x 768 the ratios are 2.5 and 0.75, so the window becomes 405 x 720.
    double k = std::min({1.0, (usable.w - 16.0) / width, (usable.h - 48.0) / height});
    if (k >= 1 || k <= 0) return;
    width = std::max(1, static_cast<int>(width * k));
    height = std::max(1, static_cast<int>(height * k));
}

void SdlBackend::OpenRenderer()
{
    if (offscreen_) {
        // The dummy driver has no accelerated renderer.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer_) Fail("Cannot start the software renderer");
        return;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options_.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    // The fallback asks for no vsync, so pacing then rests on HoldFrameRate alone.
    if (!renderer_) {
        EngineLog::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer_) Fail("Cannot start a renderer");
}

// SDL textures belong to their renderer, so their holders go before it, the renderer before its
// window, and video last. The pointers are tested because Open may have stopped partway.
SdlBackend::~SdlBackend()
{
    ui_.reset();
    world_.reset();
    text_.reset();
    textures_.reset();
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    fonts_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlBackend::EnsureTarget()
{
    // Everything is drawn into a texture the size of the drawable area, so a frame can be read back
    // at any time, in a window too.
    if (!offscreen_) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        if (w > 0 && h > 0) {
            width_ = w;
            height_ = h;
        }
    }
    if (target_) {
        int w = 0, h = 0;
        SDL_QueryTexture(target_, nullptr, nullptr, &w, &h);
        // A texture that still fits is kept, since partial drawing in Present needs its old
        // pixels.
        if (w == width_ && h == height_) return false;
        SDL_DestroyTexture(target_);
    }
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!target_) Fail("Cannot create the frame texture");
    // A new target's pixels are undefined, so it starts black; returning true makes PlanFrame ask
    // for a whole redraw instead of patching it.
    SDL_SetRenderTarget(renderer_, target_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    return true;
}

void SdlBackend::PollEvents(FrameEvents& events)
{
    uint64_t now = SDL_GetPerformanceCounter();
    if (frameStart_) last_.frameMs = Milliseconds(frameStart_, now);
    frameStart_ = now;
    if (!offscreen_) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        int dw = 0, dh = 0;
        SDL_GetRendererOutputSize(renderer_, &dw, &dh);
        // SDL reports the mouse in window units, while drawing uses pixels: a 540-wide window with
        // a 1080-wide drawable gives a scale of 2.
        if (ww > 0 && wh > 0) events_.SetPointerScale(static_cast<float>(dw) / ww, static_cast<float>(dh) / wh);
        // The frame's logic already lays out for a resized window; the frame texture follows in Present.
        if (dw > 0 && dh > 0) {
            width_ = dw;
            height_ = dh;
        }
    }
    events_.SetDrawableSize(width_, height_);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (IsInput(e)) {
            // Uses the frame's own time stamp, so UpdatePace never gets an input later than now,
            // which would wrap in Milliseconds.
            lastInput_ = now;
            inputSinceDrawn_ = true;
        }
        events_.Translate(e, events);
    }
    if (X11WindowWatch::WindowGone()) events.quit = true;
    if (!offscreen_) UpdatePace(now);
}

// Hidden wins over Idle, and an idleAfterSeconds of 0 or less turns idling off. A lastInput_ of 0
// means no input yet, so the first call starts the idle clock; with 3 seconds set, Idle begins
// 3000 ms later.
void SdlBackend::UpdatePace(uint64_t now)
{
    // A mob held still under a pressed button is a drag in progress, not a resting window.
    if (!lastInput_ || SDL_GetMouseState(nullptr, nullptr) != 0) lastInput_ = now;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED))
        pace_ = Pace::Hidden;
    else if (options_.idleAfterSeconds > 0 && Milliseconds(lastInput_, now) >= options_.idleAfterSeconds * 1000)
        pace_ = Pace::Idle;
    else
        pace_ = Pace::Active;
}

// The option wins wherever it is set, so an explicit 0 offscreen selects the real clock and a
// positive value in a window a simulated one.
double SdlBackend::FixedFrameSeconds() const
{
    return options_.fixedFrameSeconds.value_or(offscreen_ ? 1.0 / 60.0 : 0);
}

bool SdlBackend::ClockIsSimulated() const
{
    return FixedFrameSeconds() > 0;
}

// On the real clock this measures from the previous call, so call it once a frame: a second call
// would return only the sliver since the first. The first call has no earlier tick and returns a
// nominal frame, 1/60 s at 60 fps.
double SdlBackend::FrameSeconds()
{
    if (ClockIsSimulated()) return FixedFrameSeconds();
    uint64_t now = SDL_GetPerformanceCounter();
    double seconds = lastFrameTick_ ? Milliseconds(lastFrameTick_, now) / 1000.0
                                    : 1.0 / (options_.targetFps > 0 ? options_.targetFps : 60);
    lastFrameTick_ = now;
    return seconds;
}

void SdlBackend::Present(Engine& engine)
{
    // Planning is skipped too, so the dirty region still holds the last planned frame, and what
    // changed while hidden is found once the window shows again.
    if (pace_ == Pace::Hidden) {
        // Nothing to see: the frame's logic has run, the drawing is skipped.
        ++skipped_;
        HoldFrameRate();
        return;
    }
    uint64_t start = SDL_GetPerformanceCounter();
    last_.logicMs = frameStart_ ? Milliseconds(frameStart_, start) : 0;
    const bool targetIsNew = EnsureTarget();
    Camera* camera = Camera::main();
    std::vector<SDL_Rect> changed;
    const bool whole = PlanFrame(engine, camera, targetIsNew, changed);
    // After input the frame goes on even with no rectangles: nothing is redrawn, but a window gets
    // the texture copied to it again. Frames that stop here add nothing to the timing history.
    if (!whole && changed.empty() && !inputSinceDrawn_) {
        ++unchanged_;
        if (!offscreen_) HoldFrameRate();
        return;
    }
    inputSinceDrawn_ = false;
    ++drawn_;
    SDL_SetRenderTarget(renderer_, target_);
    if (whole) {
        DrawFrame(camera, nullptr);
    } else {
        ++partlyDrawn_;
        for (const SDL_Rect& rect : changed) DrawFrame(camera, &rect);
        // The clip stays set until it is cleared, and a later whole frame, which sets none, could
        // be cut to it.
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    // SDL may batch drawing calls; flushing them here counts their cost in drawMs, not presentMs.
    SDL_RenderFlush(renderer_);
    uint64_t drawn = SDL_GetPerformanceCounter();
    last_.drawMs = Milliseconds(start, drawn);

    if (!offscreen_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        HoldFrameRate();
    }
    last_.presentMs = Milliseconds(drawn, SDL_GetPerformanceCounter());
    // A ring of 60 slots: the 61st recorded frame has index 60 and lands in slot 0, over the
    // oldest.
    history_[historyCount_++ % history_.size()] = last_;
}

// Pieces are collected and compared even when a whole redraw is already certain, because Changes
// also stores this frame as the reference for the next. World pieces go in before interface
// pieces, the order DrawFrame uses.
bool SdlBackend::PlanFrame(Engine& engine, const Camera* camera, bool targetIsNew, std::vector<SDL_Rect>& changed)
{
    if (camera) world_->Collect(engine, *camera, width_, height_);
    uiItems_ = engine.ui().DrawList();
    if (camera) world_->AddTo(*dirty_);
    ui_->AddTo(*dirty_, uiItems_);
    changed = dirty_->Changes(width_, height_);
    // Every label on screen was looked up just now, drawn or not.
    ui_->EndFrame();

    FrameFingerprint setting;
    // These values can alter the picture without belonging to one piece, so they are compared
    // apart from the dirty region. The size packs into one number, width in the upper 32 bits.
    setting.Add(static_cast<uint64_t>(width_) << 32 | static_cast<uint32_t>(height_));
    setting.Add(textures_->Version());
    setting.Add(world_->LayersVersion());
    setting.Add(SdlColor::Of(camera ? camera->background : Color::Black()));
    const bool settingChanged = setting.Value() != drawnSetting_;
    drawnSetting_ = setting.Value();
    // Read and cleared before the test below, whose short circuit could otherwise leave the
    // request standing for a later frame.
    const bool redrawWhole = std::exchange(redrawWhole_, false);
    if (!options_.drawOnlyChanges || drawn_ == 0 || targetIsNew || settingChanged || redrawWhole) return true;
    // SDL's software renderer moves a clipped, scaled picture's texels by up to a pixel at the clip's
    // edge, so it draws changed frames whole; a GPU renderer's scissor cuts exactly.
    if (!clipsExactly_) return !changed.empty();
    // Past about half the screen, one pass over everything costs less than many clipped ones.
    int64_t area = 0;
    // The rectangles never overlap, so their areas add up without double counting. At 540 x 960,
    // 259200 changed pixels, exactly half, still go by rectangles; one more makes the frame whole.
    for (const SDL_Rect& r : changed) area += static_cast<int64_t>(r.w) * r.h;
    return area * 2 > static_cast<int64_t>(width_) * height_;
}

void SdlBackend::DrawFrame(const Camera* camera, const SDL_Rect* clip)
{
    const SDL_Color bg = SdlColor::Of(camera ? camera->background : Color::Black());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    // SDL_RenderClear ignores the clip and would wipe the whole texture, so a clipped pass fills
    // just its own rectangle.
    if (clip) {
        SDL_RenderSetClipRect(renderer_, clip);
        SDL_RenderFillRect(renderer_, clip);
    } else {
        SDL_RenderClear(renderer_);
    }
    last_.sprites = camera ? world_->Render(clip) : 0;
    last_.interfaceItems = ui_->Draw(uiItems_, clip);
}

void SdlBackend::HoldFrameRate()
{
#ifdef __EMSCRIPTEN__
    return; // the browser calls each frame when it draws; waiting here would stall the page
#endif
    // The game asks for its rate through Application::targetFrameRate; until it does, the option holds.
    int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : options_.targetFps;
    const int slower = pace_ == Pace::Hidden ? options_.hiddenFps : pace_ == Pace::Idle ? options_.idleFps : 0;
    // The pace can only lower the rate: an idle 10 replaces 60 or no limit, but a game asking for
    // 5 keeps 5.
    if (slower > 0 && (fps <= 0 || slower < fps)) fps = slower;
    if (fps <= 0) return;
    double budgetMs = 1000.0 / fps;
    double spentMs = Milliseconds(frameStart_, SDL_GetPerformanceCounter());
    // Rounded, not cut: cut milliseconds would add up to several frames too many each second.
    if (spentMs + 0.5 >= budgetMs) return;
    // At 60 fps the budget is 16.67 ms, so 10 ms spent leaves a wait of 7. The test above lets
    // through only remainders over half a millisecond, so the wait is at least 1.
    const auto waitMs = static_cast<Uint32>(std::lround(budgetMs - spentMs));
    // A resting window wakes for the first input instead of finishing its long wait; the event stays
    // queued for the next frame.
    if (pace_ == Pace::Active)
        SDL_Delay(waitMs);
    else
        SDL_WaitEventTimeout(nullptr, static_cast<int>(waitMs));
}

FrameTimings SdlBackend::AverageFrameTimings() const
{
    FrameTimings sum;
    // Until the ring is full, only the first n slots hold frames; with none, the early return
    // avoids dividing by zero.
    size_t n = std::min(historyCount_, history_.size());
    if (n == 0) return sum;
    for (size_t i = 0; i < n; ++i) {
        const FrameTimings& t = history_[i];
        sum.frameMs += t.frameMs;
        sum.logicMs += t.logicMs;
        sum.drawMs += t.drawMs;
        sum.presentMs += t.presentMs;
        sum.sprites += t.sprites;
        sum.interfaceItems += t.interfaceItems;
    }
    double k = 1.0 / static_cast<double>(n);
    // Counts are cut to whole numbers: 3 and 4 sprites over two frames give 3.
    return {sum.frameMs * k,
            sum.logicMs * k,
            sum.drawMs * k,
            sum.presentMs * k,
            static_cast<int>(sum.sprites * k),
            static_cast<int>(sum.interfaceItems * k)};
}

ScreenInfo SdlBackend::Screen() const
{
    ScreenInfo s;
    s.width = width_;
    s.height = height_;
    s.dpi = dpi_;
    s.safeArea = {insets_[0], insets_[1], width_ - insets_[0] - insets_[2], height_ - insets_[1] - insets_[3]};
    return s;
}

void SdlBackend::SetSafeAreaInsets(float left, float top, float right, float bottom)
{
    insets_ = {left, top, right, bottom};
}

void SdlBackend::RegisterTexture(const std::string& id, const RgbaImage& image)
{
    textures_->Register(id, image);
}

void SdlBackend::RegisterTexture(const std::string& id, int width, int height, const uint8_t* rgba)
{
    textures_->Register(id, width, height, rgba);
}

bool SdlBackend::HasTexture(const std::string& id) const
{
    return textures_->Has(id);
}

std::string SdlBackend::RendererName() const
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return "unknown";
    return info.name;
}

void SdlBackend::SetWorldLayerCache(bool on)
{
    world_->SetLayerCache(on);
    // The next planned frame is drawn whole, so the new mode is used even if no piece changed.
    redrawWhole_ = true;
}

size_t SdlBackend::CachedWorldLayers() const
{
    return world_->CachedLayers();
}

size_t SdlBackend::CachedTextTextures() const
{
    return text_->CachedTextures();
}

// Returns packed rows of RGBA bytes, 540 x 960 x 4 = 2073600 at the default size. An empty vector
// means failure, and both callers test for it. The previous render target is put back afterwards.
std::vector<uint8_t> SdlBackend::ReadPixels()
{
    std::vector<uint8_t> pixels(static_cast<size_t>(width_) * height_ * 4);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width_ * 4) != 0) {
        EngineLog::Error(std::string("Cannot read the frame back: ") + SDL_GetError());
        pixels.clear();
    }
    SDL_SetRenderTarget(renderer_, previous);
    return pixels;
}

RgbaImage SdlBackend::CaptureFrame()
{
    std::vector<uint8_t> pixels = ReadPixels();
    if (pixels.empty()) return {};
    RgbaImage image(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const uint8_t* p = &pixels[(static_cast<size_t>(y) * width_ + x) * 4];
            image.Set(x, y, {p[0], p[1], p[2], p[3]});
        }
    return image;
}

bool SdlBackend::SavePng(const std::string& path)
{
    std::vector<uint8_t> pixels = ReadPixels();
    if (pixels.empty()) return false;
    // The surface borrows the pixels without copying, so the vector must outlive it; declared
    // first, it is destroyed last.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) {
        EngineLog::Error(std::string("Cannot save ") + path + ": " + SDL_GetError());
        return false;
    }
    // Written beside the target and renamed, so a failed write never leaves half a picture.
    std::string temporary = path + ".part";
    if (IMG_SavePNG(surface.get(), temporary.c_str()) != 0) {
        EngineLog::Error("Cannot save " + path + ": " + IMG_GetError());
        std::remove(temporary.c_str());
        return false;
    }
    std::error_code ec;
    // The error_code form reports failure without throwing, so the temporary file can still be
    // removed.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        EngineLog::Error("Cannot save " + path + ": " + ec.message());
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
