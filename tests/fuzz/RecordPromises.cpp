/*
 * Holds the text of a saved record against the input it came from. CheckRepairedText walks the
 * written JSON and aborts on a number it must not hold, FirstChangedValue compares two texts side
 * by side and leaves the verdict to its caller, and StoredLevel picks one number out of the raw
 * input. Texts are parsed with exceptions off, so broken JSON shows up as a value that is not an
 * object instead of a throw.
 */
#include "RecordPromises.h"

#include "FuzzSupport.h"
#include "platform/JsonValue.h"

#include <algorithm>
#include <cmath>

namespace fuzz {
namespace {

// Goes down to the leaves and builds the path on the way, such as /userProgress/Level/userLevel,
// so a failure says where the number stands. List entries use their index as the key; strings,
// booleans and nulls pass.
void Walk(const JsonValue& value, const std::string& path, std::string_view input)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) Walk(it.value(), path + "/" + it.key(), input);
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) Walk(value[i], path + "/" + std::to_string(i), input);
    } else if (value.is_number()) {
        const double number = value.get<double>();
        Check(std::isfinite(number), "a finite number at " + path, input);
        Check(number >= 0, "no negative number at " + path + " (" + value.dump() + ")", input);
    }
}

bool SameValue(const JsonValue& was, const JsonValue& is)
{
    if (was.is_number() && is.is_number()) {
        // Compared as doubles, so 3 and 3.0 are the same value. The tolerance grows with the
        // larger number: about 0.001 at 1000, but 0.000001 at 1.
        const double a = was.get<double>(), b = is.get<double>();
        // Floats are written with the digits a float keeps.
        return a == b || std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b));
    }
    return was == is;
}

std::string Compare(const JsonValue& was, const JsonValue& is, const std::string& path,
                    const std::vector<std::string>& skipped)
{
    // Tested before going down, so one exact path leaves out its whole subtree.
    if (std::find(skipped.begin(), skipped.end(), path) != skipped.end()) return {};
    if (was.is_object() && is.is_object()) {
        // Only the keys of the input are visited, so a key that the repair added is not a change.
        for (auto it = was.begin(); it != was.end(); ++it) {
            const auto kept = is.find(it.key());
            if (kept == is.end()) continue;
            if (std::string change = Compare(it.value(), *kept, path + "/" + it.key(), skipped); !change.empty())
                return change;
        }
        return {};
    }
    // A list the repair completed (an upgrade entry the record lacks) keeps its first entries.
    if (was.is_array() && is.is_array()) {
        for (size_t i = 0; i < std::min(was.size(), is.size()); ++i)
            if (std::string change = Compare(was[i], is[i], path + "/" + std::to_string(i), skipped); !change.empty())
                return change;
        return {};
    }
    // A null is the game's own "no value", which the repair fills in.
    if (was.is_null() || SameValue(was, is)) return {};
    // Values of different kinds end here too: the string "5" turned into the number 5 is reported.
    return path + ": " + was.dump() + " -> " + is.dump();
}

} // namespace

std::string FirstChangedValue(std::string_view input, const std::string& written,
                              const std::vector<std::string>& skipped)
{
    const JsonValue was = JsonValue::parse(input, nullptr, false);
    if (!was.is_object()) return {};
    return Compare(was, JsonValue::parse(written, nullptr, false), "", skipped);
}

void CheckRepairedText(const std::string& written, std::string_view input)
{
    const JsonValue root = JsonValue::parse(written, nullptr, false);
    Check(root.is_object(), "the game writes its record as a JSON object", input);
    Walk(root, "", input);
}

// Gives -1 when there is no level to compare with: broken JSON, a missing step on the way, a
// fraction or text in its place, or a number outside 0 to 1000000. The range is tested before the
// value is narrowed to int.
int StoredLevel(std::string_view text)
{
    const JsonValue root = JsonValue::parse(text, nullptr, false);
    if (!root.is_object()) return -1;
    const auto progress = root.find("userProgress");
    if (progress == root.end() || !progress->is_object()) return -1;
    const auto level = progress->find("Level");
    if (level == progress->end() || !level->is_object()) return -1;
    const auto value = level->find("userLevel");
    if (value == level->end() || !value->is_number_integer()) return -1;
    const auto stored = value->get<long long>();
    return stored >= 0 && stored <= 1000000 ? static_cast<int>(stored) : -1;
}

} // namespace fuzz
