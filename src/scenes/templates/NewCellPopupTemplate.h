#pragma once

class GameObject;
class NewCellPopup;

// "NewCellPopup": a banner at the top of the screen that names a newly unlocked achievement with its
// picture, and goes away by itself.
class NewCellPopupTemplate {
public:
    static constexpr const char* kName = "NewCellPopup";
    static constexpr int kSortingOrder = 180;

    static NewCellPopup& Build(GameObject* parent);
};
