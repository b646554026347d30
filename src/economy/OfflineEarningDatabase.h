#pragma once
#include <memory>
#include <string>
#include <vector>

// Offline-earning caps by step. Published at start-up; no rule of the game reads the lists yet.
class OfflineEarningDatabase {
public:
    std::vector<double> maxCoinsList;
    std::vector<double> maxGemsList;

    static const std::shared_ptr<OfflineEarningDatabase>& Instance();
    static void SetInstance(std::shared_ptr<OfflineEarningDatabase> database);

    // Throws CatalogueError naming the file and the entry.
    static std::shared_ptr<OfflineEarningDatabase> LoadFromFile(const std::string& path);
    static std::shared_ptr<OfflineEarningDatabase> FromJsonText(const std::string& text, const std::string& source);
    std::shared_ptr<OfflineEarningDatabase> Copy() const;

private:
    static std::shared_ptr<OfflineEarningDatabase>& Published();
};
