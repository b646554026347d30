#pragma once
#include "core/Catalogue.h"
#include <memory>
#include <string>

// The resource catalogue.
// Published at start-up. This build reads no entries yet: the file must hold an empty "ResourceElements" list.
class ResourcesDB : public Catalogue<ResourcesDB> {
public:
    // Throws CatalogueError naming the file: not JSON, no "ResourceElements" list, or a list with entries.
    static std::shared_ptr<ResourcesDB> FromJsonText(const std::string& text, const std::string& source);
};
