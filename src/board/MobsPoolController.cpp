#include "board/MobsPoolController.h"

#include "board/MobController.h"
#include "core/GameLogger.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SceneSingleton.h"

void MobsPoolController::Awake()
{
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Component)) return;
}

void MobsPoolController::OnDestroy()
{
    if (Instance.get() == this) Instance.reset();
}

MobController* MobsPoolController::GetFreeMob(GameObject& parent)
{
    // Models destroyed with a scene part read as empty; they are dropped, not handed out.
    std::erase_if(MobsPool, [](const Ref<MobController>& model) { return !model; });
    MobController* model = nullptr;
    if (MobsPool.empty()) {
        if (!mobTemplate || !Container) {
            GameLogger::LogError("MobsPoolController: no mob model template to make a mob from");
            return nullptr;
        }
        model = &mobTemplate(*Container);
    } else {
        model = MobsPool.front().get();
        MobsPool.erase(MobsPool.begin());
    }
    model->gameObject().SetParent(&parent);
    model->transform().localPosition = Vec3::Zero();
    return model;
}

void MobsPoolController::SendToPool(MobController& model)
{
    if (model.animator) model.animator->SetBool(MobController::kFightingFlag, false);
    // The next cell decides what the model holds.
    model.HideWeapons();
    if (Container) model.gameObject().SetParent(Container.get());
    // A second return of the same model would hand it to two cells later.
    for (const auto& parked : MobsPool)
        if (parked.get() == &model) return;
    MobsPool.emplace_back(&model);
}
