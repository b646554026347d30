#pragma once
#include "platform/Component.h"

// Lays its children out from the left, each `width` wide and `spacing` apart, as tall as this object.
class HorizontalStack : public Component {
public:
    float width = 60;
    float spacing = 6;

    void Layout();

protected:
    void Update() override { Layout(); }
};
