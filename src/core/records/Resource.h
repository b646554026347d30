/*
 * Pairs a mined resource kind with its unlocked flag; a default-constructed entry is None and
 * locked until the fields are set or read in.
 */
#pragma once
#include "core/Enums.h"

// Whether one mined resource is unlocked.
struct Resource {
    ResourceType type = ResourceType::None;
    bool isUnlocked = false;

    Resource() = default;
    Resource(ResourceType resourceType, bool unlocked) : type(resourceType), isUnlocked(unlocked) {}

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("type", self.type);
        v("isUnlocked", self.isUnlocked);
    }
    bool operator==(const Resource&) const = default;
};
