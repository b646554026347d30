/*
 * Checks how the achievement catalogue is read from JSON and sorted into one list per type. The
 * order is parse, copy, then CacheAchivements, because a copy starts with empty lists and the
 * lists hold pointers into its own elements. Broken catalogues must throw a CatalogueError that
 * names the source and the place.
 */
#include "goals/MapAchivementsDatabase.h"
#include "core/CatalogueError.h"

#include <gtest/gtest.h>

namespace {
// Turns the pointer lists into plain indexes, so that one comparison covers both content and
// order.
std::vector<int> Indexes(const std::vector<const AchivementElement*>& list)
{
    std::vector<int> out;
    for (const auto* element : list) out.push_back(element->index);
    return out;
}
} // namespace

TEST(MapAchivementsDatabase, CachingSortsElementsByTypeInCatalogueOrder)
{
    // The types are mixed: the MobDefeated entries 3 and 4 have a ChapterUnlocked entry between
    // them and must still come out together, in this order.
    const auto asset = MapAchivementsDatabase::FromJsonText(R"({"AchivementElements": [
        {"AchivementType": "None", "achivementRequierement": "", "index": 0},
        {"AchivementType": "MobDefeated", "achivementRequierement": "SlimeFirst", "index": 3},
        {"AchivementType": "ChapterUnlocked", "achivementRequierement": "Zombie", "index": 2},
        {"AchivementType": "MobDefeated", "achivementRequierement": "SlimeSecond", "index": 4},
        {"AchivementType": "PotionUnlocked", "achivementRequierement": "EarningDouble", "index": 7},
        {"AchivementType": "ResourceUnlocked", "achivementRequierement": "Coal", "index": 9}]})",
                                                            "achievements");
    auto copy = asset->Copy();
    EXPECT_TRUE(copy->MobDefeatedAchivements.empty()); // a copy must be cached before use
    copy->CacheAchivements();
    EXPECT_EQ(Indexes(copy->MobDefeatedAchivements), (std::vector<int>{3, 4}));
    EXPECT_EQ(Indexes(copy->ChapterAchivements), (std::vector<int>{2}));
    EXPECT_EQ(Indexes(copy->ResourceAchivements), (std::vector<int>{9}));
    EXPECT_EQ(Indexes(copy->PotionAchivements), (std::vector<int>{7}));
    EXPECT_EQ(Indexes(copy->NoneTypeAchivements), (std::vector<int>{0}));
    EXPECT_EQ(copy->MobDefeatedAchivements[1]->achivementRequierement, "SlimeSecond");
    // Position 1 in the full list is the first MobDefeated entry, as position 0 has the type None.
    EXPECT_EQ(copy->MobDefeatedAchivements[0], &copy->AchivementElements[1]); // points into the copy

    copy->CacheAchivements(); // again: nothing doubles
    EXPECT_EQ(copy->MobDefeatedAchivements.size(), 2u);

    MapAchivementsDatabase empty;
    empty.CacheAchivements();
    EXPECT_TRUE(empty.MobDefeatedAchivements.empty() && empty.NoneTypeAchivements.empty());
}

TEST(MapAchivementsDatabase, BadEntriesAreRefusedWithTheirPlace)
{
    // Each pair holds a text and a part of the message it must cause: an unknown type, an index
    // used twice, an object where the list belongs, and a list as the outermost value.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"AchivementElements": [{"AchivementType": "Flying", "achivementRequierement": "", "index": 1}]})",
         "AchivementElements[0]"},
        {R"({"AchivementElements": [{"AchivementType": "None", "achivementRequierement": "", "index": 1},
                                    {"AchivementType": "None", "achivementRequierement": "", "index": 1}]})",
         "\"index\" 1 is used twice"},
        {R"({"AchivementElements": {}})", "must be a list"},
        {R"([])", "must be a JSON object"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            MapAchivementsDatabase::FromJsonText(text, "achievements.json");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const CatalogueError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("achievements.json"), std::string::npos);
        }
    }
}
