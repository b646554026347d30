// One catalogue of data/ (chosen at build time by BLOCKMERGE_CATALOGUE): a damaged file is refused with a
// message that names it, never a crash and never a library's own exception.
#include "FuzzSupport.h"
#include "board/MobsDatabase.h"
#include "board/UserProgressDatabase.h"
#include "core/CatalogueError.h"
#include "economy/OfflineEarningDatabase.h"
#include "economy/UpgradesDatabase.h"
#include "goals/DailyTaskDB.h"
#include "goals/MapAchievementsDatabase.h"
#include "platform/Json.h"
#include "rooms/crafting/PotionsDatabase.h"
#include "rooms/crafting/RecipeDatabase.h"
#include "rooms/dungeon/DungeonRoomSettings.h"
#include "rooms/mining/ResourcesDB.h"
#include "scenes/MainSceneSettings.h"
#include "ui/LocalizationTableReader.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// The settings files are read from a data folder; each input is written into one of the process's own.
template <class Settings> void LoadFromFolder(std::string_view text)
{
    // Runs once, at the first input. The process id in the name keeps fuzz processes that run side
    // by side from overwriting each other's file.
    static const std::filesystem::path folder = [] {
        auto dir = std::filesystem::temp_directory_path() / ("blockmerge-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before Load opens the file. Truncating drops what a longer earlier input left behind;
    // binary mode keeps the bytes as they are.
    std::ofstream(folder / Settings::kFileName, std::ios::binary | std::ios::trunc) << text;
    (void)Settings::Load(folder);
}

// Results are dropped, since only returning or throwing matters. The name is fixed at build time,
// so one build always takes the same branch, and a name without a reader fails at the first input
// instead of testing nothing. The two settings readers get a folder and not `source`, so the file
// name in their messages has to come from Load itself.
void Read(std::string_view text, const std::string& source)
{
    const std::string s(text);
    const std::string which = BLOCKMERGE_CATALOGUE;
    if (which == "mobs")
        (void)MobsDatabase::FromJsonText(s, source);
    else if (which == "upgrades")
        (void)UpgradesDatabase::FromJsonText(s, source);
    else if (which == "user_progress")
        (void)UserProgressDatabase::FromJsonText(s, source);
    else if (which == "offline_earning")
        (void)OfflineEarningDatabase::FromJsonText(s, source);
    else if (which == "resources")
        (void)ResourcesDB::FromJsonText(s, source);
    else if (which == "recipes")
        (void)RecipeDatabase::FromJsonText(s, source);
    else if (which == "potions")
        (void)PotionsDatabase::FromJsonText(s, source);
    else if (which == "map_achivements")
        (void)MapAchievementsDatabase::FromJsonText(s, source);
    else if (which == "daily_tasks")
        (void)DailyTaskDB::FromJsonText(s, source);
    else if (which == "localization")
        (void)LocalizationTableReader::Parse(text, source);
    else if (which == "scene_settings")
        LoadFromFolder<MainSceneSettings>(text);
    else if (which == "dungeon")
        LoadFromFolder<DungeonRoomSettings>(text);
    else
        fuzz::Fail("no reader for " + which, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A static initializer runs once per process, so the log is silenced at the first input only.
    static const bool quiet = (fuzz::QuietLog(), true);
    (void)quiet;
    const std::string_view text = fuzz::Text(data, size);
    // For the catalogue "mobs" a refusal must contain "mobs.json"; the folder in front of it is
    // not checked.
    const std::string file = std::string(BLOCKMERGE_CATALOGUE) + ".json";
    try {
        Read(text, "data/" + file);
    } catch (const CatalogueError& e) {
        fuzz::Check(std::string(e.what()).find(file) != std::string::npos, "the message names the file", text);
    } catch (const JsonError& e) {
        fuzz::Check(std::string(e.what()).find(file) != std::string::npos, "the message names the file", text);
    } catch (const std::exception& e) {
        // Handlers are tried in order, so this general one has to stay last: it receives only what
        // the two above did not match.
        fuzz::Fail(std::string("a reader let another exception out: ") + e.what(), text);
    }
    return 0;
}
