#include "rooms/crafting/PotionsDatabase.h"

#include "board/CatalogueReader.h"

std::shared_ptr<PotionsDatabase>& PotionsDatabase::Published()
{
    static std::shared_ptr<PotionsDatabase> instance;
    return instance;
}

const std::shared_ptr<PotionsDatabase>& PotionsDatabase::Instance()
{
    return Published();
}

void PotionsDatabase::SetInstance(std::shared_ptr<PotionsDatabase> database)
{
    Published() = std::move(database);
}

std::shared_ptr<PotionsDatabase> PotionsDatabase::LoadFromFile(const std::string& path)
{
    return FromJsonText(CatalogueReader::ReadFile(path), path);
}

std::shared_ptr<PotionsDatabase> PotionsDatabase::FromJsonText(const std::string& text, const std::string& source)
{
    CatalogueReader reader(source);
    const auto root = reader.Parse(text);
    // Entries would be dropped unread, which is worse than refusing them.
    if (!reader.Array(root, "PotionSO", "top level").empty())
        reader.Fail("PotionSO", "potion kinds are not supported by this build yet; the list must be empty");
    return std::make_shared<PotionsDatabase>();
}

std::shared_ptr<PotionsDatabase> PotionsDatabase::Copy() const
{
    return std::make_shared<PotionsDatabase>(*this);
}
