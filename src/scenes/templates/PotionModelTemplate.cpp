/*
 * Builds a potion bottle for one kind and gives it two clips: a looping bob and a one-shot rise
 * that ends by disabling it. PotionController sits on the root and holds the animator, the glow
 * and the foam, while the clips move only the child named "potion". Glow and foam are children of
 * that bottle, so they follow it.
 */
#include "scenes/templates/PotionModelTemplate.h"

#include "core/EnumExtensions.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "rooms/crafting/PotionController.h"
#include "rooms/crafting/PotionSO.h"
#include "scenes/world/WorldSprites.h"

#include <cmath>

PotionController& PotionModelTemplate::Build(GameObject& parent, const PotionSO& kind)
{
    GameObject& root = GameObject::Create("Potion:" + std::string(EnumExtensions::GetName(kind.PotionType)), &parent);
    GameObject& bottle = GameObject::Create("potion", &root);
    GameObject& water = GameObject::Create("Water", &bottle);
    auto& glow = water.AddComponent<SpriteRenderer>();
    glow.sprite = WorldSprites::kShadow;
    glow.size = {kSize * 1.3f, kSize * 1.3f};
    // The three layers sort as glow 39, bottle 40 and foam 41. The glow is 1.3 times the bottle's
    // size, so it shows round the edges.
    glow.sortingOrder = kSortingOrder - 1;
    auto& picture = bottle.AddComponent<SpriteRenderer>();
    picture.sprite = kind.modelSprite;
    picture.size = {kSize, kSize};
    picture.sortingOrder = kSortingOrder;
    GameObject& foamObject = GameObject::Create("Foam", &bottle);
    foamObject.transform.localPosition = {0, kSize * 0.42f, 0};
    auto& foam = foamObject.AddComponent<SpriteRenderer>();
    foam.sprite = WorldSprites::kShadow;
    foam.size = {kSize * 0.5f, kSize * 0.25f};
    foam.sortingOrder = kSortingOrder + 1;

    auto& controller = root.AddComponent<PotionController>();
    auto& animator = root.AddComponent<Animator>();
    controller.animator = &animator;
    controller.liquid = &glow;
    controller.foam = &foam;
    Ref<PotionController> self(&controller);
    AnimationClip idle;
    idle.name = PotionController::kIdleTrigger;
    idle.length = 1.6f;
    idle.loop = true;
    // 3.927 times the length of 1.6 is about 6.283, one full turn of the sine, so the loop ends
    // where it began. Change the length and this factor together, or the bottle jumps at each
    // repeat.
    idle.sample = [](GameObject& object, float t) {
        if (GameObject* b = object.Find("potion")) b->transform.localPosition.y = 0.08f * std::sin(t * 3.927f);
    };
    animator.AddClip(std::move(idle));
    AnimationClip crafted;
    crafted.name = PotionController::kCraftedTrigger;
    crafted.length = kCraftedSeconds;
    // Height and scale both grow evenly with time: at 0.3 s the share is 0.5, giving a height of
    // 0.75 and a scale of 1.2; at the end they are 1.5 and 1.4.
    crafted.sample = [](GameObject& object, float t) {
        if (GameObject* b = object.Find("potion")) {
            const float share = t / kCraftedSeconds;
            b->transform.localPosition.y = 1.5f * share;
            b->transform.localScale = Vec3::One() * (1 + 0.4f * share);
        }
    };
    // Fires at the clip's very end, so the bottle is hidden only after the full rise. The Ref is
    // tested in case the controller is gone by then.
    crafted.events.push_back({kCraftedSeconds, "Disable", [self] {
                                  if (self) self->Disable();
                              }});
    animator.AddClip(std::move(crafted));
    return controller;
}
