/*
 * Ties a map element to its node, puts its sprite on the node's picture and passes line updates on
 * to the node.
 */
#include "goals/AchievementMapElement.h"

#include "goals/AchievementMapPlaceholder.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"

void AchievementMapElement::Init(AchievementMapPlaceholder& placeholder)
{
    Placeholder = &placeholder;
    // If no child has this name, an image assigned earlier stays and receives the sprite.
    if (GameObject* picture = placeholder.gameObject().Find(kImageName))
        achievementImage = picture->GetComponent<Image>();
    if (achievementImage) achievementImage->sprite = AchievementElement.sprite;
}

void AchievementMapElement::Connect(const AchievementMapElement& target)
{
    if (Placeholder) Placeholder->Connect(target);
}
