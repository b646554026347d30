/*
 * Builds the list of names that a script can press at this moment by putting each candidate
 * through the lookup and aiming of TargetLocator. Buttons and cells are gathered apart, filtered
 * by what lies at the aimed point, sorted with NameLess and then joined. ToJson turns a finished
 * list into text and needs no engine.
 */
#include "app/TargetList.h"

#include "app/TargetLocator.h"
#include "board/RaycastController.h"
#include "platform/Engine.h"
#include "platform/ScriptTargets.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <set>

namespace {
bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Where click would press for this name, if that is this object and the point is on screen.
bool ReachesItself(const Engine& engine, const std::string& name, GameObject& object, Vec2& point)
{
    std::string error;
    // Objects may share a name, and Find settles on one of them; another can't be pressed by that
    // name. The point is set even when it is off screen, so callers use it only after a true
    // result.
    if (TargetLocator::Find(engine, name, error) != &object) return false;
    TargetLocator::Result at = TargetLocator::PointOf(engine, object);
    point = at.point;
    return at.ok();
}

void AddButtons(Engine& engine, std::vector<TargetList::Target>& out)
{
    std::set<std::string> seen;
    for (Button* button : engine.FindObjectsOfType<Button>()) {
        GameObject& object = button->gameObject();
        // The name goes into the set before the other tests, so a name gives one entry at most.
        if (object.name.empty() || !seen.insert(object.name).second) continue;
        Vec2 point;
        if (!button->IsInteractable() || !ReachesItself(engine, object.name, object, point)) continue;
        if (engine.ui().ButtonAt(point) != button) continue; // covered, or another button takes the press
        out.push_back({object.name, "button"});
    }
}

void AddCells(Engine& engine, std::vector<TargetList::Target>& out)
{
    if (!RaycastController::IsRaycastEnabled()) return;
    for (const std::string& name : ScriptTargets::Names()) {
        GameObject* object = ScriptTargets::Resolve(name);
        Vec2 point;
        if (!object || !ReachesItself(engine, name, *object, point)) continue;
        if (engine.ui().Raycast(point)) continue; // the interface would take the press
        out.push_back({name, "cell"});
    }
}
} // namespace

bool TargetList::NameLess(const std::string& a, const std::string& b)
{
    // Both names are walked together, a digit run or a single byte at a time. For "mob:2" and
    // "mob:10" the runs have 1 and 2 digits, so the first is less. Runs are never turned into
    // integers, so a long one can't overflow.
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
            if (endA - startA != endB - startB) return endA - startA < endB - startB;
            // At equal length, text order is number order.
            if (int c = a.compare(startA, endA - startA, b, startB, endB - startB); c != 0) return c < 0;
            if (endA - i != endB - j) return endA - i < endB - j; // "01" after "1"
            i = endA;
            j = endB;
            continue;
        }
        // Unsigned, so bytes above 127 sort after ASCII whatever the sign of char.
        if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    // One name is used up here: the shorter comes first, and equal names give false, as std::sort
    // requires.
    return a.size() - i < b.size() - j;
}

std::vector<TargetList::Target> TargetList::Current(Engine& engine)
{
    std::vector<Target> buttons, cells;
    AddButtons(engine, buttons);
    AddCells(engine, cells);
    auto byName = [](const Target& x, const Target& y) { return NameLess(x.name, y.name); };
    std::sort(buttons.begin(), buttons.end(), byName);
    std::sort(cells.begin(), cells.end(), byName);
    buttons.insert(buttons.end(), cells.begin(), cells.end());
    return buttons;
}

std::string TargetList::ToJson(const std::vector<Target>& targets)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Target& t : targets) list.push_back({{"name", t.name}, {"kind", t.kind}});
    nlohmann::ordered_json document;
    document["targets"] = std::move(list);
    // The replace handler puts a substitute character where a name isn't valid UTF-8; the default
    // handler would throw.
    return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
