/*
 * Makes one potions button in each room of the registry, with the same size, place and picture
 * everywhere. Build takes the object's name from Name, so callers that look a button up should do
 * the same.
 */
#include "scenes/rooms/PotionsButtons.h"

#include "core/EnumExtensions.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "scenes/InterfaceLayout.h"
#include "scenes/MainSceneContext.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/UiElements.h"

namespace {
constexpr Vec2 kSize{72, 72};
constexpr float kTop = 282; // under the bar, the room menu's opener and the dungeon's chapter strip
} // namespace

std::string PotionsButtons::Name(RoomType room)
{
    if (room == RoomType::Main) return kName;
    return std::string(kName) + ":" + std::string(EnumExtensions::GetName(room));
}

Button& PotionsButtons::Build(MainSceneContext& scene, RoomType room)
{
    using IL = InterfaceLayout;
    // Anchored to the right edge, so x is negative: half the width, 36, on top of the margin
    // leaves exactly kEdgeMargin free beside the button.
    GameObject& object =
        UiElements::Box(Name(room), scene.Controls(room), {1, 0}, kSize, {-(IL::kEdgeMargin + kSize.x / 2), kTop});
    Button& button = UiElements::AddButton(object, SpriteIds::kButtonBlue, "", 0);
    UiElements::Icon("Icon", object, "potion/EarningDouble", {0.5f, 0.5f}, {48, 48});
    return button;
}

void PotionsButtons::BuildAll(MainSceneContext& scene)
{
    for (const RoomRow& room : RoomRegistry::Rows()) Build(scene, room.value);
}
