/*
 * Builds the potion catalogue from JSON text and answers lookups by type. Loading is strict: an
 * entry must pass every check before it is added, and the finished list must cover each registered
 * potion type exactly once. Find searches the published catalogue.
 */
#include "rooms/crafting/PotionsDatabase.h"

#include "core/CatalogueReader.h"
#include "core/registry/PotionRegistry.h"

#include <set>

namespace {
using Json = CatalogueReader::Json;

// All four channels are read by name, and errors carry the entry they belong to.
Color ReadColor(const CatalogueReader& reader, const Json& item, const std::string& entry)
{
    if (!item.is_object()) reader.Fail(entry, "a colour is an object with r, g, b, a");
    return {static_cast<float>(reader.Number(item, "r", entry)), static_cast<float>(reader.Number(item, "g", entry)),
            static_cast<float>(reader.Number(item, "b", entry)), static_cast<float>(reader.Number(item, "a", entry))};
}
} // namespace

std::shared_ptr<PotionsDatabase> PotionsDatabase::FromJsonText(const std::string& text, const std::string& source)
{
    CatalogueReader reader(source);
    const Json root = reader.Parse(text);
    const Json& items = reader.Array(root, "PotionSO", "top level");
    auto database = std::make_shared<PotionsDatabase>();
    std::set<::PotionType> seen;
    for (size_t i = 0; i < items.size(); ++i) {
        // Until the type is read, errors can name only the position, such as PotionSO[2]; after
        // that the type's name is added.
        const std::string place = "PotionSO[" + std::to_string(i) + "]";
        ::PotionSO kind;
        kind.PotionType = reader.Enum<::PotionType>(items[i], "PotionType", place);
        const std::string entry = place + " (" + std::string(EnumExtensions::GetName(kind.PotionType)) + ")";
        if (!PotionRegistry::Contains(kind.PotionType)) reader.Fail(entry, "None is no potion");
        // insert reports false when the type is already in the set, which reveals a repeated
        // entry.
        if (!seen.insert(kind.PotionType).second) reader.Fail(entry, "a second kind of the same type");
        kind.BuffImage = reader.Text(items[i], "BuffImage", entry);
        kind.modelSprite = reader.Text(items[i], "modelSprite", entry);
        const Json& gradient = reader.Array(items[i], "PotionImpactGradient", entry);
        if (gradient.size() != 2) reader.Fail(entry, "\"PotionImpactGradient\" holds two colours: liquid, then foam");
        kind.PotionImpactGradient[0] = ReadColor(reader, gradient[0], entry + " liquid");
        kind.PotionImpactGradient[1] = ReadColor(reader, gradient[1], entry + " foam");
        database->PotionSO.push_back(kind);
    }
    // Repeats were refused above, so what remains is to look for registered types that no entry
    // supplied; the first one missing is named in the error.
    for (const PotionRow& row : PotionRegistry::Rows())
        if (!seen.count(row.value))
            reader.Fail("PotionSO", "must hold one kind of each of the " + std::to_string(PotionRegistry::Count()) +
                                        " potion types; " + row.name + " has none");
    return database;
}

// Searches in catalogue order. The pointer refers to an element of the list, so it is valid only
// while the catalogue lives and its list is unchanged.
const ::PotionSO* PotionsDatabase::GetPotionByTypeAndTier(::PotionType type) const
{
    for (const ::PotionSO& kind : PotionSO)
        if (kind.PotionType == type) return &kind;
    return nullptr;
}

const ::PotionSO* PotionsDatabase::Find(::PotionType type)
{
    const auto& catalogue = Instance();
    return catalogue ? catalogue->GetPotionByTypeAndTier(type) : nullptr;
}
