/*
 * Lends out the recipe book's views and takes them back, without ever creating one. Awake gathers
 * the views lying under the two containers; a loan moves a view from the list to its new parent,
 * and a return does the reverse. Both kinds of view share the same three templates.
 */
#include "rooms/crafting/ReceipesPoolController.h"

#include "core/GameLogger.h"
#include "platform/GameObject.h"
#include "platform/SceneSingleton.h"
#include "rooms/crafting/ReceipeElement.h"
#include "rooms/crafting/RecipeController.h"

namespace {
// Looks at direct children only and skips those without the wanted component.
template <class T> void Collect(GameObject* container, std::vector<Ref<T>>& pool)
{
    pool.clear();
    if (!container) return;
    for (GameObject* child : container->children())
        if (T* view = child->GetComponent<T>()) pool.emplace_back(view);
}

// Empty references at the back are dropped first, so the view taken is a live one.
template <class T> T* Take(std::vector<Ref<T>>& pool, GameObject& parent)
{
    while (!pool.empty() && !pool.back()) pool.pop_back();
    if (pool.empty()) {
        GameLogger::LogWarning("The recipe book has no free view left");
        return nullptr;
    }
    T* view = pool.back().get();
    pool.pop_back();
    view->gameObject().SetParent(&parent);
    // Scale and position are relative to the parent, so they are reset after the move.
    view->transform().localScale = Vec3::One();
    view->transform().localPosition = {};
    return view;
}

// A view must come back only once per loan; listed twice, it could be lent to two users at the
// same time.
template <class T> void Return(std::vector<Ref<T>>& pool, GameObject* container, T& view)
{
    if (container) view.gameObject().SetParent(container);
    pool.emplace_back(&view);
}
} // namespace

void ReceipesPoolController::Awake()
{
    // A duplicate stops here and collects no views.
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Object)) return;
    Collect(ReceipeElementsPoolContainer, ReceipeElementsPool);
    Collect(ReceipesPoolContainer, ReceipesPool);
}

void ReceipesPoolController::OnDestroy()
{
    // A duplicate being destroyed must not clear the registered instance.
    if (Instance == this) Instance = nullptr;
}

RecipeController* ReceipesPoolController::GetFreeRecipe(GameObject& parent)
{
    return Take(ReceipesPool, parent);
}

ReceipeElement* ReceipesPoolController::GetFreeRecipeElement(GameObject& parent)
{
    return Take(ReceipeElementsPool, parent);
}

void ReceipesPoolController::SendRecipeToPool(RecipeController& view)
{
    Return(ReceipesPool, ReceipesPoolContainer, view);
}

void ReceipesPoolController::SendRecipeElementToPool(ReceipeElement& view)
{
    Return(ReceipeElementsPool, ReceipeElementsPoolContainer, view);
}
