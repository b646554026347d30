#include "rooms/mining/ResourcesDB.h"

#include "core/CatalogueReader.h"

std::shared_ptr<ResourcesDB> ResourcesDB::FromJsonText(const std::string& text, const std::string& source)
{
    CatalogueReader reader(source);
    const auto root = reader.Parse(text);
    // Entries would be dropped unread, which is worse than refusing them.
    if (!reader.Array(root, "ResourceElements", "top level").empty())
        reader.Fail("ResourceElements", "resource kinds are not supported by this build yet; the list must be empty");
    return std::make_shared<ResourcesDB>();
}
