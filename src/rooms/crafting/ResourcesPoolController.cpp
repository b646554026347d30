/*
 * Keeps the idle blocks in ResourcesPool and uses it as a stack. Awake fills it from the
 * container's children, GetFreeResource takes the last entry and SendToPool puts a block back at
 * the end. A block counts as free while it is in the list, so callers must return each one they
 * took.
 */
#include "rooms/crafting/ResourcesPoolController.h"

#include "core/GameLogger.h"
#include "platform/GameObject.h"
#include "platform/SceneSingleton.h"
#include "rooms/crafting/ResourceBlock.h"

void ResourcesPoolController::Awake()
{
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Object)) return;
    ResourcesPool.clear();
    if (!Container) return;
    for (GameObject* child : Container->children())
        if (auto* block = child->GetComponent<ResourceBlock>()) ResourcesPool.emplace_back(block);
}

void ResourcesPoolController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
}

// Null entries at the back are dropped first, so the block taken below can be used without another
// check.
ResourceBlock* ResourcesPoolController::GetFreeResource(GameObject& parent)
{
    while (!ResourcesPool.empty() && !ResourcesPool.back()) ResourcesPool.pop_back();
    if (ResourcesPool.empty()) {
        GameLogger::LogWarning("Every resource block is in use");
        return nullptr;
    }
    ResourceBlock* block = ResourcesPool.back().get();
    ResourcesPool.pop_back();
    block->gameObject().SetParent(&parent);
    block->transform().localPosition = {};
    block->gameObject().SetActive(true);
    return block;
}

void ResourcesPoolController::SendToPool(ResourceBlock& block)
{
    block.type = ResourceType::None;
    if (Container) block.gameObject().SetParent(Container);
    block.transform().localPosition = {};
    // A block sent back twice must stay in the list once, or two later callers would get the same
    // block.
    for (const auto& free : ResourcesPool)
        if (free == &block) return;
    ResourcesPool.emplace_back(&block);
}
