#include "rooms/crafting/ReceipeDatabase.h"

#include "board/CatalogueReader.h"

std::shared_ptr<ReceipeDatabase>& ReceipeDatabase::Published()
{
    static std::shared_ptr<ReceipeDatabase> instance;
    return instance;
}

const std::shared_ptr<ReceipeDatabase>& ReceipeDatabase::Instance()
{
    return Published();
}

void ReceipeDatabase::SetInstance(std::shared_ptr<ReceipeDatabase> database)
{
    Published() = std::move(database);
}

std::shared_ptr<ReceipeDatabase> ReceipeDatabase::LoadFromFile(const std::string& path)
{
    return FromJsonText(CatalogueReader::ReadFile(path), path);
}

std::shared_ptr<ReceipeDatabase> ReceipeDatabase::FromJsonText(const std::string& text, const std::string& source)
{
    CatalogueReader reader(source);
    const auto root = reader.Parse(text);
    // Entries would be dropped unread, which is worse than refusing them.
    if (!reader.Array(root, "Receipes", "top level").empty())
        reader.Fail("Receipes", "recipes are not supported by this build yet; the list must be empty");
    return std::make_shared<ReceipeDatabase>();
}

std::shared_ptr<ReceipeDatabase> ReceipeDatabase::Copy() const
{
    return std::make_shared<ReceipeDatabase>(*this);
}
