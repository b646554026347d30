#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ScriptTargets.h"

#include <functional>
#include <string>
#include <vector>

class CellController;
class GameObject;
class MobController;
class MobSO;
struct Cell;

// Base of every cell group: the position slots (the children of CellsContainer, in child order), the
// template of one cell, and the cells built from the group's record list.
class CellsController : public Component {
public:
    using CellTemplate = std::function<CellController&(GameObject& slot)>;

    Ref<GameObject> CellsContainer;
    std::vector<Ref<GameObject>> CellsPositions;
    CellTemplate Cell_pf;
    std::vector<Ref<CellController>> Cells;

    // Script and test name of the group's cells ("mob" answers "mob:0", "mob:1", ...); empty: none.
    explicit CellsController(std::string scriptPrefix = {}) : scriptPrefix_(std::move(scriptPrefix)) {}

    virtual void InitializeCells();
    virtual void AddNewCell();

    // The built cell with that index, or null.
    CellController* CellByIndex(int index) const;

    // A pooled view of the kind on the cell: skinned, made the cell's mob, the cell no longer free.
    static MobController* PlaceMob(const MobSO& mob, CellController& cell);

protected:
    void Awake() override;

    struct Built {
        CellController* cell = nullptr;
        const MobSO* mob = nullptr; // the kind the record shows on it, if any
    };
    // The cell of one record cell, under the slot its index names. A record cell that cannot be placed
    // (no such slot, an index already built, a kind the catalogue lacks) is left out with one warning
    // and left in the record as it is.
    Built BuildCell(const Cell& record, const std::string& listName, size_t position);

private:
    std::string scriptPrefix_;
    ScriptTargets::Registration scriptTargets_;
};
