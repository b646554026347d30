#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Task.h"

class RectTransform;

// On a bar that must cover the screen's unsafe edges (a notch, a home indicator): its height becomes
// the unsafe top plus the unsafe bottom, 0.2 s after it wakes and after every change of the safe area
// while it is enabled. `targetSafeArea` is a panel fitted to the safe area (anchors from 0 at the top
// to 1 at the bottom); without one the screen's safe area is read directly.
class SafeAreaAdapter : public Component {
public:
    static constexpr double kRefreshDelay = 0.2;

    Ref<RectTransform> targetSafeArea;

    // Unsafe pixels of a screen this tall, for a safe panel with these vertical anchors.
    static float UnsafeHeight(float topAnchor, float bottomAnchor, float screenHeight);
    bool RefreshPending() const { return pending_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void RequestRefresh();
    Task Refresh();
    void Apply();

    bool pending_ = false;
    Rect seenSafeArea_;
};
