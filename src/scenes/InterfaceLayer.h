#pragma once

// The main scene's interface canvases from the bottom up; the value is the canvas's sorting order.
// Canvases of one layer draw in the order they were built.
enum class InterfaceLayer : int {
    Rooms = 10,   // each room's own layer, with its locked overlay
    Hud = 20,     // the top bar's read-outs
    Menu = 100,   // the menu panels, of which one is open at a time
    PopUp = 150,  // questions and notices over a menu
    Banner = 180, // the achievement banner at the top
    Alert = 200,  // the missing-funds pop-up, above everything the player can be doing
    Advert = 300, // the advert screen covers the game
    Privacy = 400 // the privacy notice comes before anything else
};

constexpr int SortingOrder(InterfaceLayer layer)
{
    return static_cast<int>(layer);
}
