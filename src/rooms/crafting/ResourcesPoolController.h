#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ScopedStatic.h"

#include <vector>

class GameObject;
class ResourceBlock;

// The crafting table's resource blocks. The scene makes enough of them for every slot filled, one
// dragged and one taken while it is swapped; none is made or destroyed afterwards.
class ResourcesPoolController : public Component {
public:
    static inline SceneScoped<Ref<ResourcesPoolController>> Instance;

    GameObject* Container = nullptr; // the free blocks are its children
    std::vector<Ref<ResourceBlock>> ResourcesPool;

    // The last free block, now a child of `parent` at its origin; null when every block is in use.
    ResourceBlock* GetFreeResource(GameObject& parent);
    void SendToPool(ResourceBlock& block);

protected:
    void Awake() override;
    void OnDestroy() override;
};
