/*
 * Keeps the recipe book's views in two lists that work as stacks. Awake gathers them from the
 * containers' children, Take hands out the last one under a new parent, and Return puts a view
 * back for the next request.
 */
#include "rooms/crafting/RecipesPoolController.h"

#include "core/GameLogger.h"
#include "platform/GameObject.h"
#include "platform/SceneSingleton.h"
#include "rooms/crafting/RecipeController.h"
#include "rooms/crafting/RecipeElement.h"

namespace {
template <class T> void Collect(GameObject* container, std::vector<Ref<T>>& pool)
{
    pool.clear();
    if (!container) return;
    for (GameObject* child : container->children())
        if (T* view = child->GetComponent<T>()) pool.emplace_back(view);
}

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
    // Scale and position are reset because a reused view may still carry those of its last place.
    view->transform().localScale = Vec3::One();
    view->transform().localPosition = {};
    return view;
}

// A view must come back only once: the list is not checked for repeats, and a second entry would
// let two users get the same view.
template <class T> void Return(std::vector<Ref<T>>& pool, GameObject* container, T& view)
{
    if (container) view.gameObject().SetParent(container);
    pool.emplace_back(&view);
}
} // namespace

void RecipesPoolController::Awake()
{
    // A duplicate stops here without gathering any views.
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Object)) return;
    Collect(RecipeElementsPoolContainer, RecipeElementsPool);
    Collect(RecipesPoolContainer, RecipesPool);
}

void RecipesPoolController::OnDestroy()
{
    // A duplicate being destroyed must not clear the registered controller.
    if (Instance == this) Instance = nullptr;
}

RecipeController* RecipesPoolController::GetFreeRecipe(GameObject& parent)
{
    return Take(RecipesPool, parent);
}

RecipeElement* RecipesPoolController::GetFreeRecipeElement(GameObject& parent)
{
    return Take(RecipeElementsPool, parent);
}

void RecipesPoolController::SendRecipeToPool(RecipeController& view)
{
    Return(RecipesPool, RecipesPoolContainer, view);
}

void RecipesPoolController::SendRecipeElementToPool(RecipeElement& view)
{
    Return(RecipeElementsPool, RecipeElementsPoolContainer, view);
}
