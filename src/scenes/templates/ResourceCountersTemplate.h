#pragma once
#include "platform/Math.h"

#include <string>

class GameObject;
class ResourcesDisplayInfo;

// A strip of the eight resource counters in rows of `columns`: each a plate with the resource's icon, its
// amount and two floating "+N" labels that rise from it ("ResourceCounter:<Resource>").
class ResourceCountersTemplate {
public:
    static constexpr int kLabels = 2;

    struct Options {
        int columns = 8;
        Vec2 counterSize{66, 40};
        float gap = 0;
        int fontSize = 16;
        // The "+N" of a deposit rises from under the plate into it, instead of from its top upwards (a
        // strip with the Rooms button just over it).
        bool incomesFromBelow = false;
    };

    // A box at `anchor` + `offset` of the parent, as large as the counters need.
    static ResourcesDisplayInfo& Build(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 offset,
                                       const Options& options);
    static std::string CounterName(int resource);
};
