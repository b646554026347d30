#include "RecordPromises.h"

#include "FuzzSupport.h"
#include "platform/JsonValue.h"

#include <cmath>

namespace fuzz {
namespace {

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

} // namespace

void CheckRepairedText(const std::string& written, std::string_view input)
{
    const JsonValue root = JsonValue::parse(written, nullptr, false);
    Check(root.is_object(), "the game writes its record as a JSON object", input);
    Walk(root, "", input);
}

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
