/*
 * Registers a script target whose callback yields this cell's game object, or null once gone.
 */
#include "board/SellCellController.h"

#include "platform/GameObject.h"

void SellCellController::Awake()
{
    Ref<SellCellController> self(this);
    scriptTarget_ =
        ScriptTargets::Register(kScriptName, [self]() -> GameObject* { return self ? &self->gameObject() : nullptr; });
}
