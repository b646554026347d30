#pragma once
// The window backend: SDL2 window, drawing, pointer input and text.
//
//   auto backend = SdlBackend::CreateWindow("Block Merge");   // 540 x 960, resizable
//   // or: auto backend = SdlBackend::CreateOffscreen(540, 960); // no display needed
//   backend->RegisterTexture("SlimeFirst", image);             // RgbaImage, before drawing
//   SdlAudioDevice audio;                                       // silent where there is no device
//   Engine engine(*backend, {&prefs, &audio, &haptics});
//   while (!engine.QuitRequested()) engine.RunFrame();
//   backend->SavePng("shot.png");                               // the last presented frame
//   FrameTimings t = backend->AverageFrameTimings();            // logic vs drawing milliseconds
//
// Creation throws FontNotFoundError when DejaVu Sans is missing and std::runtime_error when SDL
// cannot give a window or renderer; the message says why.
#include "platform/Backend.h"
#include "platform/assets/RgbaImage.h"
#include "platform/sdl/FrameTimings.h"
#include "platform/sdl/SdlBackendOptions.h"
#include "platform/sdl/SdlEventTranslator.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
class SdlFontSet;
class SdlTextRenderer;
class SdlTextureStore;
class SdlUiRenderer;
class SdlWorldRenderer;
class SdlDirtyRegion;
struct SDL_Rect;
class Camera;
struct UiDrawItem;

class SdlBackend : public IPlatformBackend {
public:
    static std::unique_ptr<SdlBackend> CreateWindow(const std::string& title, int width = 540, int height = 960,
                                                    SdlBackendOptions options = {});
    // SDL's dummy video driver and the software renderer, drawing into a texture of this size.
    static std::unique_ptr<SdlBackend> CreateOffscreen(int width = 540, int height = 960,
                                                       SdlBackendOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void PollEvents(FrameEvents& events) override;
    double FrameSeconds() override;
    void Present(Engine& engine) override;
    ScreenInfo Screen() const override;
    bool ClockIsSimulated() const override;

    // Sprite pictures by id (an id registered again is replaced).
    void RegisterTexture(const std::string& id, const RgbaImage& image);
    void RegisterTexture(const std::string& id, int width, int height, const uint8_t* rgba);
    bool HasTexture(const std::string& id) const;

    // The last presented frame. SavePng returns false (and logs why) when the file cannot be written.
    RgbaImage CaptureFrame();
    bool SavePng(const std::string& path);

    // Window only: what the window does now; see SdlBackendOptions.
    enum class Pace { Active, Idle, Hidden };
    Pace CurrentPace() const { return pace_; }
    // Frames left undrawn because the window was hidden.
    uint64_t SkippedFrames() const { return skipped_; }
    // Frames left undrawn because their picture was the one already shown; frames drawn, and of
    // those the ones drawn only where they changed.
    uint64_t UnchangedFrames() const { return unchanged_; }
    uint64_t DrawnFrames() const { return drawn_; }
    uint64_t PartlyDrawnFrames() const { return partlyDrawn_; }

    FrameTimings LastFrameTimings() const { return last_; }
    // Mean over the last 60 frames.
    FrameTimings AverageFrameTimings() const;

    // Keeps interface canvases that use the safe area clear of a (pretend) notch.
    void SetSafeAreaInsets(float left, float top, float right, float bottom);
    bool IsOffscreen() const { return offscreen_; }
    std::string RendererName() const;
    size_t CachedTextTextures() const;
    // Still runs of world pictures are kept in textures of their own (on unless turned off, to
    // compare or time drawing without them); how many are kept now.
    void SetWorldLayerCache(bool on);
    size_t CachedWorldLayers() const;
    SdlFontSet& Fonts() { return *fonts_; }

private:
    explicit SdlBackend(SdlBackendOptions options, bool offscreen);
    double FixedFrameSeconds() const; // 0: the computer's time
    void Open(const std::string& title, int width, int height);
    void OpenRenderer();
    static void FitToDisplay(int& width, int& height);
    // True when the frame texture was made anew (its pixels are gone).
    bool EnsureTarget();
    // Works out what this frame shows: true to draw it whole, else the rectangles that changed (none:
    // the picture on screen is this frame's).
    bool PlanFrame(Engine& engine, const Camera* camera, bool targetIsNew, std::vector<SDL_Rect>& changed);
    void DrawFrame(const Camera* camera, const SDL_Rect* clip);
    void HoldFrameRate();
    void UpdatePace(uint64_t now);
    std::vector<uint8_t> ReadPixels();

    SdlBackendOptions options_;
    bool offscreen_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    int width_ = 0, height_ = 0;
    float dpi_ = 160;
    std::array<float, 4> insets_{0, 0, 0, 0};
    std::unique_ptr<SdlFontSet> fonts_;
    std::unique_ptr<SdlTextureStore> textures_;
    std::unique_ptr<SdlTextRenderer> text_;
    std::unique_ptr<SdlWorldRenderer> world_;
    std::unique_ptr<SdlUiRenderer> ui_;
    SdlEventTranslator events_;

    uint64_t frameStart_ = 0;    // counter at the start of this frame (PollEvents)
    uint64_t lastFrameTick_ = 0; // counter at the previous FrameSeconds
    uint64_t lastInput_ = 0;     // counter at the last input event
    Pace pace_ = Pace::Active;
    uint64_t skipped_ = 0;
    uint64_t unchanged_ = 0;
    uint64_t drawn_ = 0;
    uint64_t partlyDrawn_ = 0;
    bool inputSinceDrawn_ = true;
    uint64_t drawnSetting_ = 0; // screen size, background and textures of the last drawn frame
    std::vector<UiDrawItem> uiItems_;
    std::unique_ptr<SdlDirtyRegion> dirty_;
    bool clipsExactly_ = false;
    bool redrawWhole_ = false;
    FrameTimings last_;
    std::array<FrameTimings, 60> history_{};
    size_t historyCount_ = 0;
};
