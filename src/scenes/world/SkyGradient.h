#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class SpriteRenderer;

// The sky behind every room, carried by the camera: `topColor` at the top of the view blending into
// `bottomColor` at the horizon, and `bottomColor` below it (the camera's background, which costs nothing
// to draw). While the scene has a sky material (RenderSettings::skybox), its "_TopColor" and
// "_BottomColor" are these two: whoever moves the camera between rooms blends them there.
class SkyGradient : public Component {
public:
    static constexpr int kSortingOrder = -100;
    static constexpr const char* kTopColor = "_TopColor";
    static constexpr const char* kBottomColor = "_BottomColor";

    Color topColor = Color::Rgb(126, 200, 244);
    Color bottomColor = Color::Rgb(223, 243, 255);
    // World height where the blend reaches `bottomColor`.
    float horizonY = 0;

    Ref<SpriteRenderer> fade; // opaque at its top, clear at its bottom

    void Apply();

protected:
    void Start() override { Apply(); }
    void Update() override { Apply(); }
};
