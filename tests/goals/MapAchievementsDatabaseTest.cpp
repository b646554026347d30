/*
 * Checks the achievement catalogue from its JSON text to the words a player reads: sorting into
 * lists by type, refusing bad entries with a helpful message, the fixed indexes in the asset file,
 * and the description of a single element. Loading gives an asset, Copy makes a working copy, and
 * CacheAchievements must run on that copy before its lists by type hold anything. Small inline
 * catalogues serve the rule tests; the asset file is loaded where its own content is being
 * checked.
 */
#include "goals/MapAchievementsDatabase.h"
#include "core/CatalogueError.h"

#include <gtest/gtest.h>

namespace {
// Keeps the order of the list, so comparing the result checks the order of the elements as well.
std::vector<int> Indexes(const std::vector<const AchievementElement*>& list)
{
    std::vector<int> out;
    for (const auto* element : list) out.push_back(element->index);
    return out;
}
} // namespace

TEST(MapAchievementsDatabase, CachingSortsElementsByTypeInCatalogueOrder)
{
    // The keys must be spelled as they are here, because the parser looks for AchivementType and
    // achivementRequierement although the C++ field is achievementRequirement.
    const auto asset = MapAchievementsDatabase::FromJsonText(R"({"AchivementElements": [
        {"AchivementType": "None", "achivementRequierement": "", "index": 0},
        {"AchivementType": "MobDefeated", "achivementRequierement": "SlimeFirst", "index": 3},
        {"AchivementType": "ChapterUnlocked", "achivementRequierement": "Zombie", "index": 2},
        {"AchivementType": "MobDefeated", "achivementRequierement": "SlimeSecond", "index": 4},
        {"AchivementType": "PotionUnlocked", "achivementRequierement": "EarningDouble", "index": 7},
        {"AchivementType": "ResourceUnlocked", "achivementRequierement": "Coal", "index": 9}]})",
                                                             "achievements");
    auto copy = asset->Copy();
    EXPECT_TRUE(copy->MobDefeatedAchievements.empty()); // a copy must be cached before use
    copy->CacheAchievements();
    EXPECT_EQ(Indexes(copy->MobDefeatedAchievements), (std::vector<int>{3, 4}));
    EXPECT_EQ(Indexes(copy->ChapterAchievements), (std::vector<int>{2}));
    EXPECT_EQ(Indexes(copy->ResourceAchievements), (std::vector<int>{9}));
    EXPECT_EQ(Indexes(copy->PotionAchievements), (std::vector<int>{7}));
    EXPECT_EQ(Indexes(copy->NoneTypeAchievements), (std::vector<int>{0}));
    EXPECT_EQ(copy->MobDefeatedAchievements[1]->achievementRequirement, "SlimeSecond");
    // The lists hold addresses of items in AchievementElements, so after a change that moves or
    // replaces those items the lists must be cached again.
    EXPECT_EQ(copy->MobDefeatedAchievements[0], &copy->AchievementElements[1]); // points into the copy

    copy->CacheAchievements(); // again: nothing doubles
    EXPECT_EQ(copy->MobDefeatedAchievements.size(), 2u);

    // Caching a catalogue without elements must work too and leave the lists empty.
    MapAchievementsDatabase empty;
    empty.CacheAchievements();
    EXPECT_TRUE(empty.MobDefeatedAchievements.empty() && empty.NoneTypeAchievements.empty());
}

TEST(MapAchievementsDatabase, BadEntriesAreRefusedWithTheirPlace)
{
    // Bad texts, each with the part of the message it must produce: an unknown type is reported by
    // its position, a repeated index by its value, and a wrong JSON shape by what was expected
    // instead.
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
        // Only CatalogueError is caught here; an exception of an unrelated type would escape and
        // fail the test as well.
        try {
            MapAchievementsDatabase::FromJsonText(text, "achievements.json");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const CatalogueError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
            // The name given to FromJsonText must come back in the message, so that a reader knows
            // which catalogue to correct.
            EXPECT_NE(std::string(error.what()).find("achievements.json"), std::string::npos);
        }
    }
}

#include "core/EnumExtensions.h"
#include "scenes/art/SpriteIds.h"
#include "support/TestAssets.h"
#include "ui/LocalizationTableReader.h"

#include <algorithm>
#include <set>

namespace {
// Matches the whole requirement and gives null when there is none, which also lets a test prove
// that an element is absent.
const AchievementElement* Find(const std::vector<const AchievementElement*>& list, const std::string& requirement)
{
    for (const auto* element : list)
        if (element->achievementRequirement == requirement) return element;
    return nullptr;
}
} // namespace

