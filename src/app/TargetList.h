#pragma once
#include <string>
#include <vector>

class Engine;

// What the runner's "targets" command prints: every name that a script can click or drag right now
// and that would reach its object, by the rule click itself checks (TargetLocator::Press). A button is
// listed when it is shown, on screen, interactable and the topmost button under its centre; a cell (a
// registered target) when it is shown, on screen, board input is on and no interface object covers it;
// a world object that takes taps (the crafting table's blocks, slots and end spot) when, besides, it is
// the nearest hit under its centre. A name that click would resolve to another object is left out.
//
// Order: buttons, then cells, then world objects; within each, by name, with the whole numbers in a
// name compared as numbers ("mob:2" before "mob:10").
class TargetList {
public:
    struct Target {
        std::string name;
        std::string kind; // "button", "cell" or "world"
        bool operator==(const Target&) const = default;
    };

    static std::vector<Target> Current(Engine& engine);
    // {"targets":[{"name":"SpawnButton","kind":"button"},...]} on one line.
    static std::string ToJson(const std::vector<Target>& targets);
    // Byte order, except that runs of digits compare by their value.
    static bool NameLess(const std::string& a, const std::string& b);
};
