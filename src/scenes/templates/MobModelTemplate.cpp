/*
 * Assembles the shared mob figure as a tree of objects and hands each part to the component that
 * drives it. The nesting separates the moves: Motion carries everything, Lift raises the body but
 * not the shadow, and Body is what the clips pose. MobController, MobMovementController and
 * MobMotion all hold the same body renderer, so a change made through one shows in the others. The
 * model stays inactive until every reference is set.
 */
#include "scenes/templates/MobModelTemplate.h"

#include "board/MobController.h"
#include "board/MobMovementController.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "scenes/animation/MobClips.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/world/MobMotion.h"
#include "scenes/world/WorldSprites.h"

namespace {
constexpr float kToolSize = MobModelTemplate::kBodySize * 0.45f;

// Makes one hand with both tools and adds them to the controller's lists, so each call appends one
// pickaxe and one sword. Build calls it for the left hand first, which puts the left tools at
// index 0 and the right ones at index 1.
GameObject& Hand(GameObject& body, const char* name, float x, bool mirrored, MobController& controller,
                 MobMotion& motion)
{
    GameObject& hand = GameObject::Create(name, &body);
    hand.transform.localPosition = {x, -0.1f * MobModelTemplate::kBodySize, 0};
    const auto tool = [&](const char* toolName, const char* sprite) -> GameObject& {
        GameObject& object = GameObject::Create(toolName, &hand);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.size = {kToolSize, kToolSize};
        renderer.sortingOrder = MobModelTemplate::kBodySortingOrder + 1;
        renderer.flipX = mirrored;
        // Every tool renderer is registered with the motion, as tools are separate renderers that
        // the body's own does not cover.
        motion.followers.emplace_back(&renderer, 1);
        return object;
    };
    controller.pickaxes.emplace_back(&tool("Pickaxe", SpriteIds::kPickaxe));
    controller.swords.emplace_back(&tool("Sword", SpriteIds::kSword));
    hand.SetActive(false);
    return hand;
}
} // namespace

MobController& MobModelTemplate::Build(GameObject& parent)
{
    GameObject& model = GameObject::Create(kName, &parent);
    // Inactive before any component is added, so none of them runs with its fields still null.
    model.SetActive(false);

    GameObject& motionObject = GameObject::Create("Motion", &model);
    GameObject& shadowObject = GameObject::Create("Shadow", &motionObject);
    // On the ground under the feet, a little wider than most figures so it shows round a lifted one.
    shadowObject.transform.localPosition = {0, kStandLift - kBodySize * 0.5f, 0};
    auto& shadow = shadowObject.AddComponent<SpriteRenderer>();
    shadow.sprite = WorldSprites::kShadow;
    shadow.size = {kBodySize * 0.95f, kBodySize * 0.3f};
    // Starts fully transparent. The shadow hangs under Motion rather than Lift, so raising the
    // body leaves it on the ground, 0.5 units below the centre (0.3 - 0.8).
    shadow.color.a = 0;
    shadow.sortingOrder = kBodySortingOrder - 1;
    GameObject& lift = GameObject::Create("Lift", &motionObject);
    GameObject& body = GameObject::Create("Body", &lift);
    body.transform.localPosition = {0, kStandLift, 0};
    auto& renderer = body.AddComponent<SpriteRenderer>();
    renderer.size = {kBodySize, kBodySize};
    renderer.sortingOrder = kBodySortingOrder;
    GameObject& sparkles = GameObject::Create("Particles", &body);
    auto& particles = sparkles.AddComponent<ParticleSystem>();
    particles.rate = 1.5f; // a few sparkles: more read as dirt round the figure

    auto& controller = model.AddComponent<MobController>();
    auto& movement = model.AddComponent<MobMovementController>();
    auto& animator = model.AddComponent<Animator>();
    auto& motion = model.AddComponent<MobMotion>();
    controller.material = &renderer;
    controller.particle = &particles;
    controller.animator = &animator;
    controller.MobMovementController = &movement;
    movement.dragSprite = &renderer;
    motion.motion = &motionObject;
    motion.lift = &lift;
    motion.movement = &movement;
    motion.body = &renderer;
    motion.shadow = &shadow;
    // With a body of 1.6 the hands sit 0.64 units either side of its centre.
    const float reach = 0.4f * kBodySize;
    controller.leftHandWeapon = &Hand(body, "LeftHand", -reach, true, controller, motion);
    controller.rightHandWeapon = &Hand(body, "RightHand", reach, false, controller, motion);
    MobClips::AddTo(animator, controller, body, renderer, kStandLift, kBodySize);
    // Back in the pool, the model's next cell is a fresh start.
    animator.onClipEvent.AddListener([ref = Ref<MobMotion>(&motion)](const std::string& event) {
        // The listener holds a Ref and tests it, so an event that arrives after the motion is gone
        // does nothing.
        if (event == MobClips::kSendToPoolEvent && ref) ref->Parked();
    });

    model.SetActive(true);
    return controller;
}
