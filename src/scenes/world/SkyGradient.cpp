#include "scenes/world/SkyGradient.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

#include <algorithm>

void SkyGradient::Apply()
{
    const Camera* camera = gameObject().GetComponentInParent<Camera>();
    if (!camera || !fill || !fade) return;
    const ScreenInfo screen = Engine::Current().screen();
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = screen.height > 0 ? halfHeight * screen.width / screen.height : halfHeight;
    // A margin keeps the edges covered while the camera glides.
    const float margin = 1;
    fill->size = {2 * (halfWidth + margin), 2 * (halfHeight + margin)};
    fill->color = bottomColor;
    fill->transform().localPosition = {0, 0, 0};

    // The fade runs from the view's top down to the horizon, in the sky's own (camera-carried) space.
    const float top = halfHeight + margin;
    const float horizon = horizonY - transform().position().y;
    const float height = std::max(0.5f, top - horizon);
    fade->size = {fill->size.x, height};
    fade->color = topColor;
    fade->transform().localPosition = {0, top - height / 2, 0};
}
