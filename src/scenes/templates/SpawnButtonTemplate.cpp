/*
 * Lays out the spawn button: a picture at the left, and at the right a title below a coin and a
 * price. Sizes of the picture and the texts follow the button's size, while the coin is a fixed
 * 28. Build returns the button, picture and price, which are left for other code to fill.
 */
#include "scenes/templates/SpawnButtonTemplate.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/UiElements.h"

SpawnButtonTemplate::Parts SpawnButtonTemplate::Build(GameObject& parent, Vec2 anchor, Vec2 size, Vec2 offset)
{
    GameObject& object = UiElements::Box(kName, parent, anchor, size, offset);
    Parts parts;
    // The empty key makes AddButton skip its centred label; the title is placed separately below.
    parts.button = &UiElements::AddButton(object, SpriteIds::kSpawnButton, "", 0);

    // For a height of 100 the picture is 72 wide and centred 55 from the left edge, so it starts
    // 19 in.
    const float icon = size.y * 0.72f;
    GameObject& mob = GameObject::Create("MobImage", &object);
    mob.AddComponent<RectTransform>().SetBox({0, 0.5f}, {icon, icon}, {size.y * 0.55f, 0});
    parts.mobImage = &UiElements::AddImage(mob, "");
    parts.mobImage->preserveAspect = true;
    parts.mobImage->raycastTarget = false;

    GameObject& label = GameObject::Create("SpawnLabel", &object);
    label.AddComponent<RectTransform>().SetBox({0.62f, 0.3f}, {size.x * 0.6f, size.y * 0.38f});
    Text& title = UiElements::AddLabel(label, "spawn_button", 26);
    title.bold = true;
    title.outline = true;

    GameObject& coin = GameObject::Create("CoinIcon", &object);
    coin.AddComponent<RectTransform>().SetBox({0.4f, 0.7f}, {28, 28});
    UiElements::AddImage(coin, SpriteIds::kCoin).raycastTarget = false;

    GameObject& price = GameObject::Create("MobPriceText", &object);
    price.AddComponent<RectTransform>().SetBox({0.68f, 0.7f}, {size.x * 0.5f, size.y * 0.38f});
    // No key, so no translation is attached to a text that code sets.
    parts.priceText = &UiElements::AddLabel(price, "", 26);
    parts.priceText->outline = true;
    return parts;
}
