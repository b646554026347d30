#include "rooms/mining/ResourcesDB.h"

#include "core/CatalogueReader.h"
#include "core/registry/ResourceRegistry.h"

namespace {
using Json = CatalogueReader::Json;

// None first, then the registry's resources in its order.
size_t Kinds()
{
    return ResourceRegistry::Count() + 1;
}
ResourceType KindAt(size_t position)
{
    return position == 0 ? ResourceType::None : ResourceRegistry::At(position - 1).value;
}
// Below one second the cycle's first wait, (tick - 1) / speed, turns negative and the cycle no longer
// follows the tick.
constexpr float kShortestTick = 1;

// A missing amount is none of that currency, not the 300 coins and 1 gem of a fresh wallet.
double Amount(const CatalogueReader& reader, const Json& price, const char* key, const std::string& entry)
{
    return price.contains(key) ? reader.NonNegative(price, key, entry) : 0;
}

Currency ReadPrice(const CatalogueReader& reader, const Json& item, ResourceType type, const std::string& entry)
{
    const std::string priceEntry = entry + " unlockPrice";
    // Has to pass before the lookup below, which indexes the key without testing for it.
    if (!item.contains("unlockPrice") || !item["unlockPrice"].is_object())
        reader.Fail(entry, "\"unlockPrice\" must be an object with Coins or Gems");
    const Json& price = item["unlockPrice"];
    Currency result = ResourceElement::NoPrice();
    result.Coins._value = Amount(reader, price, "Coins", priceEntry);
    result.Gems._value = Amount(reader, price, "Gems", priceEntry);
    // The two flags are equal when both amounts are above 0 or neither is. Coins 500 with Gems 0
    // passes; Coins 500 with Gems 5 fails, and so does 0 with 0.
    const bool coins = result.Coins.Value() > 0;
    const bool gems = result.Gems.Value() > 0;
    if (type == ResourceType::None) {
        if (coins || gems) reader.Fail(priceEntry, "None is unlocked from the start and has no price");
    } else if (coins == gems) {
        reader.Fail(priceEntry, "a price is in coins or in gems: exactly one amount must be above 0");
    }
    return result;
}

ResourceElement ReadElement(const CatalogueReader& reader, const Json& item, size_t position)
{
    const std::string place = "ResourceElements[" + std::to_string(position) + "]";
    ResourceElement element;
    element.resourceType = reader.Enum<ResourceType>(item, "resourceType", place);
    const std::string entry = place + " (" + std::string(EnumExtensions::GetName(element.resourceType)) + ")";
    if (element.resourceType != KindAt(position))
        reader.Fail(entry, "the elements must follow the resource registry, None first; expected " +
                               std::string(EnumExtensions::GetName(KindAt(position))));
    element.sprite = reader.Text(item, "sprite", entry);
    if (element.sprite.empty()) reader.Fail(entry, "\"sprite\" must name the icon");
    element.texture = reader.Text(item, "texture", entry);
    if (element.texture.empty() && element.resourceType != ResourceType::None)
        reader.Fail(entry, "\"texture\" must name the block a mining cell shows");
    element.unlockPrice = ReadPrice(reader, item, element.resourceType, entry);
    const Json& color = item.contains("ResourceGlowColor") ? item["ResourceGlowColor"] : Json();
    if (!color.is_object()) reader.Fail(entry, "\"ResourceGlowColor\" must be an object with r, g, b, a");
    const std::string colorEntry = entry + " ResourceGlowColor";
    element.ResourceGlowColor = {static_cast<float>(reader.Number(color, "r", colorEntry)),
                                 static_cast<float>(reader.Number(color, "g", colorEntry)),
                                 static_cast<float>(reader.Number(color, "b", colorEntry)),
                                 static_cast<float>(reader.Number(color, "a", colorEntry))};
    element.resourceMineTick = static_cast<float>(reader.Number(item, "resourceMineTick", entry));
    if (!(element.resourceMineTick >= kShortestTick))
        reader.Fail(entry, "\"resourceMineTick\" must be at least 1 second");
    return element;
}
} // namespace

std::shared_ptr<ResourcesDB> ResourcesDB::FromJsonText(const std::string& text, const std::string& source)
{
    CatalogueReader reader(source);
    const Json root = reader.Parse(text);
    const Json& items = reader.Array(root, "ResourceElements", "top level");
    if (items.size() != Kinds())
        reader.Fail("ResourceElements", "must hold one element for each of the " + std::to_string(Kinds()) +
                                            " resource kinds, None included; it holds " + std::to_string(items.size()));
    auto database = std::make_shared<ResourcesDB>();
    for (size_t i = 0; i < Kinds(); ++i) database->ResourceElements.push_back(ReadElement(reader, items[i], i));
    return database;
}

const ResourceElement* ResourcesDB::GetResource(ResourceType type) const
{
    // The returned pointer leads into the vector, so it is valid only while this catalogue lives
    // and its list is not changed.
    for (const ResourceElement& element : ResourceElements)
        if (element.resourceType == type) return &element;
    return nullptr;
}

std::string ResourcesDB::GetResourceSprite(ResourceType type) const
{
    const ResourceElement* element = GetResource(type);
    return element ? element->sprite : std::string();
}

std::string ResourcesDB::GetResourceTexture(ResourceType type) const
{
    const ResourceElement* element = GetResource(type);
    return element ? element->texture : std::string();
}

Color ResourcesDB::GetResourceGlowColor(ResourceType type) const
{
    const ResourceElement* element = GetResource(type);
    return element ? element->ResourceGlowColor : Color::White();
}

const ResourceElement* ResourcesDB::Find(ResourceType type)
{
    const auto& catalogue = Instance();
    return catalogue ? catalogue->GetResource(type) : nullptr;
}
