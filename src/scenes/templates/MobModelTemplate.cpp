#include "scenes/templates/MobModelTemplate.h"

#include "board/MobController.h"
#include "board/MobMovementController.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "scenes/art/SpriteIds.h"

#include <cmath>
#include <numbers>

namespace {
constexpr float kTau = 2 * std::numbers::pi_v<float>;

struct Pose {
    float lift = 0;
    float scale = 1;
    float rotation = 0;
};

// The body is found by name at every sample: a clip never holds a pointer into the model.
void Apply(GameObject& model, Pose pose)
{
    GameObject* body = model.Find("Body");
    if (!body) return;
    body->transform.localPosition = {0, pose.lift, 0};
    body->transform.localScale = {pose.scale, pose.scale, 1};
    body->transform.localRotation = pose.rotation;
}

AnimationClip Clip(const char* name, float length, bool loop, std::function<Pose(float)> pose)
{
    AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    clip.sample = [pose = std::move(pose)](GameObject& model, float t) { Apply(model, pose(t)); };
    return clip;
}

GameObject& Hand(GameObject& model, const char* name, float x, bool mirrored, std::vector<Ref<GameObject>>& pickaxes,
                 std::vector<Ref<GameObject>>& swords)
{
    GameObject& hand = GameObject::Create(name, &model);
    hand.transform.localPosition = {x, -0.15f, 0};
    const auto tool = [&hand, mirrored](const char* toolName, const char* sprite) -> GameObject& {
        GameObject& object = GameObject::Create(toolName, &hand);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.size = {0.55f, 0.55f};
        renderer.sortingOrder = MobModelTemplate::kBodySortingOrder + 1;
        renderer.flipX = mirrored;
        return object;
    };
    pickaxes.emplace_back(&tool("Pickaxe", SpriteIds::kPickaxe));
    swords.emplace_back(&tool("Sword", SpriteIds::kSword));
    hand.SetActive(false);
    return hand;
}

void AddClips(Animator& animator, MobController& controller)
{
    animator.AddClip(Clip(MobController::kIdleTrigger, 1.6f, true, [](float t) {
        return Pose{0.03f * std::sin(kTau * t / 1.6f), 1, 0};
    }));
    animator.AddClip(Clip(MobController::kActivateTrigger, 0.8f, true, [](float t) {
        return Pose{0.12f * std::fabs(std::sin(kTau * t / 1.6f)), 1, 0};
    }));
    animator.AddClip(Clip(MobController::kResetStatesTrigger, 0, false, [](float) { return Pose{}; }));

    const float sell = MobModelTemplate::kSellSeconds;
    AnimationClip sellClip = Clip(MobController::kSellTrigger, sell, false, [sell](float t) {
        return Pose{0, 1 - t / sell, 540 * t / sell};
    });
    Ref<MobController> model(&controller);
    sellClip.events.push_back({sell, "SendToPool", [model] {
                                   if (model) model->SendToPool();
                               }});
    animator.AddClip(std::move(sellClip));

    AnimationClip fight = Clip("Fight", 1.0f, true, [](float t) { return Pose{0, 1, -12 * std::sin(kTau * t)}; });
    fight.events.push_back({0.5f, "PlayAttackSound", [model] {
                                if (model) model->PlayAttackSound();
                            }});
    animator.AddClip(std::move(fight));
    animator.BindFlag(MobController::kFightingFlag, "Fight", "");
}
} // namespace

MobController& MobModelTemplate::Build(GameObject& parent)
{
    GameObject& model = GameObject::Create(kName, &parent);
    model.SetActive(false);

    GameObject& body = GameObject::Create("Body", &model);
    auto& renderer = body.AddComponent<SpriteRenderer>();
    renderer.size = {kBodySize, kBodySize};
    renderer.sortingOrder = kBodySortingOrder;
    GameObject& sparkles = GameObject::Create("Particles", &body);
    auto& particles = sparkles.AddComponent<ParticleSystem>();
    particles.rate = 3;

    auto& controller = model.AddComponent<MobController>();
    auto& movement = model.AddComponent<MobMovementController>();
    auto& animator = model.AddComponent<Animator>();
    controller.material = &renderer;
    controller.particle = &particles;
    controller.animator = &animator;
    controller.MobMovementController = &movement;
    movement.dragSprite = &renderer;
    controller.leftHandWeapon = &Hand(model, "LeftHand", -0.45f, true, controller.pickaxes, controller.swords);
    controller.rightHandWeapon = &Hand(model, "RightHand", 0.45f, false, controller.pickaxes, controller.swords);
    AddClips(animator, controller);

    model.SetActive(true);
    return controller;
}
