#include "scenes/templates/SpawnerCellTemplate.h"

#include "board/MobSpawnerController.h"
#include "board/SpawnerController.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "scenes/art/SpriteIds.h"

#include <cmath>
#include <numbers>

namespace {
void Pose(GameObject& flag, float scale, float alpha)
{
    flag.transform.localScale = {scale, scale, 1};
    if (auto* picture = flag.GetComponent<SpriteRenderer>()) picture->color.a = alpha;
}

void AddFlagClips(Animator& animator, const std::string& flagName)
{
    AnimationClip idle;
    idle.name = SpawnerCellTemplate::kIdleClip;
    idle.sample = [](GameObject& flag, float) { Pose(flag, 1, 0.35f); };
    animator.AddClip(std::move(idle));

    AnimationClip active;
    active.name = SpawnerCellTemplate::kActiveClip;
    active.length = 1;
    active.loop = true;
    active.sample = [](GameObject& flag, float t) {
        Pose(flag, 1 + 0.15f * std::sin(2 * std::numbers::pi_v<float> * t), 1);
    };
    animator.AddClip(std::move(active));
    animator.BindFlag(flagName, SpawnerCellTemplate::kActiveClip, SpawnerCellTemplate::kIdleClip);
}
} // namespace

CellController& SpawnerCellTemplate::Build(GameObject& slot, const CellTemplate::Look& look)
{
    CellController& cell = CellTemplate::Create(slot, look);
    GameObject& object = cell.gameObject();

    GameObject& flag = GameObject::Create("Flag", &object);
    const float corner = 0.34f * look.size;
    flag.transform.localPosition = {corner, corner, 0};
    auto& coin = flag.AddComponent<SpriteRenderer>();
    coin.sprite = SpriteIds::kCoin;
    coin.size = {0.3f * look.size, 0.3f * look.size};
    coin.sortingOrder = CellTemplate::kSortingOrder + 1;
    auto& animator = flag.AddComponent<Animator>();
    auto& spawner = flag.AddComponent<SpawnerController>();

    auto& mobSpawner = object.AddComponent<MobSpawnerController>();
    mobSpawner.cell = &cell;
    mobSpawner.spawner = &spawner;
    AddFlagClips(animator, mobSpawner.isActivated_anim);

    object.SetActive(true);
    return cell;
}
