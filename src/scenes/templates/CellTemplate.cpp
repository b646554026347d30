/*
 * Builds a plain cell under a slot. Create makes the inactive object with its controller and has
 * Furnish add the picture, collider and container; Build then switches it on. Furnish takes the
 * controller as a parameter, so it works on a cell object made elsewhere.
 */
#include "scenes/templates/CellTemplate.h"

#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/SpriteRenderer.h"
#include "scenes/templates/MobModelTemplate.h"

CellController& CellTemplate::Build(GameObject& slot, const Look& look)
{
    CellController& cell = Create(slot, look);
    cell.gameObject().SetActive(true);
    return cell;
}

CellController& CellTemplate::Create(GameObject& slot, const Look& look)
{
    GameObject& object = GameObject::Create(look.name + ":" + std::to_string(slot.SiblingIndex()), &slot);
    // Inactive until furnished, so the controller does not wake without its type and container.
    object.SetActive(false);
    auto& controller = object.AddComponent<CellController>();
    Furnish(object, controller, look);
    return controller;
}

void CellTemplate::Furnish(GameObject& cell, CellController& controller, const Look& look)
{
    controller.cellType = look.type;
    cell.layer = look.layer;
    auto& picture = cell.AddComponent<SpriteRenderer>();
    picture.sprite = look.sprite;
    picture.size = {look.size, look.size};
    picture.sortingOrder = kSortingOrder;
    auto& hitArea = cell.AddComponent<BoxCollider>();
    hitArea.size = {look.size, look.size};
    // Mobs are made for a cell of the mob's own size; a smaller cell shows a smaller mob.
    GameObject& container = GameObject::Create("Container", &cell);
    // A cell half as wide as kBodySize gets a scale of 0.5. Only the container is scaled; the
    // picture and hit area already use the cell's size.
    const float scale = look.size / MobModelTemplate::kBodySize;
    container.transform.localScale = {scale, scale, 1};
    controller.Container = &container;
}
