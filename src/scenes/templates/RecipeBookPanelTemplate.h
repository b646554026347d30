#pragma once
#include "scenes/InterfaceLayer.h"

class Button;
class GameObject;
class RecipeBookController;

// The recipe book "RecipeBookPanel": a row per recipe (its potion's picture in its colours, its name and
// its ingredients with their counts), from a pool the size of the recipe catalogue, scrolling by rows
// with "ScrollUp:RecipeBookPanel" and "ScrollDown:RecipeBookPanel" when the rows do not fit.
class RecipeBookPanelTemplate {
public:
    static constexpr const char* kName = "RecipeBookPanel";
    static constexpr float kRowHeight = 92;
    static constexpr float kRowGap = 6;

    static RecipeBookController& Build(GameObject* parent, Button* openButton, InterfaceLayer layer);
};
