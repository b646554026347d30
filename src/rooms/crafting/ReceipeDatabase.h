#pragma once
#include <memory>
#include <string>

// The recipe catalogue.
// Published at start-up. This build reads no entries yet: the file must hold an empty "Receipes" list.
class ReceipeDatabase {
public:
    static const std::shared_ptr<ReceipeDatabase>& Instance();
    static void SetInstance(std::shared_ptr<ReceipeDatabase> database);

    // Throws CatalogueError naming the file: not JSON, no "Receipes" list, or a list with entries.
    static std::shared_ptr<ReceipeDatabase> LoadFromFile(const std::string& path);
    static std::shared_ptr<ReceipeDatabase> FromJsonText(const std::string& text, const std::string& source);
    std::shared_ptr<ReceipeDatabase> Copy() const;

private:
    static std::shared_ptr<ReceipeDatabase>& Published();
};
