/*
 * Assembles a single row of slots on a translucent band, then adds the group component and the
 * animator that slides the whole strip. Everything hangs under the strip object, so the band and
 * the cells move with it.
 */
#include "scenes/templates/TransitionStripTemplate.h"

#include "board/TransitionStrip.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "scenes/animation/StripClips.h"
#include "scenes/templates/CellSlotsTemplate.h"
#include "scenes/world/WorldSprites.h"

TransitionStrip& TransitionStripTemplate::Build(GameObject& carrier, Vec3 place, float spacing)
{
    GameObject& strip = GameObject::Create(kName, &carrier);
    strip.SetActive(false);
    strip.transform.localPosition = place;

    GameObject& backdrop = GameObject::Create("Backdrop", &strip);
    backdrop.transform.localPosition = {0, 0.12f, 0};
    auto& band = backdrop.AddComponent<SpriteRenderer>();
    band.sprite = WorldSprites::kSolid;
    band.color = Color{0.05f, 0.06f, 0.1f, 0.3f};
    // At a spacing of 1.8 the band is 4 * 1.8 + 0.3 = 7.5 wide and 1.6 + 0.6 = 2.2 high.
    band.size = {spacing * kSlots + 0.3f, kCellSize + 0.6f};
    band.sortingOrder = -1;

    auto& group = strip.AddComponent<TransitionStrip>();
    group.CellsContainer = &CellSlotsTemplate::Build(
        strip, "TransitionSlots", CellSlotsTemplate::Grid({0, 0}, kSlots, 1, {spacing, 0}), kCellSize);
    auto& animator = strip.AddComponent<Animator>();
    // The clips are given the same height as the strip's local position above; the two must stay
    // equal, or the strip would come to rest somewhere else.
    StripClips::AddTo(animator, place.y);
    group.animator = &animator;
    return group;
}
