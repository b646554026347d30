#include "scenes/MainSceneSettings.h"

#include "core/EnumExtensions.h"
#include "core/SettingsReader.h"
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
    std::array<bool, 4> seen{};
    for (size_t i = 0; i < rooms.size(); ++i) {
        const std::string where = "rooms[" + std::to_string(i) + "]: ";
        const std::string name = read.Text(rooms[i], "room", where);
        const auto room = EnumExtensions::Parse<RoomType>(name);
        if (!room || *room == RoomType::Loading) read.Fail(where + "no room named \"" + name + "\"");
        const auto slot = static_cast<size_t>(*room);
        if (seen[slot]) read.Fail(where + "\"" + name + "\" is given twice");
        seen[slot] = true;
        settings.rooms[slot] = {*room, static_cast<int>(read.Number(rooms[i], "levelToUnlock", where))};
    }
    for (size_t slot = 0; slot < seen.size(); ++slot)
        if (!seen[slot])
            read.Fail("\"rooms\" lacks \"" + std::string(EnumExtensions::GetName(static_cast<RoomType>(slot))) + "\"");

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
    if (settings.offline.lateRate > 1) read.Fail("offlineEarnings: \"lateRate\" must be at most 1");
    settings.offline.dungeonSeconds = read.Seconds(offline, "dungeonSeconds", 0, "offlineEarnings: ");

    const JsonValue& adverts = read.Field(root, "rewardedAdverts", "");
    const auto rule = [&](const char* key) {
        const std::string where = std::string("rewardedAdverts: ") + key + ": ";
        const JsonValue& offer = read.Field(adverts, key, "rewardedAdverts: ");
        // Four minutes at least: one rewarded advert every few minutes is what players put up with.
        return RewardedAdvertLimit::Rule{read.Seconds(offer, "cooldownSeconds", kLeastAdvertCooldown, where),
                                         read.Seconds(offer, "dailyCap", 1, where)};
    };
    settings.adverts.boss = rule("bossDamage");
    settings.adverts.bossTeamDamageSeconds =
        read.Bounded(read.Field(adverts, "bossDamage", "rewardedAdverts: "), "teamDamageSeconds",
                     "rewardedAdverts: bossDamage: ", 0, true);
    settings.adverts.coins = rule("coins");
    settings.adverts.coinsIncomeSeconds = read.Bounded(read.Field(adverts, "coins", "rewardedAdverts: "),
                                                       "incomeSeconds", "rewardedAdverts: coins: ", 0, true);
    settings.adverts.gems = rule("gems");
    return settings;
}

const MainSceneSettings::Room& MainSceneSettings::RoomSettings(RoomType room) const
{
    return rooms[static_cast<size_t>(room) < rooms.size() ? static_cast<size_t>(room) : 0];
}
