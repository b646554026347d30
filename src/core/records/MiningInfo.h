#pragma once
#include "core/records/Resource.h"
#include "core/registry/ResourceRegistry.h"

#include <vector>

struct MiningInfo {
    float delayBetweenTick = 1;
    // Fresh: None unlocked, then every resource of the registry, locked.
    std::vector<Resource> Resources = Fresh();

    static std::vector<Resource> Fresh()
    {
        std::vector<Resource> resources{{ResourceType::None, true}};
        for (const ResourceRow& row : ResourceRegistry::Rows()) resources.emplace_back(row.value, false);
        return resources;
    }

    // The first entry of the type, or null (core/records/MiningRecordsOperations.cpp).
    Resource* GetResource(ResourceType type);

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("delayBetweenTick", self.delayBetweenTick);
        v("Resources", self.Resources);
    }
    bool operator==(const MiningInfo&) const = default;
};
