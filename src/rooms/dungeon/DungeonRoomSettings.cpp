#include "rooms/dungeon/DungeonRoomSettings.h"

#include "platform/JsonValue.h"

#include <string>

namespace {
class Reader {
public:
    explicit Reader(std::filesystem::path file) : file_(std::move(file)) {}

    const JsonValue& Field(const JsonValue& object, const std::string& key, const std::string& where) const
    {
        if (!object.is_object() || !object.contains(key)) Fail(where + "\"" + key + "\" is missing");
        return object.at(key);
    }
    // A finite number at least `least` (and above it when `strict`).
    float Number(const JsonValue& object, const std::string& key, const std::string& where, double least,
                 bool strict) const
    {
        const JsonValue& value = Field(object, key, where);
        if (!value.is_number()) Fail(where + "\"" + key + "\" must be a number");
        const double number = value.get<double>();
        if (strict ? !(number > least) : !(number >= least))
            Fail(where + "\"" + key + "\" must be " + (strict ? "above " : "at least ") + std::to_string(least));
        return static_cast<float>(number);
    }
    float Coordinate(const JsonValue& object, const std::string& key, const std::string& where) const
    {
        const JsonValue& value = Field(object, key, where);
        if (!value.is_number()) Fail(where + "\"" + key + "\" must be a number");
        return value.get<float>();
    }
    [[noreturn]] void Fail(const std::string& problem) const { throw JsonError(file_.string() + ": " + problem); }

private:
    std::filesystem::path file_;
};
} // namespace

DungeonRoomSettings DungeonRoomSettings::Load(const std::filesystem::path& dataDir)
{
    const std::filesystem::path file = dataDir / kFileName;
    const JsonValue root = Json::ReadFile(file);
    const Reader read(file);
    DungeonRoomSettings settings;
    settings.clickDamageDelay = read.Number(root, "clickDamageDelay", "", 0, false);
    settings.bossScale = read.Number(root, "bossScale", "", 0, true);
    const JsonValue& points = read.Field(root, "fightPositions", "");
    if (!points.is_array() || points.empty()) read.Fail("\"fightPositions\" must be a list of points");
    settings.fightPositions.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        const std::string where = "fightPositions[" + std::to_string(i) + "]: ";
        settings.fightPositions.push_back(
            {read.Coordinate(points[i], "x", where), read.Coordinate(points[i], "y", where)});
    }
    settings.damageLabels = static_cast<int>(read.Number(root, "damageLabels", "", 1, false));
    const JsonValue& label = read.Field(root, "label", "");
    settings.label.length = read.Number(label, "length", "label: ", 0, true);
    settings.label.normalColorAt = read.Number(label, "normalColorAt", "label: ", 0, false);
    if (settings.label.normalColorAt > settings.label.length)
        read.Fail("label: \"normalColorAt\" must not come after \"length\"");
    settings.label.rise = read.Coordinate(label, "rise", "label: ");
    return settings;
}
