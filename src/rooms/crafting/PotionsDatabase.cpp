#include "rooms/crafting/PotionsDatabase.h"

#include "core/CatalogueReader.h"

std::shared_ptr<PotionsDatabase> PotionsDatabase::FromJsonText(const std::string& text, const std::string& source)
{
    CatalogueReader reader(source);
    const auto root = reader.Parse(text);
    // Entries would be dropped unread, which is worse than refusing them.
    if (!reader.Array(root, "PotionSO", "top level").empty())
        reader.Fail("PotionSO", "potion kinds are not supported by this build yet; the list must be empty");
    return std::make_shared<PotionsDatabase>();
}
