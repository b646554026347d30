/*
 * Ties an element to its map node and picture; until Init has set the node, Connect does nothing.
 */
#include "goals/AchivementMapElement.h"

#include "goals/AchivementMapPlaceholder.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"

void AchivementMapElement::Init(AchivementMapPlaceholder& placeholder)
{
    Placeholder = &placeholder;
    // If no such child exists, an image assigned beforehand stays in use.
    if (GameObject* picture = placeholder.gameObject().Find(kImageName))
        achivementImage = picture->GetComponent<Image>();
    if (achivementImage) achivementImage->sprite = AchivementElement.sprite;
}

void AchivementMapElement::Connect(const AchivementMapElement& target)
{
    if (Placeholder) Placeholder->Connect(target);
}
