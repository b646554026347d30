#pragma once
#include "core/Catalogue.h"
#include "goals/AchivementElement.h"

#include <memory>
#include <string>
#include <vector>

// The achievement catalogue. The five typed lists are filled from AchivementElements by CacheAchivements,
// which start-up runs on the copy it publishes; they point into AchivementElements, so a copy starts
// with them empty.
class MapAchivementsDatabase : public Catalogue<MapAchivementsDatabase> {
public:
    std::vector<AchivementElement> AchivementElements;
    std::vector<const AchivementElement*> MobDefeatedAchivements;
    std::vector<const AchivementElement*> ChapterAchivements;
    std::vector<const AchivementElement*> ResourceAchivements;
    std::vector<const AchivementElement*> PotionAchivements;
    std::vector<const AchivementElement*> NoneTypeAchivements;

    MapAchivementsDatabase() = default;
    MapAchivementsDatabase(const MapAchivementsDatabase& other);
    MapAchivementsDatabase& operator=(const MapAchivementsDatabase&) = delete;

    // Throws CatalogueError naming the file and the entry.
    static std::shared_ptr<MapAchivementsDatabase> FromJsonText(const std::string& text, const std::string& source);

    // Rebuilds the five typed lists, each in catalogue order.
    void CacheAchivements();
};
