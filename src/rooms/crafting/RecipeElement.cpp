/*
 * Fills one ingredient view with its formatted count and icon; a missing text, image or resource
 * catalogue leaves that part unchanged.
 */
#include "rooms/crafting/RecipeElement.h"

#include "core/LargeNumber.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "rooms/mining/ResourcesDB.h"

void RecipeElement::Initialize(ResourceType type, double count)
{
    if (resourceCountText) resourceCountText->text = LargeNumber::ToString(count);
    if (resourceImage && ResourcesDB::Instance())
        resourceImage->sprite = ResourcesDB::Instance()->GetResourceSprite(type);
}
