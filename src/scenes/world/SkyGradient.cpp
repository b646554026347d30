#include "scenes/world/SkyGradient.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/SpriteRenderer.h"

#include <algorithm>

void SkyGradient::Apply()
{
    // The scene's sky material, when there is one, holds the colours (the camera blends them).
    if (const auto& sky = RenderSettings::skybox) {
        if (sky->HasColor(kTopColor)) topColor = sky->GetColor(kTopColor);
        if (sky->HasColor(kBottomColor)) bottomColor = sky->GetColor(kBottomColor);
    }
    Camera* camera = gameObject().GetComponentInParent<Camera>();
    if (!camera || !fade) return;
    camera->background = bottomColor;
    const ScreenInfo screen = Engine::Current().screen();
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = screen.height > 0 ? halfHeight * screen.width / screen.height : halfHeight;
    // A margin keeps the edges covered while the camera glides.
    const float margin = 1;

    // The fade runs from the view's top down to the horizon, in the sky's own (camera-carried) space.
    const float top = halfHeight + margin;
    const float horizon = horizonY - transform().position().y;
    const float height = std::max(0.5f, top - horizon);
    fade->size = {2 * (halfWidth + margin), height};
    fade->color = topColor;
    fade->transform().localPosition = {0, top - height / 2, 0};
}
