#pragma once
#include "platform/GameObject.h"

// What a second copy of a single scene object removes: only its component, or its whole object.
enum class DuplicateRemoval { Component, Object };

// Registers `self` in `instance` unless another one is registered already, in which case `self` (or its
// object) is removed. Returns false for such a duplicate, which must then do nothing more.
template <class Slot, class T> bool RegisterSceneSingleton(Slot& instance, T* self, DuplicateRemoval removal)
{
    if (instance && !(instance == self)) {
        if (removal == DuplicateRemoval::Component)
            GameObject::Destroy(self);
        else
            GameObject::Destroy(&self->gameObject());
        return false;
    }
    instance = self;
    return true;
}
