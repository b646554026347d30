#pragma once
#include "ui/CanvasController.h"

class GameObject;
struct PotionReceipe;

// The recipe book: every recipe of the catalogue, whether or not the player can brew it yet, filled
// once when the book starts.
class ReceipeBookController : public CanvasController {
public:
    GameObject* receiptsContainer = nullptr;

    void Initialize();
    void InstantiateRecipe(const PotionReceipe& recipe);

protected:
    void Start() override;
};
