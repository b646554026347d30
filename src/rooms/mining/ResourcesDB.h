#pragma once
#include "core/Catalogue.h"
#include "rooms/mining/ResourceElement.h"

#include <memory>
#include <string>
#include <vector>

// The resource catalogue: one element per ResourceType, None first, in enumeration order (the crafting
// table pairs its buttons with the elements by position). Published at start-up.
class ResourcesDB : public Catalogue<ResourcesDB> {
public:
    std::vector<ResourceElement> ResourceElements;

    // Throws CatalogueError naming the file and the element: a kind missing, repeated or out of order, a
    // tick below one second, a resource price in both or neither currency, a price for None.
    static std::shared_ptr<ResourcesDB> FromJsonText(const std::string& text, const std::string& source);

    // The first element of the type; null when there is none.
    const ResourceElement* GetResource(ResourceType type) const;
    // Empty texts and white for a type without an element.
    std::string GetResourceSprite(ResourceType type) const;
    std::string GetResourceTexture(ResourceType type) const;
    Color GetResourceGlowColor(ResourceType type) const;

    // The published catalogue's element, or null before start-up or without one.
    static const ResourceElement* Find(ResourceType type);
};
