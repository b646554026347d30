/*
 * Picks each tab's sprite anew every frame, counting a panel as shown once its alpha passes one
 * half.
 */
#include "scenes/UpgradeTabsHighlight.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

void UpgradeTabsHighlight::Update()
{
    for (const Tab& tab : tabs)
        if (tab.picture && tab.panel) tab.picture->sprite = tab.panel->alpha > 0.5f ? activeSprite : idleSprite;
}
