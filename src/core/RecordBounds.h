#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct User;

// What the game can use of a record read from text: amounts and rates it can compute with, and lists of
// a size it can show and save quickly. A record is held to these bounds after every read (local store,
// cloud copy, import); each change is one note for the log, and the caller keeps the text it read first.
class RecordBounds {
public:
    // A save text is some tens of kilobytes; a bigger one is not read at all.
    static constexpr std::size_t kMaxTextBytes = 4u * 1024 * 1024;

    // The most entries a list keeps; later entries are dropped.
    static constexpr std::size_t kMaxTasks = 100;             // each of the daily, achievement and campaign lists
    static constexpr std::size_t kMaxAchievements = 1000;     // unlockedAchievements
    static constexpr std::size_t kMaxPotions = 10000;         // the inventory's potions
    static constexpr std::size_t kMaxCells = 100;             // each list of cells
    static constexpr std::size_t kMaxCatalogueEntries = 1000; // upgrades, owned mobs, resources, rates, kinds

    // A negative number anywhere in the record (an amount, rate, cap, health, count or index) becomes 0;
    // over-long lists are cut to their limit. One note per change ("currency.Coins: -5 cannot be used; 0
    // is used"), none when the record was within bounds.
    static std::vector<std::string> Apply(User& user);
};
