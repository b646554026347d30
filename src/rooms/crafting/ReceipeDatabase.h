#pragma once
#include "core/Catalogue.h"
#include <memory>
#include <string>

// The recipe catalogue.
// Published at start-up. This build reads no entries yet: the file must hold an empty "Receipes" list.
class ReceipeDatabase : public Catalogue<ReceipeDatabase> {
public:
    // Throws CatalogueError naming the file: not JSON, no "Receipes" list, or a list with entries.
    static std::shared_ptr<ReceipeDatabase> FromJsonText(const std::string& text, const std::string& source);
};
