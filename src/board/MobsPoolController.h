#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ScopedStatic.h"

#include <functional>
#include <vector>

class GameObject;
class MobController;

// Idle mob models, parked under Container until a cell needs one. The pool only grows when it is empty.
class MobsPoolController : public Component {
public:
    using MobTemplate = std::function<MobController&(GameObject& parent)>;

    static inline SceneScoped<Ref<MobsPoolController>> Instance;

    std::vector<Ref<MobController>> MobsPool;
    Ref<GameObject> Container;
    MobTemplate mobTemplate;

    // A model under `parent` at its local origin: the first idle one, or a new one from the template.
    MobController* GetFreeMob(GameObject& parent);
    // Parks the model and makes it available again; it is neither hidden nor reset otherwise.
    void SendToPool(MobController& model);

protected:
    void Awake() override;
    void OnDestroy() override;
};
