/*
 * Reads the achievement catalogue from JSON and sorts its elements by type into lists of pointers.
 * FromJsonText fills AchivementElements alone, so the typed lists stay empty until
 * CacheAchivements has run. It must run again after that vector changes, since growth can move the
 * elements and leave the pointers dangling.
 */
#include "goals/MapAchivementsDatabase.h"

#include "core/CatalogueReader.h"

#include <set>

// Copies the elements alone, because copied pointers would still aim into the other object's
// vector.
MapAchivementsDatabase::MapAchivementsDatabase(const MapAchivementsDatabase& other)
    : AchivementElements(other.AchivementElements)
{
}

std::shared_ptr<MapAchivementsDatabase> MapAchivementsDatabase::FromJsonText(const std::string& text,
                                                                             const std::string& source)
{
    CatalogueReader reader(source);
    const auto root = reader.Parse(text);
    const auto& list = reader.Array(root, "AchivementElements", "top level");
    auto database = std::make_shared<MapAchivementsDatabase>();
    std::set<int> indexes;
    for (size_t i = 0; i < list.size(); ++i) {
        // Carries the zero-based position into error messages: the fourth element is reported as
        // AchivementElements[3].
        const std::string entry = "AchivementElements[" + std::to_string(i) + "]";
        AchivementElement element;
        element.AchivementType = reader.Enum<AchivementType>(list[i], "AchivementType", entry);
        element.achivementRequierement = reader.Text(list[i], "achivementRequierement", entry);
        element.index = reader.Int(list[i], "index", entry);
        // The index is what the record saves; two elements with one index could not be told apart.
        if (!indexes.insert(element.index).second)
            reader.Fail(entry, "\"index\" " + std::to_string(element.index) + " is used twice");
        database->AchivementElements.push_back(std::move(element));
    }
    return database;
}

void MapAchivementsDatabase::CacheAchivements()
{
    // Clearing first lets this run repeatedly without listing an element twice.
    MobDefeatedAchivements.clear();
    ChapterAchivements.clear();
    ResourceAchivements.clear();
    PotionAchivements.clear();
    NoneTypeAchivements.clear();
    // Must stay a reference: the address of a per-pass copy would be invalid once the pass ends.
    for (const AchivementElement& element : AchivementElements) {
        switch (element.AchivementType) {
        case AchivementType::MobDefeated: MobDefeatedAchivements.push_back(&element); break;
        case AchivementType::ChapterUnlocked: ChapterAchivements.push_back(&element); break;
        case AchivementType::ResourceUnlocked: ResourceAchivements.push_back(&element); break;
        case AchivementType::PotionUnlocked: PotionAchivements.push_back(&element); break;
        case AchivementType::None: NoneTypeAchivements.push_back(&element); break;
        }
    }
}
