#include "scenes/templates/SellCellTemplate.h"

#include "board/SellCellController.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/CellTemplate.h"

SellCellTemplate::Parts SellCellTemplate::Build(GameObject& parent, float size, int layer)
{
    GameObject& area = GameObject::Create(kName, &parent);
    area.SetActive(false);
    auto& cell = area.AddComponent<SellCellController>();
    CellTemplate::Look look;
    look.type = CellController::Type::Sell;
    look.size = size;
    look.layer = layer;
    CellTemplate::Furnish(area, cell, look); // no picture of its own: the highlight below is the look

    GameObject& picture = GameObject::Create(kPictureName, &area);
    auto& renderer = picture.AddComponent<SpriteRenderer>();
    renderer.sprite = SpriteIds::kCellSell;
    renderer.size = {size, size};
    renderer.sortingOrder = CellTemplate::kSortingOrder + 1;
    picture.SetActive(false);

    area.SetActive(true);
    return {&cell, &picture};
}
