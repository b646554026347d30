/*
 * Gives a test a whole engine to run frame by frame and read pixels from. The constructor joins
 * the backend and services into the engine, the helpers put a camera, a canvas and plain textures
 * in place, and Render runs frames and captures the screen. The engine borrows the backend and
 * services held here, so it is built last and torn down first.
 */
#pragma once
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Canvas.h"

#include <memory>

// An engine on the offscreen SDL backend (dummy video, software renderer), 540 x 960 so that
// interface reference pixels are screen pixels.
class OffscreenGame {
public:
    explicit OffscreenGame(SdlBackendOptions options = {})
        : log_(std::make_unique<LogCapture>()), backend_(SdlBackend::CreateOffscreen(540, 960, std::move(options))),
          engine_(std::make_unique<Engine>(*backend_, EngineServices{&prefs_, &audio_, &haptics_}))
    {
    }
    ~OffscreenGame()
    {
        engine_.reset();
        backend_.reset();
    }

    SdlBackend& backend() { return *backend_; }
    Engine& engine() { return *engine_; }
    LogCapture& log() { return *log_; }

    // Camera at the origin showing 16 world units of height: 60 screen pixels a unit.
    Camera& MakeCamera(Color background = Color::Rgb(120, 180, 240))
    {
        auto& camera = GameObject::Create("Main Camera").AddComponent<Camera>();
        // 540 pixels at 60 a unit show 9 units across, x from -4.5 to 4.5.
        camera.transform().localPosition = {0, 0, -10};
        camera.background = background;
        return camera;
    }
    GameObject& MakeCanvas(int sortingOrder = 0)
    {
        auto& o = GameObject::Create("Canvas");
        o.AddComponent<Canvas>().sortingOrder = sortingOrder;
        return o;
    }
    void SolidTexture(const std::string& id, Rgba colour, int w = 4, int h = 4)
    {
        backend_->RegisterTexture(id, RgbaImage(w, h, colour));
    }
    RgbaImage Render(int frames = 1)
    {
        // Only the last of these frames is captured.
        engine_->RunFrames(frames);
        return backend_->CaptureFrame();
    }

private:
    // Declaration order is construction order, so moving engine_ above the members it is handed
    // would break the constructor.
    std::unique_ptr<LogCapture> log_;
    MemoryPreferenceStore prefs_;
    SilentAudioDevice audio_;
    RecordingHaptics haptics_;
    std::unique_ptr<SdlBackend> backend_;
    std::unique_ptr<Engine> engine_;
};
