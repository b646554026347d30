#pragma once
#include "platform/Event.h"

// An event that lives inside a saved record. Its listeners belong to the record object they were added to:
// a copy of the record starts with none, and records compare equal whatever their listeners.
template <class... Args> class RecordEvent : public Event<Args...> {
public:
    RecordEvent() = default;
    RecordEvent(const RecordEvent&) : Event<Args...>() {}
    RecordEvent& operator=(const RecordEvent&) { return *this; }
    bool operator==(const RecordEvent&) const { return true; }
};
