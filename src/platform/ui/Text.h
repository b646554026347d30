#pragma once
#include "platform/ui/Graphic.h"

#include <string>
#include <vector>

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A label. With richText, "<size=N>...</size>" sets the size of a run of text.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    int fontSize = 28;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool bestFit = true; // shrink to fit the box instead of overflowing
    int minFontSize = 10;
    bool outline = false;
    Color outlineColor = Color::Black();

    struct Run {
        std::string text;
        int size;
    };
    // The text split into runs of one size; tags are removed.
    std::vector<Run> Runs() const;
    // The text without mark-up.
    std::string PlainText() const;
};
