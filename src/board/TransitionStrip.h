#pragma once
#include "board/CellsController.h"

class Animator;

// The strip of the four transition cells that carry mobs between the rooms. The camera hides it while it
// moves; the tutorial can hold it hidden.
class TransitionStrip : public CellsController {
public:
    static constexpr const char* kShowTrigger = "show";
    static constexpr const char* kHideTrigger = "hide";

    TransitionStrip() : CellsController("transition") {}

    // Set by the game manager once the scene is ready; the cells are built only then.
    bool isInitialize = false;
    bool forceHide = false;
    Ref<Animator> animator;

    void InitializeCells() override;
    // Transition cells are never bought.
    void AddNewCell() override {}

    void Show();
    void Hide();
    void ForceHide();
    void ForceShow();

private:
    void Trigger(const char* name);
};
