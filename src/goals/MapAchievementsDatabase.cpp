/*
 * Parses achievement JSON into a list of elements and sorts pointers to them by type. FromJsonText
 * first reads and stores the entries, then checks their links against the indexes it collected.
 * The typed lists stay empty until CacheAchievements runs; it must run again after
 * AchievementElements changes, since growing that vector can move the elements they point to.
 */
#include "goals/MapAchievementsDatabase.h"

#include "core/CatalogueReader.h"

#include <set>

// Copies the elements alone: copied pointers would still lead into the other object's vector and
// dangle once that is destroyed.
MapAchievementsDatabase::MapAchievementsDatabase(const MapAchievementsDatabase& other)
    : AchievementElements(other.AchievementElements)
{
}

std::shared_ptr<MapAchievementsDatabase> MapAchievementsDatabase::FromJsonText(const std::string& text,
                                                                               const std::string& source)
{
    CatalogueReader reader(source);
    const auto root = reader.Parse(text);
    const auto& list = reader.Array(root, "AchivementElements", "top level");
    auto database = std::make_shared<MapAchievementsDatabase>();
    std::set<int> indexes;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string entry = "AchivementElements[" + std::to_string(i) + "]";
        AchievementElement element;
        element.AchievementType = reader.Enum<AchievementType>(list[i], "AchivementType", entry);
        element.achievementRequirement = reader.Text(list[i], "achivementRequierement", entry);
        element.index = reader.Int(list[i], "index", entry);
        const auto& item = list[i];
        // The three optional texts keep the element's own defaults when their key is absent.
        if (item.contains("sprite")) element.sprite = reader.Text(item, "sprite", entry);
        if (item.contains("description")) element.description = reader.Text(item, "description", entry);
        if (item.contains("translationKey")) element.translationKey = reader.Text(item, "translationKey", entry);
        for (const char* key : {"unlocksAccessTo", "cannotUnlockWithout"}) {
            if (!item.contains(key)) continue;
            // The first letter is enough to tell the two keys apart; a further key starting with
            // 'u' would land in unlocksAccessTo.
            auto& links = key[0] == 'u' ? element.unlocksAccessTo : element.cannotUnlockWithout;
            const auto& array = reader.Array(item, key, entry);
            for (size_t k = 0; k < array.size(); ++k) {
                // Checked before the conversion, because get<int>() would quietly cut 2.5 to 2.
                if (!array[k].is_number_integer())
                    reader.Fail(entry, std::string("\"") + key + "\" holds something other than an index");
                links.push_back(array[k].get<int>());
            }
        }
        // The index is what the record saves; two elements with one index could not be told apart.
        if (!indexes.insert(element.index).second)
            reader.Fail(entry, "\"index\" " + std::to_string(element.index) + " is used twice");
        database->AchievementElements.push_back(std::move(element));
    }
    // A line or a prerequisite that names no element would be drawn to nowhere.
    for (size_t i = 0; i < database->AchievementElements.size(); ++i) {
        // Needs the complete index set, since an entry may link forward: entry 0 may name index 7
        // although the element with that index comes at entry 3.
        const AchievementElement& element = database->AchievementElements[i];
        for (const auto* links : {&element.unlocksAccessTo, &element.cannotUnlockWithout})
            for (int link : *links)
                if (!indexes.count(link))
                    reader.Fail("AchivementElements[" + std::to_string(i) + "]",
                                "links to the index " + std::to_string(link) + ", which no element has");
    }
    return database;
}

// Searches in catalogue order and returns null when no element matches. The pointer leads into
// AchievementElements, so it lasts only while that vector is unchanged.
const AchievementElement* MapAchievementsDatabase::ElementByIndex(int index) const
{
    for (const AchievementElement& element : AchievementElements)
        if (element.index == index) return &element;
    return nullptr;
}

void MapAchievementsDatabase::CacheAchievements()
{
    // Emptied first, so that a repeated call does not list elements twice.
    MobDefeatedAchievements.clear();
    ChapterAchievements.clear();
    ResourceAchievements.clear();
    PotionAchievements.clear();
    NoneTypeAchievements.clear();
    for (const AchievementElement& element : AchievementElements) {
        switch (element.AchievementType) {
        case AchievementType::MobDefeated: MobDefeatedAchievements.push_back(&element); break;
        case AchievementType::ChapterUnlocked: ChapterAchievements.push_back(&element); break;
        case AchievementType::ResourceUnlocked: ResourceAchievements.push_back(&element); break;
        case AchievementType::PotionUnlocked: PotionAchievements.push_back(&element); break;
        case AchievementType::None: NoneTypeAchievements.push_back(&element); break;
        }
    }
}
