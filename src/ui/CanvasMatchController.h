#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Canvas;

// Beside a root canvas: which side of the reference layout (540 x 960) the canvas matches. A screen of
// 6.5 inches or more counts as a tablet, but the match follows the screen's shape, not its size: the
// side that fits tighter is matched (0 width, 1 height), so the whole reference layout is always on
// screen. Matching height on a large narrow phone (1290 x 2796 is 6.69 in) would cut its sides off.
class CanvasMatchController : public Component {
public:
    static constexpr float kTabletInches = 6.5f;

    Ref<Canvas> scaler;
    bool isTabletMode = false;
    float matchWidthOrHeight = 0;

    static float DiagonalInches(int width, int height, float dpi);
    static bool IsTabletMode(int width, int height, float dpi)
    {
        return DiagonalInches(width, height, dpi) >= kTabletInches;
    }
    // 1 when the screen is wider than the reference shape (its height limits the scale), else 0.
    static float MatchFor(int width, int height);
    // Sets the match for the current screen; a tablet only decides when both sides fit alike.
    void SetCanvasMatch(bool isTabletMode);

protected:
    void Awake() override;
    void Start() override;
};
