/*
 * Adds a resource and its mining figures to a Cell; its Visit hides the inherited one, so it calls
 * Cell::Visit itself to keep index and Mob in the save.
 */
#pragma once
#include "core/Enums.h"
#include "core/records/Cell.h"

struct MiningCell : Cell {
    ResourceType resourceType = ResourceType::None;
    double resourcePerTick = 0;
    float tick = 1;

    using Cell::Cell;

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        Cell::Visit(self, v);
        v("resourceType", self.resourceType);
        v("resourcePerTick", self.resourcePerTick);
        v("tick", self.tick);
    }
    bool operator==(const MiningCell&) const = default;
};
