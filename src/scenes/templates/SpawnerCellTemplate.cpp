/*
 * Builds a cell and hangs a flag object on it that carries the glow, the badge, the rising coin
 * and the animator playing their clips. The mob spawner component on the cell ties the cell to the
 * flag's spawner, and the view ties the cell to the flag's animator. The object is activated only
 * after these links are set.
 */
#include "scenes/templates/SpawnerCellTemplate.h"

#include "board/MobSpawnerController.h"
#include "board/SpawnerController.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "scenes/animation/SpawnerClips.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/MobModelTemplate.h"
#include "scenes/world/SpawnerCellView.h"
#include "scenes/world/WorldSprites.h"

namespace {
// Adds a square sprite as a child of the parent, at an offset in the parent's own space.
SpriteRenderer& Picture(GameObject& parent, const char* name, const char* sprite, Vec2 at, float size, int order)
{
    GameObject& object = GameObject::Create(name, &parent);
    object.transform.localPosition = {at.x, at.y, 0};
    auto& picture = object.AddComponent<SpriteRenderer>();
    picture.sprite = sprite;
    picture.size = {size, size};
    picture.sortingOrder = order;
    return picture;
}
} // namespace

CellController& SpawnerCellTemplate::Build(GameObject& slot, const CellTemplate::Look& look)
{
    CellController& cell = CellTemplate::Create(slot, look);
    GameObject& object = cell.gameObject();

    GameObject& flag = GameObject::Create("Flag", &object);
    // The offsets and sizes below are shares of the cell size. For a size of 2 the badge is 0.56
    // wide and centred 0.66 out, so it ends at 0.94, just inside the cell's edge at 1.
    const float s = look.size;
    SpriteRenderer& glow =
        Picture(flag, "Glow", WorldSprites::kFrame, {0, 0}, 1.1f * s, CellTemplate::kOverlaySortingOrder);
    glow.color = Color::Rgb(255, 206, 84);
    SpriteRenderer& badge = Picture(flag, "Badge", SpriteIds::kCoin, {0.33f * s, -0.33f * s}, 0.28f * s,
                                    CellTemplate::kOverlaySortingOrder);
    // The rising coin passes in front of the mob.
    SpriteRenderer& coin =
        Picture(flag, "Coin", SpriteIds::kCoin, {0.3f * s, 0}, 0.25f * s, MobModelTemplate::kBodySortingOrder + 2);
    auto& animator = flag.AddComponent<Animator>();
    auto& spawner = flag.AddComponent<SpawnerController>();

    auto& mobSpawner = object.AddComponent<MobSpawnerController>();
    mobSpawner.cell = &cell;
    mobSpawner.spawner = &spawner;
    const SpawnerClips::Parts parts{&glow, &badge, &coin, s};
    // The clips and the view below take the flag's name from the same member, so that they agree
    // on it.
    SpawnerClips::AddTo(animator, mobSpawner.isActivated_anim, parts);
    // Puts the parts in the idle look at once, without waiting for the animator.
    SpawnerClips::Apply(parts, SpawnerClips::Idle());

    auto& view = object.AddComponent<SpawnerCellView>();
    view.cell = &cell;
    view.flagAnimator = &animator;
    view.flag = mobSpawner.isActivated_anim;

    object.SetActive(true);
    return cell;
}
