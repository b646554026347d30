#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;
class GameObject;

// A list that scrolls by rows: of its content's children it shows as many as the content's box holds,
// from `first` on, and hides the rest; the up and down buttons move one row and are off at the ends.
class ListScroller : public Component {
public:
    GameObject* content = nullptr;
    float rowHeight = 80;
    float spacing = 6;
    Ref<Button> upButton;
    Ref<Button> downButton;
    int first = 0;

    void Scroll(int rows);
    void Layout();
    int VisibleRows() const;
    int RowCount() const;

protected:
    void Awake() override;
    void Update() override { Layout(); }
};
