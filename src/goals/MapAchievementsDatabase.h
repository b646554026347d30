#pragma once
#include "core/Catalogue.h"
#include "goals/AchievementElement.h"

#include <memory>
#include <string>
#include <vector>

// The achievement catalogue. The five typed lists are filled from AchievementElements by CacheAchievements,
// which start-up runs on the copy it publishes; they point into AchievementElements, so a copy starts
// with them empty.
class MapAchievementsDatabase : public Catalogue<MapAchievementsDatabase> {
public:
    std::vector<AchievementElement> AchievementElements;
    std::vector<const AchievementElement*> MobDefeatedAchievements;
    std::vector<const AchievementElement*> ChapterAchievements;
    std::vector<const AchievementElement*> ResourceAchievements;
    std::vector<const AchievementElement*> PotionAchievements;
    std::vector<const AchievementElement*> NoneTypeAchievements;

    MapAchievementsDatabase() = default;
    MapAchievementsDatabase(const MapAchievementsDatabase& other);
    MapAchievementsDatabase& operator=(const MapAchievementsDatabase&) = delete;

    // Throws CatalogueError naming the file and the entry.
    static std::shared_ptr<MapAchievementsDatabase> FromJsonText(const std::string& text, const std::string& source);

    const AchievementElement* ElementByIndex(int index) const;

    // Rebuilds the five typed lists, each in catalogue order.
    void CacheAchievements();
};
