#pragma once
#include "platform/Component.h"

// Lays its children out from the left, each `width` wide and `spacing` apart, as tall as this object.
class HorizontalStack : public Component {
public:
    // Rows placed while the panel is closed stand in place the frame it opens (and can be clicked).
    HorizontalStack() { KeepUpdatingInClosedPanels(); }
    float width = 60;
    float spacing = 6;

    void Layout();

protected:
    void Update() override { Layout(); }
};
