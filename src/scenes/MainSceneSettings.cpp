/*
 * Turns the scene's JSON settings file into a MainSceneSettings value and looks up single rooms in
 * it. Load reads section by section, and a missing or bad value ends it with an error that names
 * the place, such as "rooms[1]: ". The rooms are checked against the room registry and put in its
 * order, which also decides where each one stands along x. The two lookups work alike on loaded
 * values and on the struct's defaults.
 */
#include "scenes/MainSceneSettings.h"

#include "core/EnumExtensions.h"
#include "core/SettingsReader.h"
#include "core/registry/RoomRegistry.h"
#include "platform/JsonValue.h"

MainSceneSettings MainSceneSettings::Load(const std::filesystem::path& dataDir)
{
    const std::filesystem::path file = dataDir / kFileName;
    const JsonValue root = Json::ReadFile(file);
    const SettingsReader read(file);
    MainSceneSettings settings;
    settings.cellLayerName = read.Text(root, "cellLayerName");
    settings.roomSpacing = static_cast<float>(read.Number(root, "roomSpacing"));
    settings.roomParkingDrop = static_cast<float>(read.Number(root, "roomParkingDrop"));

    const JsonValue& rooms = read.Field(root, "rooms", "");
    if (!rooms.is_array()) read.Fail("\"rooms\" must be a list");
    // The defaults go first, or the file's own entries for those rooms would count as given twice.
    settings.rooms.clear();
    for (size_t i = 0; i < rooms.size(); ++i) {
        const std::string where = "rooms[" + std::to_string(i) + "]: ";
        const std::string name = read.Text(rooms[i], "room", where);
        const auto room = EnumExtensions::Parse<RoomType>(name);
        // A name can parse to an enum value that has no row in the registry, so both are tested.
        // Fail must not return, since room is dereferenced below.
        if (!room || !RoomRegistry::Contains(*room)) read.Fail(where + "no room named \"" + name + "\"");
        for (const Room& earlier : settings.rooms)
            if (earlier.room == *room) read.Fail(where + "\"" + name + "\" is given twice");
        settings.rooms.push_back({*room, static_cast<int>(read.Number(rooms[i], "levelToUnlock", where))});
    }
    // In the registry's order, whatever the file's.
    std::vector<Room> ordered;
    // Unknown and repeated rooms were refused above, so an entry found for each row means exactly
    // one per registry room. The pointer given aims into settings.rooms, which stays unchanged
    // until the move below.
    for (const RoomRow& row : RoomRegistry::Rows()) {
        const Room* given = nullptr;
        for (const Room& room : settings.rooms) given = room.room == row.value ? &room : given;
        if (!given) read.Fail("\"rooms\" lacks \"" + row.name + "\"");
        ordered.push_back(*given);
    }
    settings.rooms = std::move(ordered);

    const JsonValue& camera = read.Field(root, "camera", "");
    settings.camera.height = static_cast<float>(read.Number(camera, "height", "camera: "));
    settings.camera.z = static_cast<float>(read.Number(camera, "z", "camera: "));
    settings.camera.transitionSpeed = static_cast<float>(read.Number(camera, "transitionSpeed", "camera: "));
    if (settings.camera.transitionSpeed <= 0) read.Fail("camera: \"transitionSpeed\" must be above 0");

    const JsonValue& audio = read.Field(root, "audio", "");
    settings.audio.musicMaxVolume = static_cast<float>(read.Number(audio, "musicMaxVolume", "audio: "));
    settings.audio.soundsMaxVolume = static_cast<float>(read.Number(audio, "soundsMaxVolume", "audio: "));
    settings.audio.musicVolumeRaisingSpeed =
        static_cast<float>(read.Number(audio, "musicVolumeRaisingSpeed", "audio: "));
    settings.audio.soundsVolumeRaisingSpeed =
        static_cast<float>(read.Number(audio, "soundsVolumeRaisingSpeed", "audio: "));

    const JsonValue& offline = read.Field(root, "offlineEarnings", "");
    settings.offline.canEarnAfterIdle = read.Seconds(offline, "CanEarnAfterIdle", 0, "offlineEarnings: ");
    // 0 would make the gems NaN, which saves as null and empties the gems on the next load.
    settings.offline.secondsToEarnGem = read.Seconds(offline, "SecondsToEarnGem", 1, "offlineEarnings: ");
    settings.offline.maxOfflineSeconds = read.Seconds(offline, "maxOfflineSeconds", 0, "offlineEarnings: ");
    settings.offline.fullRateSeconds = read.Seconds(offline, "fullRateSeconds", 0, "offlineEarnings: ");
    settings.offline.lateRate = read.Bounded(offline, "lateRate", "offlineEarnings: ", 0, false);
    // Above 1, the time past fullRateSeconds would pay better than the time before it.
    if (settings.offline.lateRate > 1) read.Fail("offlineEarnings: \"lateRate\" must be at most 1");
    settings.offline.dungeonSeconds = read.Seconds(offline, "dungeonSeconds", 0, "offlineEarnings: ");

    const JsonValue& adverts = read.Field(root, "rewardedAdverts", "");
    // The key becomes part of the error prefix, so a bad coin cap is reported under
    // "rewardedAdverts: coins: ".
    const auto rule = [&](const char* key) {
        const std::string where = std::string("rewardedAdverts: ") + key + ": ";
        const JsonValue& offer = read.Field(adverts, key, "rewardedAdverts: ");
        // Four minutes at least: one rewarded advert every few minutes is what players put up with.
        return RewardedAdvertLimit::Rule{read.Seconds(offer, "cooldownSeconds", kLeastAdvertCooldown, where),
                                         read.Seconds(offer, "dailyCap", 1, where)};
    };
    settings.adverts.boss = rule("bossDamage");
    // The payout length lies in the same object as the limits, so bossDamage is looked up again.
    settings.adverts.bossTeamDamageSeconds =
        read.Bounded(read.Field(adverts, "bossDamage", "rewardedAdverts: "), "teamDamageSeconds",
                     "rewardedAdverts: bossDamage: ", 0, true);
    settings.adverts.coins = rule("coins");
    settings.adverts.coinsIncomeSeconds = read.Bounded(read.Field(adverts, "coins", "rewardedAdverts: "),
                                                       "incomeSeconds", "rewardedAdverts: coins: ", 0, true);
    settings.adverts.gems = rule("gems");
    return settings;
}

// A room without an entry gets a shared default with level 0, whose room field says Main whatever
// was asked for. Being static, that default outlives the call; a reference to a found entry holds
// only while rooms is left unchanged.
const MainSceneSettings::Room& MainSceneSettings::RoomSettings(RoomType room) const
{
    for (const Room& entry : rooms)
        if (entry.room == room) return entry;
    static const Room kOpen{};
    return kOpen;
}

// With the default spacing of 12, the registry's third room stands at 2 * 12 = 24. A room the
// registry lacks falls back to index 0, the first room's place.
float MainSceneSettings::RoomX(RoomType room) const
{
    return static_cast<float>(RoomRegistry::IndexOf(room).value_or(0)) * roomSpacing;
}
