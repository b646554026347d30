/*
 * Fills a DungeonRoomSettings from dungeon.json, one key at a time, through a single
 * SettingsReader. Nested values are read with a prefix such as "endless: " so that an error can
 * say where the key sits. The settings are returned only after the last key has been read, so a
 * failure on the way leaves the caller with an exception and not with a half-filled object.
 */
#include "rooms/dungeon/DungeonRoomSettings.h"

#include "core/SettingsReader.h"
#include "platform/JsonValue.h"

#include <string>

namespace {
// Takes no bound, because points left of the boss or below its feet are negative, as in {-0.7,
// -0.1}.
float Coordinate(const SettingsReader& read, const JsonValue& object, const std::string& key, const std::string& where)
{
    return static_cast<float>(read.Number(object, key, where));
}
} // namespace

DungeonRoomSettings DungeonRoomSettings::Load(const std::filesystem::path& dataDir)
{
    const std::filesystem::path file = dataDir / kFileName;
    const JsonValue root = Json::ReadFile(file);
    const SettingsReader read(file);
    DungeonRoomSettings settings;
    settings.clickDamageDelay = static_cast<float>(read.Bounded(root, "clickDamageDelay", "", 0, false));
    settings.tapDamageSeconds = read.Bounded(root, "tapDamageSeconds", "", 0, true);
    settings.tutorialTapShare = read.Bounded(root, "tutorialTapShare", "", 0, false);
    const JsonValue& endless = read.Field(root, "endless", "");
    settings.endlessHealthGrowth = read.Bounded(endless, "healthGrowth", "endless: ", 1, true);
    settings.endlessGemsPerWin = read.Bounded(endless, "gemsPerWin", "endless: ", 0, false);
    settings.bossScale = static_cast<float>(read.Bounded(root, "bossScale", "", 0, true));
    const JsonValue& points = read.Field(root, "fightPositions", "");
    if (!points.is_array() || points.empty()) read.Fail("\"fightPositions\" must be a list of points");
    // The struct starts with four default points; without this the file's points would be appended
    // after them.
    settings.fightPositions.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        const std::string where = "fightPositions[" + std::to_string(i) + "]: ";
        settings.fightPositions.push_back(
            {Coordinate(read, points[i], "x", where), Coordinate(read, points[i], "y", where)});
    }
    settings.damageLabels = static_cast<int>(read.Bounded(root, "damageLabels", "", 1, false));
    const JsonValue& label = read.Field(root, "label", "");
    settings.label.length = static_cast<float>(read.Bounded(label, "length", "label: ", 0, true));
    settings.label.normalColorAt = static_cast<float>(read.Bounded(label, "normalColorAt", "label: ", 0, false));
    // Equal values pass. With a length of 0.9, 0.12 is accepted and 1.0 is refused.
    if (settings.label.normalColorAt > settings.label.length)
        read.Fail("label: \"normalColorAt\" must not come after \"length\"");
    settings.label.rise = Coordinate(read, label, "rise", "label: ");
    return settings;
}
