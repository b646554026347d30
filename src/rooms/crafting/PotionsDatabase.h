#pragma once
#include "core/Catalogue.h"
#include "rooms/crafting/PotionSO.h"

#include <memory>
#include <string>
#include <vector>

// The potion catalogue, in menu order: one kind per timed or instant potion (None has none).
class PotionsDatabase : public Catalogue<PotionsDatabase> {
public:
    std::vector<::PotionSO> PotionSO;

    // Throws CatalogueError naming the file and the entry: a kind None or repeated, a kind missing, a
    // colour that is not r, g, b, a.
    static std::shared_ptr<PotionsDatabase> FromJsonText(const std::string& text, const std::string& source);

    // The first kind of the type, or null.
    const ::PotionSO* GetPotionByTypeAndTier(PotionType type) const;
    const ::PotionSO* GetPotionSO(PotionType type) const { return GetPotionByTypeAndTier(type); }
    // The published catalogue's kind, or null before start-up or without one.
    static const ::PotionSO* Find(PotionType type);
};
