#pragma once
#include "ui/CanvasController.h"

class GameObject;
struct PotionRecipe;

// The recipe book: every recipe of the catalogue, whether or not the player can brew it yet, filled
// once when the book starts.
class RecipeBookController : public CanvasController {
public:
    GameObject* recipesContainer = nullptr;

    void Initialize();
    void InstantiateRecipe(const PotionRecipe& recipe);

protected:
    void Start() override;
};
