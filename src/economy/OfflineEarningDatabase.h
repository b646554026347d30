#pragma once
#include "core/Catalogue.h"
#include <memory>
#include <string>
#include <vector>

// Offline-earning caps by step. Published at start-up; no rule of the game reads the lists yet.
class OfflineEarningDatabase : public Catalogue<OfflineEarningDatabase> {
public:
    std::vector<double> maxCoinsList;
    std::vector<double> maxGemsList;

    // Throws CatalogueError naming the file and the entry.
    static std::shared_ptr<OfflineEarningDatabase> FromJsonText(const std::string& text, const std::string& source);
};