// Indexes are saved in records: the catalogue's must never move.
TEST(MapAchievementsDatabase, TheCatalogueHoldsEveryMilestoneAtItsFixedIndex)
{
    auto map = MapAchievementsDatabase::LoadFromFile((TestAssets() / "map_achivements.json").string())->Copy();
    map->CacheAchievements();
    // The sizes fit together: 3 elements without a type, 54 for mobs and 8 for chapters leave 16
    // of the 81 for resources and potions.
    ASSERT_EQ(map->AchievementElements.size(), 81u);
    EXPECT_EQ(Indexes(map->NoneTypeAchievements), (std::vector<int>{0, 1, 2}));
    // Samples from the start to the far end of the mob elements. If one were slipped in between
    // and the rest renumbered, StrayLast would leave 64, and records saved earlier would then
    // point at other achievements.
    const std::pair<const char*, int> fixed[] = {
        {"SlimeFirst", 3}, {"SlimeLast", 8}, {"ZombieFirst", 10}, {"StrayLast", 64}};
    for (const auto& [requirement, index] : fixed) {
        const AchievementElement* element = Find(map->MobDefeatedAchievements, requirement);
        ASSERT_TRUE(element) << requirement;
        EXPECT_EQ(element->index, index) << requirement;
    }
    EXPECT_EQ(Find(map->ChapterAchievements, "Zombie")->index, 9);
    EXPECT_EQ(Find(map->ResourceAchievements, "Coal")->index, 67);
    EXPECT_EQ(Find(map->PotionAchievements, "EarningDouble")->index, 73);
    EXPECT_EQ(map->MobDefeatedAchievements.size(), 54u);
    EXPECT_FALSE(Find(map->ChapterAchievements, "Slime")) << "the first chapter is open from the start";
    EXPECT_EQ(map->ChapterAchievements.size(), 8u);
    // Goes through the registries and not a fixed list, so a resource or potion added without its
    // achievement fails here.
    for (const ResourceRow& row : ResourceRegistry::Rows())
        EXPECT_TRUE(Find(map->ResourceAchievements, row.name)) << row.name;
    for (const PotionRow& row : PotionRegistry::Rows())
        EXPECT_TRUE(Find(map->PotionAchievements, row.name)) << row.name;

    // Every picture is drawn, and every text key is in both tables.
    const auto sprites = SpriteIds::Required();
    const std::set<std::string> drawn(sprites.begin(), sprites.end());
    for (const char* table : {"en.json", "ru.json"}) {
        // A new set for each table, so a key found in one language cannot hide its absence in the
        // other.
        std::set<std::string> keys;
        for (const auto& pair : LocalizationTableReader::ReadFile(TestAssets() / "localization" / table).dictionary)
            keys.insert(pair.key);
        for (const AchievementElement& element : map->AchievementElements) {
            // Sprites under mob/ pass by their prefix, without having to be among the required
            // ids.
            EXPECT_TRUE(drawn.count(element.sprite) || element.sprite.starts_with("mob/")) << element.sprite;
            EXPECT_TRUE(element.translationKey.empty() || keys.count(element.translationKey)) << table;
        }
        // These two keys are constants in the code, so checking the elements' own keys does not
        // cover them.
        for (const char* key : {AchievementElement::kMobDefeatedKey, AchievementElement::kChapterUnlockedKey})
            EXPECT_TRUE(keys.count(key)) << key;
    }
}

TEST(MapAchievementsDatabase, ALineToAnIndexNoElementHasIsRefused)
{
    // Element 0 leads to index 4, while 0 is the one index this catalogue has.
    EXPECT_THROW(MapAchievementsDatabase::FromJsonText(R"({"AchivementElements": [
        {"AchivementType": "None", "achivementRequierement": "", "index": 0, "unlocksAccessTo": [4]}]})",
                                                       "achievements"),
                 CatalogueError);
}

// SlimeFirst loses its tier word and reads Slime, and ZombieFifth reads Zombie, but StrayLast
// keeps its full name. A chapter's family gets an s, so Spider becomes Spiders. Where the element
// has a key of its own, as for Coal, that key gives the whole text.
TEST(AchievementElement, TextsDropTheTierWordAndPluraliseTheChapter)
{
    struct Case {
        AchievementType type;
        const char* requirement;
        const char* key;
        // The expected result of GetDescription; when it is false, ShownDescription gives the
        // element's description field instead, here "fallback".
        bool hasText;
        const char* text;
    };
    // No table is loaded here: a key reads as itself.
    const Case cases[] = {
        {AchievementType::MobDefeated, "SlimeFirst", "", true, "achievement_mob_defeated Slime!"},
        {AchievementType::MobDefeated, "ZombieFifth", "", true, "achievement_mob_defeated Zombie!"},
        {AchievementType::MobDefeated, "StrayLast", "", true, "achievement_mob_defeated StrayLast!"},
        {AchievementType::ChapterUnlocked, "Spider", "", true,
         "achievement_chapter_unlocked Spiders!"}, // English rule without a table
        {AchievementType::ResourceUnlocked, "Coal", "achievement_resource_Coal", true, "achievement_resource_Coal"},
        {AchievementType::PotionUnlocked, "EarningDouble", "", false, "fallback"},
    };
    for (const Case& c : cases) {
        AchievementElement element;
        element.AchievementType = c.type;
        element.achievementRequirement = c.requirement;
        element.translationKey = c.key;
        element.description = "fallback";
        std::string text;
        EXPECT_EQ(element.GetDescription(text), c.hasText) << c.requirement;
        EXPECT_EQ(element.ShownDescription(), c.text) << c.requirement;
    }
}
