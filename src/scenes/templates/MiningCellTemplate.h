#pragma once
#include "scenes/templates/CellTemplate.h"

#include <string>

class GameObject;
class MiningCellController;

// One mining cell: the cell a mob mines from, a portal in the wall behind it that glows in the colour of the
// resource, the resource's block floating in the portal (it shakes while mined and pops at the deposit),
// and, on the room's controls, a card over the portal with the resource's icon and the yield of one cycle
// that opens the resource panel ("ChangeResourceButton:<slot>").
class MiningCellTemplate {
public:
    static constexpr float kPortalLift = 2.0f; // the portal's centre over the cell's, world units
    static constexpr float kCardLift = 3.75f;  // the card's centre over the cell's
    static constexpr float kBlockSize = 1.0f;
    static constexpr float kCardWidth = 92; // reference pixels
    static constexpr float kCardHeight = 40;

    static std::string ButtonName(int slot);
    // `controls`: the mining room's controls, where the card goes.
    static MiningCellController& Build(GameObject& slot, const CellTemplate::Look& look, GameObject& controls);
};
