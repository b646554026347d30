#include "scenes/rooms/CraftingRoomBuilder.h"

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "scenes/MainSceneContext.h"
#include "scenes/templates/RoomBackdropTemplate.h"
#include "scenes/world/WorldLayout.h"
#include "scenes/world/WorldSprites.h"
#include "ui/MainUIController.h"

void CraftingRoomBuilder::Build(MainSceneContext& scene)
{
    using L = WorldLayout;
    GameObject& light = GameObject::Create("CraftingLight", &scene.Room(RoomType::Crafting));
    auto& glow = light.AddComponent<SpriteRenderer>();
    glow.sprite = WorldSprites::kSolid;
    glow.color = Color::Rgb(255, 214, 140, 50);
    glow.size = {L::kRoomWidth, 2 * L::kRoomWidth};
    glow.sortingOrder = RoomBackdropTemplate::kGroundSortingOrder + 1;
    light.SetActive(false);
    scene.ui->CraftingLight = &light;
}
