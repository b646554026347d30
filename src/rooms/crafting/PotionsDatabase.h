#pragma once
#include <memory>
#include <string>

// The potion catalogue.
// Published at start-up. This build reads no entries yet: the file must hold an empty "PotionSO" list.
class PotionsDatabase {
public:
    static const std::shared_ptr<PotionsDatabase>& Instance();
    static void SetInstance(std::shared_ptr<PotionsDatabase> database);

    // Throws CatalogueError naming the file: not JSON, no "PotionSO" list, or a list with entries.
    static std::shared_ptr<PotionsDatabase> LoadFromFile(const std::string& path);
    static std::shared_ptr<PotionsDatabase> FromJsonText(const std::string& text, const std::string& source);
    std::shared_ptr<PotionsDatabase> Copy() const;

private:
    static std::shared_ptr<PotionsDatabase>& Published();
};
