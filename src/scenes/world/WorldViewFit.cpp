/*
 * Fit turns pixel sizes into a camera size and an offset without touching any object; Apply feeds
 * it the current screen and writes the result. Running this again on each update lets the view
 * follow a resize or a changed safe area.
 */
#include "scenes/world/WorldViewFit.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "scenes/world/WorldLayout.h"

#include <algorithm>

WorldViewFit::View WorldViewFit::Fit(float width, float height, Rect safeArea)
{
    using L = WorldLayout;
    // The interface's scale, as its canvases compute it.
    const float scale = std::min(width / L::kReferenceWidth, height / L::kReferenceHeight);
    const float bandTop = safeArea.y + L::kTopInterfacePixels * scale;
    // The lower limit of one pixel keeps the scale below positive when the interface takes up the
    // whole safe area.
    const float bandHeight = std::max(1.f, safeArea.h - (L::kTopInterfacePixels + L::kBottomInterfacePixels) * scale);
    const float bandWidth = std::max(1.f, safeArea.w);
    const float contentHeight = L::kContentTop - L::kContentBottom;
    // The tighter direction decides, so the content fits both ways. At 540 x 960 with a full safe
    // area both give 50, and the orthographic size is 9.6.
    const float ppu = std::min(bandWidth / L::kContentWidth, bandHeight / contentHeight);

    View view;
    view.orthographicSize = height / (2 * ppu);
    // The content's centre goes to the band's centre.
    const float bandCentreX = safeArea.x + safeArea.w / 2;
    const float bandCentreY = bandTop + bandHeight / 2;
    const float contentCentreY = (L::kContentTop + L::kContentBottom) / 2;
    // The camera moves opposite to the way the content should appear to move: a band centre 50
    // pixels right of the screen's centre, at 50 pixels per unit, shifts it one unit left.
    view.offset = {-(bandCentreX - width / 2) / ppu, contentCentreY - (height / 2 - bandCentreY) / ppu, 0};
    return view;
}

void WorldViewFit::Apply()
{
    if (!camera) return;
    const ScreenInfo screen = Engine::Current().screen();
    if (screen.width <= 0 || screen.height <= 0) return;
    const Rect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    // An empty safe area is replaced by the whole screen.
    const Rect safe = screen.safeArea.w > 0 && screen.safeArea.h > 0 ? screen.safeArea : whole;
    const View view = Fit(whole.w, whole.h, safe);
    camera->orthographicSize = view.orthographicSize;
    transform().localPosition = view.offset;
    if (counterAnchor) counterAnchor->transform.localPosition = view.offset * -1;
}
