#pragma once
#include "board/MobSO.h"
#include "core/Catalogue.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct MobReference;
struct User;

// The ordered mob catalogue: the list order is the progression order (merge results, dungeon bosses).
// Lookups search from the start of the list and take the first kind whose id matches exactly.
class MobsDatabase : public Catalogue<MobsDatabase> {
public:
    std::vector<::MobSO> MobSO;

    // Throws CatalogueError naming the file and the entry when the data is unusable.
    static std::shared_ptr<MobsDatabase> FromJsonText(const std::string& text, const std::string& source);
    std::string ToJsonText() const;

    // The published catalogue's kind for a reference (MobReference.GetMob); null without a catalogue or kind.
    static const ::MobSO* GetMob(const MobReference& reference);

    // Position of the first kind with that id, or -1.
    int IndexOf(std::string_view id) const;
    const ::MobSO* GetMobByID(std::string_view id) const;
    // The kinds named by the player's spawn kind and dungeon boss; null when the record names no kind.
    const ::MobSO* GetActiveMob() const;
    const ::MobSO* GetActiveFightMob() const;
    // 0 and an empty sprite id for an id that no kind has.
    double GetMobCost(std::string_view id) const;
    std::string GetMobImage(std::string_view id) const;

    // The kind after `id`; an unknown id yields the first kind. False (with a warning) past the end.
    bool NextMobByID(std::string_view id, const ::MobSO*& next) const;
    // True when the boss stands at or after the kind in the list.
    bool IsMobUnlocked(std::string_view id) const;
    bool IsMobUnlocked(std::string_view id, std::string_view bossId) const;
    // The boss's family, in catalogue order; empty when the boss id names no kind.
    std::vector<const ::MobSO*> ActiveCollection() const;
    std::vector<const ::MobSO*> ActiveCollection(std::string_view bossId) const;

    // Fills the owned-mob list once: one entry per kind, none owned. A list with entries is left alone.
    void UnlockMobs() const;
    void UnlockMobs(User& user) const;
    // Publishing the catalogue fills the player's owned-mob list at once.
    void OnPublish() const { UnlockMobs(); }
};
