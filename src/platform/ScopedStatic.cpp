/*
 * Keeps a mutex-guarded list of the scoped statics that exist now, each with the function that
 * restores it. The statics add themselves when constructed and remove themselves when destroyed; a
 * reset walks a copy of the list in registration order, over scene entries only or over all of
 * them.
 */
#include "platform/ScopedStatic.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {
struct Entry {
    StaticLifetime lifetime;
    // The static's own address: the key for removal and the argument its reset function casts
    // back.
    void* holder;
    ScopedStatics::ResetFunction reset;
};
struct Registry {
    std::mutex mutex;
    std::vector<Entry> entries;
};
// Built by the first static that registers, so it outlives every one of them.
Registry& Entries()
{
    static Registry registry;
    return registry;
}
} // namespace

void ScopedStatics::Add(StaticLifetime lifetime, void* holder, ResetFunction reset)
{
    Registry& registry = Entries();
    std::lock_guard lock(registry.mutex);
    registry.entries.push_back({lifetime, holder, reset});
}

void ScopedStatics::Remove(void* holder)
{
    Registry& registry = Entries();
    std::lock_guard lock(registry.mutex);
    std::erase_if(registry.entries, [holder](const Entry& e) { return e.holder == holder; });
}

size_t ScopedStatics::Count(StaticLifetime lifetime)
{
    Registry& registry = Entries();
    std::lock_guard lock(registry.mutex);
    return static_cast<size_t>(std::count_if(registry.entries.begin(), registry.entries.end(),
                                             [lifetime](const Entry& e) { return e.lifetime == lifetime; }));
}

void ScopedStatics::EndScene()
{
    Reset(true);
}

void ScopedStatics::ResetAll()
{
    Reset(false);
}

void ScopedStatics::Reset(bool scenesOnly)
{
    // The mutex is not recursive, so a reset that registers or removes a static needs it free. A
    // static first registered during the reset is not in this copy and keeps its value.
    std::vector<Entry> snapshot;
    {
        Registry& registry = Entries();
        std::lock_guard lock(registry.mutex);
        snapshot = registry.entries;
    }
    // Without the lock: a value given back may free an object whose destructor reaches another static.
    for (const Entry& e : snapshot)
        if (!scenesOnly || e.lifetime == StaticLifetime::Scene) e.reset(e.holder);
}
