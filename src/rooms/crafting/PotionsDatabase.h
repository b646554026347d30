#pragma once
#include "core/Catalogue.h"
#include <memory>
#include <string>

// The potion catalogue.
// Published at start-up. This build reads no entries yet: the file must hold an empty "PotionSO" list.
class PotionsDatabase : public Catalogue<PotionsDatabase> {
public:
    // Throws CatalogueError naming the file: not JSON, no "PotionSO" list, or a list with entries.
    static std::shared_ptr<PotionsDatabase> FromJsonText(const std::string& text, const std::string& source);
};
