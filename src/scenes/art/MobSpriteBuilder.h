#pragma once
#include "platform/assets/ArtLibrary.h"
#include "platform/assets/SpriteRecipe.h"

#include <string>
#include <vector>

// The recipes of the 54 mob sprites, from three kinds of statement:
//
//   mobcanvas size=32x32 margin=2
//   family Slime figure=slime palette=slime     one a family: its figure map and palette
//   tier Second gear=cap:leather                one a tier: gear drawn over every family's figure
//   tier Last gear=crown:gold glow=#ffe07a90    (several gear pieces separated by commas)
//
// A palette named "<palette>.<Tier>" (for example "slime.Third"), when there is one, recolours that
// tier of the family. Each gear map has one anchor ("head", "body", ...) that is pinned to the
// figure's anchor of the same name and stretched to its width; an anchor without a width instead
// centres the piece, unstretched, over the figure's anchor. A figure without that anchor simply goes
// without the piece (a spider wears no chestplate).
class MobSpriteBuilder {
public:
    static bool Handles(const std::string& keyword);
    static std::vector<SpriteRecipe> Recipes(const ArtLibrary& library);
};
