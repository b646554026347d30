#pragma once
#include <memory>
#include <string>

// The resource catalogue.
// Published at start-up. This build reads no entries yet: the file must hold an empty "ResourceElements" list.
class ResourcesDB {
public:
    static const std::shared_ptr<ResourcesDB>& Instance();
    static void SetInstance(std::shared_ptr<ResourcesDB> database);

    // Throws CatalogueError naming the file: not JSON, no "ResourceElements" list, or a list with entries.
    static std::shared_ptr<ResourcesDB> LoadFromFile(const std::string& path);
    static std::shared_ptr<ResourcesDB> FromJsonText(const std::string& text, const std::string& source);
    std::shared_ptr<ResourcesDB> Copy() const;

private:
    static std::shared_ptr<ResourcesDB>& Published();
};
