/*
 * Makes the sky object under the camera, with a gradient component and one fade sprite it draws
 * with. The two colours come from the room's look and the horizon from the caller. The object
 * stays inactive until all of these are set.
 */
#include "scenes/templates/SkyTemplate.h"

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "scenes/art/RoomLook.h"
#include "scenes/world/SkyGradient.h"
#include "scenes/world/WorldSprites.h"

namespace {
Color Of(Rgba c)
{
    return Color::Rgb(c.r, c.g, c.b, c.a);
}

SpriteRenderer& Layer(GameObject& sky, const char* name, const char* sprite, int order)
{
    GameObject& object = GameObject::Create(name, &sky);
    auto& picture = object.AddComponent<SpriteRenderer>();
    picture.sprite = sprite;
    picture.sortingOrder = order;
    return picture;
}
} // namespace

SkyGradient& SkyTemplate::Build(GameObject& camera, const RoomLook& look, float horizonY)
{
    GameObject& sky = GameObject::Create(kName, &camera);
    sky.SetActive(false);
    sky.transform.localPosition = {0, 0, 40}; // behind the rooms, for whoever sorts by depth
    auto& gradient = sky.AddComponent<SkyGradient>();
    gradient.topColor = Of(look.skyTop);
    gradient.bottomColor = Of(look.skyBottom);
    gradient.horizonY = horizonY;
    // The gradient keeps a pointer to a renderer on a child of the sky, so the two belong to one
    // tree.
    gradient.fade = &Layer(sky, "Fade", WorldSprites::kSkyFade, SkyGradient::kSortingOrder);
    sky.SetActive(true);
    // Applied last, as it needs the colours, the horizon and the fade.
    gradient.Apply();
    return gradient;
}
