/*
 * Brings a record within usable bounds in two passes, changing it in place and collecting a note
 * for each change. The first pass visits the members recursively and turns negative numbers into
 * 0; the second cuts the long lists. Entries that are cut later have therefore been checked too
 * and may have notes of their own. The visitor carries the path of the member it is in, so that a
 * note can name it.
 */
#include "core/RecordBounds.h"

#include "core/SmartValue.h"
#include "core/records/User.h"

#include <sstream>

#include <type_traits>

namespace {
// These traits choose the branch in Walk at compile time; a type that matches no specialisation
// stays false.
template <class T> constexpr bool kIsSmartValue = false;
template <class T> constexpr bool kIsSmartValue<SmartValue<T>> = true;
template <class T> constexpr bool kIsVector = false;
template <class T, class A> constexpr bool kIsVector<std::vector<T, A>> = true;

// The visitor handed to Visit, which calls it with the key and a reference for each member. It
// lives for one Apply, and the notes gather in the order of the changes.
class Bounds {
public:
    std::vector<std::string> notes;

    // Every saved number of the record: the game writes none below zero (amounts, rates, caps, health,
    // counts, indexes, kinds), so one read below zero is damage and becomes 0.
    template <class T> void operator()(const char* key, T& member)
    {
        // Push and pop enclose the walk, so during it path_ is the full way from the root to this
        // member.
        path_.push_back(key);
        Walk(member);
        path_.pop_back();
    }

    // Drops entries from the end: with a limit of 100, a list of 120 keeps entries 0 to 99. The
    // path is passed in because this runs outside the visit, when path_ is empty.
    template <class T> void AtMost(const char* path, std::vector<T>& list, std::size_t limit)
    {
        if (list.size() <= limit) return;
        notes.push_back(std::string(path) + ": " + std::to_string(list.size()) + " entries, the first " +
                        std::to_string(limit) + " are kept");
        list.resize(limit);
    }

private:
    template <class T> void Walk(T& value)
    {
        // bool counts as arithmetic in C++, so it has to be caught before the next branch. Both
        // types stay untouched.
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (value < 0) {
                // The note quotes the old value, so it comes before the assignment.
                Note(value);
                value = 0;
            }
        } else if constexpr (std::is_enum_v<T>) {
            // A scoped enumeration does not compare with 0, hence the cast to its underlying type.
            if (static_cast<std::underlying_type_t<T>>(value) < 0) {
                Note(static_cast<long long>(value));
                value = static_cast<T>(0);
            }
        } else if constexpr (kIsSmartValue<T>) {
            if (value.Value() < 0) {
                Note(value.Value());
                value.SetValue(0);
            }
        } else if constexpr (kIsVector<T>) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                path_.push_back("[" + std::to_string(i) + "]");
                Walk(value[i]);
                path_.pop_back();
            }
        } else {
            // Any other type must offer a static Visit, which leads back into operator() one level
            // deeper; without one this does not compile.
            T::Visit(value, *this);
        }
    }

    template <class N> void Note(N value)
    {
        std::string path;
        // No dot goes before the first part or before an index: "userProgress", "MobCells", "[2]",
        // "Mob" give "userProgress.MobCells[2].Mob". Keys must not be empty, since front() is
        // read.
        for (const std::string& part : path_) path += (path.empty() || part.front() == '[' ? "" : ".") + part;
        // A stream writes a double of -5 as "-5", where std::to_string would write "-5.000000".
        std::ostringstream line;
        line << path << ": " << value << " cannot be used; 0 is used";
        notes.push_back(line.str());
    }

    std::vector<std::string> path_;
};
} // namespace

std::vector<std::string> RecordBounds::Apply(User& user)
{
    Bounds bounds;
    User::Visit(user, bounds);

    UserProgress& progress = user.userProgress;
    UserTasks& tasks = progress.Tasks;
    // The paths are written by hand and follow the keys of the text, so their spelling can differ
    // from the member names beside them.
    bounds.AtMost("userProgress.Tasks.DailyTasksProgress.Tasks", tasks.DailyTasksProgress.Tasks, kMaxTasks);
    bounds.AtMost("userProgress.Tasks.AchivementsTasksProgress.Tasks", tasks.AchievementsTasksProgress.Tasks,
                  kMaxTasks);
    bounds.AtMost("userProgress.Tasks.CampaignTasksProgress.Tasks", tasks.CampaignTasksProgress.Tasks, kMaxTasks);
    bounds.AtMost("userProgress.Achivements.unlockedAchivements", progress.Achievements.unlockedAchievements,
                  kMaxAchievements);
    bounds.AtMost("inventory.potions", user.inventory.potions, kMaxPotions);
    bounds.AtMost("userProgress.MobCells", progress.MobCells, kMaxCells);
    bounds.AtMost("userProgress.SpawnerCells", progress.SpawnerCells, kMaxCells);
    bounds.AtMost("userProgress.FightCells", progress.FightCells, kMaxCells);
    bounds.AtMost("userProgress.MiningCells", progress.MiningCells, kMaxCells);
    bounds.AtMost("userProgress.TransitionCells", progress.TransitionCells, kMaxCells);
    bounds.AtMost("userProgress.Upgrades.Upgrades", progress.Upgrades.Upgrades, kMaxCatalogueEntries);
    bounds.AtMost("userProgress.OwnedMobsInfo.ownedMobs", progress.OwnedMobsInfo.ownedMobs, kMaxCatalogueEntries);
    bounds.AtMost("userProgress.MiningInfo.Resources", progress.MiningInfo.Resources, kMaxCatalogueEntries);
    bounds.AtMost("userProgress.MiningIncome.MineIncomeInfos", progress.MiningIncome.MineIncomeInfos,
                  kMaxCatalogueEntries);
    bounds.AtMost("userProgress.PotionsInfo.unlockedPotions", progress.PotionsInfo.unlockedPotions,
                  kMaxCatalogueEntries);
    bounds.AtMost("userProgress.UserProgressTypes", progress.UserProgressTypes, kMaxCatalogueEntries);
    // A member of a local object is not moved on return by itself; without std::move the list
    // would be copied.
    return std::move(bounds.notes);
}
