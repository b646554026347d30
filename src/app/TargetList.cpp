/*
 * Builds the list of names a script can press at this moment and prints it as JSON. Three
 * collectors gather candidates from buttons, registered script targets and tappable colliders, and
 * each candidate has to pass AddIfReached, which runs the same check as a real press. Current
 * sorts the three groups separately and joins them, and ToJson keeps that order.
 */
#include "app/TargetList.h"

#include "app/TargetLocator.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/ScriptTargets.h"
#include "platform/ui/Button.h"
#include "rooms/crafting/TableTap.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <set>

namespace {
// isdigit is undefined for negative values, which a plain char can hold for bytes above 127, hence
// the cast.
bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Listed when a press for the name would reach this very object now, as click checks it.
void AddIfReached(Engine& engine, const std::string& name, const GameObject& object,
                  std::vector<TargetList::Target>& out)
{
    // Press looks the name up afresh and may settle on another object with the same name, so the
    // result is compared by address.
    const TargetLocator::Reach reach = TargetLocator::Press(engine, name);
    if (reach.ok() && reach.object == &object && !reach.kind.empty()) out.push_back({name, reach.kind});
}

void AddButtons(Engine& engine, std::vector<TargetList::Target>& out)
{
    std::set<std::string> seen;
    for (Button* button : engine.FindObjectsOfType<Button>()) {
        // The insert is the last test, so a hidden button does not use up its name and a shown one
        // further on still gets its turn.
        GameObject& object = button->gameObject();
        // A closed panel's buttons are many and never reached: left out before the name is looked up.
        if (object.name.empty() || !TargetLocator::IsShown(object) || !seen.insert(object.name).second) continue;
        AddIfReached(engine, object.name, object, out);
    }
}

void AddCells(Engine& engine, std::vector<TargetList::Target>& out)
{
    for (const std::string& name : ScriptTargets::Names())
        if (GameObject* object = ScriptTargets::Resolve(name)) AddIfReached(engine, name, *object, out);
}

void AddWorldObjects(Engine& engine, std::vector<TargetList::Target>& out)
{
    // Taps land on hit areas: the colliders' own list is short, a search of every component is not.
    std::set<std::string> seen;
    for (BoxCollider* box : engine.FindObjectsOfType<BoxCollider>()) {
        GameObject& object = box->gameObject();
        if (object.name.empty() || !object.GetComponent<TableTap>() || !seen.insert(object.name).second) continue;
        AddIfReached(engine, object.name, object, out);
    }
}
} // namespace

// Walks both names together, byte by byte, and takes a whole run of digits in one step when both
// have one.
bool TargetList::NameLess(const std::string& a, const std::string& b)
{
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            size_t endA = i, endB = j;
            while (endA < a.size() && IsDigit(a[endA])) ++endA;
            while (endB < b.size() && IsDigit(b[endB])) ++endB;
            // Leading zeros aside, the longer run is the larger number.
            size_t startA = i, startB = j;
            while (startA + 1 < endA && a[startA] == '0') ++startA;
            while (startB + 1 < endB && b[startB] == '0') ++startB;
            // Lengths are compared instead of parsed values, so a run of digits too long for an
            // integer type still sorts: in "mob:2" and "mob:10" the runs have 1 and 2 digits, and
            // "mob:2" comes first.
            if (endA - startA != endB - startB) return endA - startA < endB - startB;
            // With equal lengths, text order is number order.
            if (int c = a.compare(startA, endA - startA, b, startB, endB - startB); c != 0) return c < 0;
            if (endA - i != endB - j) return endA - i < endB - j; // "01" after "1"
            i = endA;
            j = endB;
            continue;
        }
        if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    // One name is used up here and everything before matched, so the shorter goes first. Equal
    // names give false, as std::sort requires.
    return a.size() - i < b.size() - j;
}

std::vector<TargetList::Target> TargetList::Current(Engine& engine)
{
    std::vector<Target> buttons, cells, world;
    AddButtons(engine, buttons);
    AddCells(engine, cells);
    AddWorldObjects(engine, world);
    auto byName = [](const Target& x, const Target& y) { return NameLess(x.name, y.name); };
    for (auto* list : {&buttons, &cells, &world}) std::sort(list->begin(), list->end(), byName);
    buttons.insert(buttons.end(), cells.begin(), cells.end());
    buttons.insert(buttons.end(), world.begin(), world.end());
    return buttons;
}

std::string TargetList::ToJson(const std::vector<Target>& targets)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Target& t : targets) list.push_back({{"name", t.name}, {"kind", t.kind}});
    nlohmann::ordered_json document;
    document["targets"] = std::move(list);
    // Without the replace handler, a name that is not valid UTF-8 would make dump throw; an indent
    // of -1 keeps the output on one line.
    return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
