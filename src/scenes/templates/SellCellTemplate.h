#pragma once

class GameObject;
class SellCellController;

// The sell cell "SellArea": its hit area stays live at all times, so a release can still be tested
// against it after the game manager has hidden the sell picture "SellCell" (shown only while a mob is
// dragged).
class SellCellTemplate {
public:
    static constexpr const char* kName = "SellArea";
    static constexpr const char* kPictureName = "SellCell";

    struct Parts {
        SellCellController* cell = nullptr;
        GameObject* sellCell = nullptr;
    };
    static Parts Build(GameObject& parent, float size, int layer);
};
