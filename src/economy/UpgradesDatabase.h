#pragma once
#include "core/Catalogue.h"
#include "economy/UpgradeSO.h"

#include <memory>
#include <string>
#include <vector>

// The upgrade catalogue, in display order.
class UpgradesDatabase : public Catalogue<UpgradesDatabase> {
public:
    std::vector<UpgradeSO> UpgradesSO;

    // Throws CatalogueError naming the file and the item: unknown names, an empty level table, keys that no
    // player entry has, or two items with the same keys.
    static std::shared_ptr<UpgradesDatabase> FromJsonText(const std::string& text, const std::string& source);
    std::string ToJsonText() const;

    // The items of one group in catalogue order. The list is shared scratch, valid until the next query.
    const std::vector<const UpgradeSO*>& GetUpgradesByRoomType(::UpgradeRoomType room);
    // The item with these four keys, or null.
    const UpgradeSO* Find(::UpgradeType type, ::MobType mob, ::PotionType potion, ::UpgradeRoomType room) const;

private:
    // Copies start with an empty scratch list: the old one points into the source's items.
    struct Scratch {
        std::vector<const UpgradeSO*> items;
        Scratch() = default;
        Scratch(const Scratch&) {}
        Scratch& operator=(const Scratch&)
        {
            items.clear();
            return *this;
        }
    };
    Scratch scratch_;
};
