#include "rooms/crafting/ReceipeDatabase.h"

#include "core/CatalogueReader.h"

std::shared_ptr<ReceipeDatabase> ReceipeDatabase::FromJsonText(const std::string& text, const std::string& source)
{
    CatalogueReader reader(source);
    const auto root = reader.Parse(text);
    // Entries would be dropped unread, which is worse than refusing them.
    if (!reader.Array(root, "Receipes", "top level").empty())
        reader.Fail("Receipes", "recipes are not supported by this build yet; the list must be empty");
    return std::make_shared<ReceipeDatabase>();
}
