/*
 * Sets a bar's height from the unsafe edges of the screen. Awake and each change seen by Update
 * request a refresh, which waits and then calls Apply. Apply reads the sizes after the wait, so
 * several changes during one delay lead to a single layout with the latest values.
 */
#include "ui/SafeAreaAdapter.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

float SafeAreaAdapter::UnsafeHeight(float topAnchor, float bottomAnchor, float screenHeight)
{
    // Anchors 0.05 and 0.97 on a screen 2000 pixels tall give 100 + 60 = 160.
    return topAnchor * screenHeight + (1 - bottomAnchor) * screenHeight;
}

void SafeAreaAdapter::Awake()
{
    // Remembered here so that the first Update does not take the starting area for a change.
    seenSafeArea_ = Engine::Current().screen().safeArea;
    RequestRefresh();
}

void SafeAreaAdapter::Update()
{
    const Rect now = Engine::Current().screen().safeArea;
    if (now == seenSafeArea_) return;
    seenSafeArea_ = now;
    RequestRefresh();
}

void SafeAreaAdapter::RequestRefresh()
{
    // The refresh already waiting will read the newest area, so a second one is not needed.
    if (pending_) return;
    pending_ = true;
    StartTask(Refresh());
}

Task SafeAreaAdapter::Refresh()
{
    co_await WaitRealtime(kRefreshDelay);
    Apply();
    pending_ = false;
}

void SafeAreaAdapter::Apply()
{
    auto* bar = GetComponent<RectTransform>();
    if (!bar) return;
    const ScreenInfo screen = Engine::Current().screen();
    const float height = static_cast<float>(screen.height);
    float pixels = 0;
    if (targetSafeArea)
        pixels = UnsafeHeight(targetSafeArea->anchorMin.y, targetSafeArea->anchorMax.y, height);
    else if (height > 0)
        pixels = UnsafeHeight(screen.safeArea.y / height, (screen.safeArea.y + screen.safeArea.h) / height, height);
    // The bar is laid out in reference pixels of its canvas.
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->RootCanvas()->ScaleFactor() : 1.0f;
    // 160 screen pixels at scale 2 become 80 reference pixels.
    const float reference = scale > 0 ? pixels / scale : pixels;
    // The top edge and the width stay; the bottom edge comes to that height under the top.
    bar->anchorMax.y = bar->anchorMin.y;
    // With both anchors on one line, the difference of the offsets alone is the height.
    bar->offsetMax.y = bar->offsetMin.y + reference;
}
