#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class InputController;

// The desktop's ways to change rooms: the Left and Right arrow keys, and a horizontal swipe across the
// world that did not drag a mob. Both send the camera the same move requests as the room buttons, so
// the guard and the button row behave the same.
class RoomNavigationInput : public Component {
public:
    // A swipe covers at least this share of the screen's width, mostly sideways.
    static constexpr float kMinSwipeShare = 0.2f;
    static constexpr float kMaxSlope = 0.6f; // |dy| / |dx|

    // Whose drag a swipe must not be; optional.
    Ref<InputController> input;

    // -1 (to the left room), +1 (to the right room) or 0 for a pointer path on a screen this wide.
    static int SwipeStep(Vec2 from, Vec2 to, float screenWidth);

protected:
    void Update() override;

private:
    void TrackSwipe();

    bool tracking_ = false;
    Vec2 pressedAt_;
};
