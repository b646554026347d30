#include "rooms/mining/ResourcesDB.h"

#include "board/CatalogueReader.h"

std::shared_ptr<ResourcesDB>& ResourcesDB::Published()
{
    static std::shared_ptr<ResourcesDB> instance;
    return instance;
}

const std::shared_ptr<ResourcesDB>& ResourcesDB::Instance()
{
    return Published();
}

void ResourcesDB::SetInstance(std::shared_ptr<ResourcesDB> database)
{
    Published() = std::move(database);
}

std::shared_ptr<ResourcesDB> ResourcesDB::LoadFromFile(const std::string& path)
{
    return FromJsonText(CatalogueReader::ReadFile(path), path);
}

std::shared_ptr<ResourcesDB> ResourcesDB::FromJsonText(const std::string& text, const std::string& source)
{
    CatalogueReader reader(source);
    const auto root = reader.Parse(text);
    // Entries would be dropped unread, which is worse than refusing them.
    if (!reader.Array(root, "ResourceElements", "top level").empty())
        reader.Fail("ResourceElements", "resource kinds are not supported by this build yet; the list must be empty");
    return std::make_shared<ResourcesDB>();
}

std::shared_ptr<ResourcesDB> ResourcesDB::Copy() const
{
    return std::make_shared<ResourcesDB>(*this);
}
