#pragma once
#include "platform/Component.h"

// Lays its children out from the top down, each as wide as this object and `spacing` apart: as tall as
// maxChildHeight while they all fit, shorter when they do not, so a list never runs past its box on a
// short screen.
class VerticalStack : public Component {
public:
    // Rows placed while the panel is closed stand in place the frame it opens (and can be clicked).
    VerticalStack() { KeepUpdatingInClosedPanels(); }
    float spacing = 4;
    float maxChildHeight = 60;

    void Layout();

protected:
    void Update() override { Layout(); }
};
