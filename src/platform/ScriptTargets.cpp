/*
 * Maps text names to scene objects through callbacks held in one run-scoped list. Registering
 * replaces an entry of the same key and kind, and returns a handle that removes the new entry by
 * id. Resolve tries exact names, then "prefix:N", and turns to a search by contents only when the
 * text after the last colon is no valid index. Names builds candidates from the list and keeps
 * those that Resolve answers.
 */
#include "platform/ScriptTargets.h"

#include "platform/ScopedStatic.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

namespace {
// Register fills `exact`; RegisterIndexed fills the other three callbacks, so which one is set
// tells the two kinds apart.
struct Entry {
    uint64_t id;
    std::string key; // exact name, or the prefix of an indexed entry
    ScriptTargets::Lookup exact;
    ScriptTargets::IndexedLookup indexed;
    ScriptTargets::IndexList indices;
    ScriptTargets::IndexContents contents;
};

std::vector<Entry>& Entries()
{
    static RunScoped<std::vector<Entry>> entries;
    return entries;
}

// Ids start at 1 because a handle treats 0 as nothing to release. Clear leaves the count alone, so
// an old handle cannot remove a newer entry.
uint64_t g_nextId = 0;

// The kinds are kept apart: an exact "mob" and a prefix "mob" can stand side by side.
void RemoveKey(const std::string& key, bool indexed)
{
    std::erase_if(Entries(), [&](const Entry& e) { return e.key == key && static_cast<bool>(e.indexed) == indexed; });
}

// "mob:12" -> ("mob", 12); false for anything else.
bool SplitIndexed(const std::string& name, std::string& prefix, int& index)
{
    // The last colon splits, so "a:b:3" gives "a:b" and 3.
    auto colon = name.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == name.size()) return false;
    const char* begin = name.data() + colon + 1;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(begin, end, index);
    // The whole tail must be a number that fits an int: "mob:12x" and "mob:-1" fail here and are
    // then looked up by contents.
    if (ec != std::errc() || ptr != end || index < 0) return false;
    prefix = name.substr(0, colon);
    return true;
}
// "mob:SlimeFirst": the lowest listed index of "mob" whose contents are "SlimeFirst".
GameObject* ResolveByContents(const std::string& name)
{
    const auto colon = name.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == name.size()) return nullptr;
    const std::string prefix = name.substr(0, colon);
    const std::string wanted = name.substr(colon + 1);
    for (const Entry& e : Entries()) {
        if (!e.indexed || !e.contents || !e.indices || e.key != prefix) continue;
        // Copies: a lookup may register or release names.
        const ScriptTargets::IndexedLookup lookup = e.indexed;
        const ScriptTargets::IndexContents contents = e.contents;
        std::vector<int> indices = e.indices();
        // The list may come in any order: if 5 and 2 both hold the wanted text, 2 answers, even
        // when its lookup gives null.
        std::sort(indices.begin(), indices.end());
        for (int index : indices)
            if (index >= 0 && contents(index) == wanted) return lookup(index);
        // Registration keeps at most one indexed entry per prefix, so no later entry could match.
        return nullptr;
    }
    return nullptr;
}
} // namespace

namespace {
void Forget(uint64_t id)
{
    std::erase_if(Entries(), [id](const Entry& e) { return e.id == id; });
}
} // namespace

ScriptTargets::Registration ScriptTargets::Register(std::string name, Lookup lookup)
{
    RemoveKey(name, false);
    uint64_t id = ++g_nextId;
    Entries().push_back({id, std::move(name), std::move(lookup), nullptr, nullptr, nullptr});
    return Registration(id, &Forget);
}

ScriptTargets::Registration ScriptTargets::RegisterIndexed(std::string prefix, IndexedLookup lookup, IndexList indices,
                                                           IndexContents contents)
{
    RemoveKey(prefix, true);
    uint64_t id = ++g_nextId;
    Entries().push_back({id, std::move(prefix), nullptr, std::move(lookup), std::move(indices), std::move(contents)});
    return Registration(id, &Forget);
}

GameObject* ScriptTargets::Resolve(const std::string& name)
{
    // A matching exact name settles the result: if its lookup gives null, no prefix is tried.
    for (const Entry& e : Entries())
        if (e.exact && e.key == name) {
            Lookup lookup = e.exact; // a lookup may register or release names
            return lookup();
        }
    std::string prefix;
    int index = 0;
    if (!SplitIndexed(name, prefix, index)) return ResolveByContents(name);
    for (const Entry& e : Entries())
        if (e.indexed && e.key == prefix) {
            IndexedLookup lookup = e.indexed;
            // The index is not compared with the listed indices; the lookup alone decides whether
            // it means anything.
            return lookup(index);
        }
    return nullptr;
}

std::vector<std::string> ScriptTargets::Names()
{
    // Collected in full before any is resolved, since a lookup may change the list being walked.
    std::vector<std::string> candidates;
    for (const Entry& e : Entries())
        if (e.exact) candidates.push_back(e.key);
    for (const Entry& e : Entries())
        if (e.indexed && e.indices)
            for (int index : e.indices())
                if (index >= 0) candidates.push_back(e.key + ":" + std::to_string(index));
    std::vector<std::string> names;
    for (std::string& name : candidates)
        // Resolving again keeps the rules in one place: an exact name hides an indexed one of the same spelling.
        if (std::find(names.begin(), names.end(), name) == names.end() && Resolve(name))
            names.push_back(std::move(name));
    return names;
}

void ScriptTargets::Clear()
{
    Entries().clear();
}
