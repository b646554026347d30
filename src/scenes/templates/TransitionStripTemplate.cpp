#include "scenes/templates/TransitionStripTemplate.h"

#include "board/TransactionsManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/CellSlotsTemplate.h"

namespace {
AnimationClip Slide(const char* name, float fromDrop, float toDrop, float shownY)
{
    AnimationClip clip;
    clip.name = name;
    clip.length = TransitionStripTemplate::kSlideSeconds;
    clip.sample = [=](GameObject& strip, float t) {
        const float share = Clamp01(t / TransitionStripTemplate::kSlideSeconds);
        strip.transform.localPosition.y = shownY - (fromDrop + (toDrop - fromDrop) * share);
    };
    return clip;
}
} // namespace

TransactionsManager& TransitionStripTemplate::Build(GameObject& camera, Vec3 place, float spacing)
{
    GameObject& strip = GameObject::Create(kName, &camera);
    strip.SetActive(false);
    strip.transform.localPosition = place;

    GameObject& backdrop = GameObject::Create("Backdrop", &strip);
    auto& panel = backdrop.AddComponent<SpriteRenderer>();
    panel.sprite = SpriteIds::kPanelInset;
    panel.size = {spacing * kSlots + 0.2f, kCellSize + 0.3f};
    panel.sortingOrder = -1;

    auto& group = strip.AddComponent<TransactionsManager>();
    group.CellsContainer = &CellSlotsTemplate::Build(
        strip, "TransitionSlots", CellSlotsTemplate::Grid({0, 0}, kSlots, 1, {spacing, 0}), kCellSize);
    auto& animator = strip.AddComponent<Animator>();
    // Each slide runs from the end state of the other.
    animator.AddClip(Slide(TransactionsManager::kShowTrigger, kHiddenDrop, 0, place.y));
    animator.AddClip(Slide(TransactionsManager::kHideTrigger, 0, kHiddenDrop, place.y));
    group.animator = &animator;
    return group;
}
