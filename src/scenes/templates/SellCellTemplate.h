#pragma once

class GameObject;
class InputController;
class SellCellController;
class SellPriceDisplay;

// The sell cell "SellArea": a dim sell slot whose hit area stays live at all times, so a release can
// still be tested against it after the game manager has hidden the bright sell picture "SellCell"
// (shown only while a mob is dragged, with a pulsing red glow).
class SellCellTemplate {
public:
    static constexpr const char* kName = "SellArea";
    static constexpr const char* kPictureName = "SellCell";
    static constexpr float kRestingAlpha = 0.45f;

    struct Parts {
        SellCellController* cell = nullptr;
        GameObject* sellCell = nullptr;
    };
    static Parts Build(GameObject& parent, float size, int layer);
    // The labels of what a held mob would fetch and of a sale, on the room's controls over the cell.
    static SellPriceDisplay& BuildPrices(GameObject& controls, GameObject& area, InputController& input, float size);
};
