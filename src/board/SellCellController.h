#pragma once
#include "board/CellController.h"
#include "platform/Event.h"
#include "platform/ScopedStatic.h"
#include "platform/ScriptTargets.h"

// The scene's one sell cell: a mob dropped on it is sold. It never holds a mob. Scripts name it "sell".
class SellCellController : public CellController {
public:
    static constexpr const char* kScriptName = "sell";
    // A sale, with the coins it paid.
    static inline SceneScoped<Event<double>> OnMobSold;

    SellCellController() { cellType = Type::Sell; }

protected:
    void Awake() override;

private:
    ScriptTargets::Registration scriptTarget_;
};
