/*
 * Keeps a mutex-guarded list of settle functions, which SettleAll runs in registration order.
 * Register gives each a fresh id, and its handle uses Forget to remove that entry.
 */
#include "platform/AwaitedWork.h"

#include <mutex>
#include <utility>
#include <vector>

namespace {
struct Entry {
    uint64_t id;
    AwaitedWork::Settle settle;
};

// Recursive: a settle function may register or release an owner while the others wait their turn.
std::recursive_mutex g_mutex;
std::vector<Entry> g_entries;
uint64_t g_nextId = 0;
} // namespace

namespace {
void Forget(uint64_t id)
{
    std::lock_guard lock(g_mutex);
    std::erase_if(g_entries, [id](const Entry& e) { return e.id == id; });
}
} // namespace

AwaitedWork::Registration AwaitedWork::Register(Settle settle)
{
    std::lock_guard lock(g_mutex);
    const uint64_t id = ++g_nextId;
    g_entries.push_back({id, std::move(settle)});
    return Registration(id, &Forget);
}

void AwaitedWork::SettleAll()
{
    std::lock_guard lock(g_mutex);
    for (size_t i = 0; i < g_entries.size(); ++i) {
        // Copied out because the function may register or release owners, which can move or erase
        // the entry while it is still running.
        const Settle settle = g_entries[i].settle;
        if (settle) settle();
    }
}

int AwaitedWork::Count()
{
    std::lock_guard lock(g_mutex);
    return static_cast<int>(g_entries.size());
}
