#pragma once
#include "platform/RegistrationHandle.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class GameObject;

// Names that runner scripts and tests can aim at besides object names: the board registers its cells
// ("mob:0", "spawner:1", "sell", "transition:2", "mining:0", "fighting:0"). A lookup returns the object
// to press on, or null when the name means nothing at the moment (a cell not bought yet). A cell can
// also be named by what it holds: "mob:SlimeFirst" is the lowest-numbered board cell with a SlimeFirst,
// so a script need not know which free cell a spawn landed in.
//
// A registration lasts as long as the handle it returns, so a scene object that registers in Awake and
// keeps the handle as a member unregisters itself when it is destroyed.
class ScriptTargets {
public:
    using Lookup = std::function<GameObject*()>;
    using IndexedLookup = std::function<GameObject*(int index)>;
    // The indices an indexed registration may answer now, so that the names can be listed.
    using IndexList = std::function<std::vector<int>()>;
    // What stands at an index now (a mob kind's id), for names by contents; empty for nothing.
    using IndexContents = std::function<std::string(int index)>;

    using Registration = RegistrationHandle;

    // An exact name, e.g. "sell". A later registration of the same name takes its place.
    [[nodiscard]] static Registration Register(std::string name, Lookup lookup);
    // Every "prefix:N" with N a whole number >= 0, e.g. prefix "mob" answers "mob:0", "mob:1", ...
    // With `contents`, "prefix:TEXT" (TEXT not a number) answers the lowest listed index holding TEXT.
    [[nodiscard]] static Registration RegisterIndexed(std::string prefix, IndexedLookup lookup, IndexList indices,
                                                      IndexContents contents = {});

    // The object a registered name stands for now; null when no registration knows the name or its
    // lookup answers null. Exact names are tried before prefixes.
    static GameObject* Resolve(const std::string& name);
    // Every name that resolves to an object now, each once: exact names, then "prefix:N" for the
    // indices an indexed registration lists; in registration order. Names by contents are not listed.
    static std::vector<std::string> Names();
    static void Clear();
};
