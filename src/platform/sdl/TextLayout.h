#pragma once
#include "platform/sdl/ITextMetrics.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

struct TextLayoutInput {
    std::vector<Text::Run> runs; // sizes in reference pixels
    int fontSize = 28;
    int minFontSize = 10;
    bool bestFit = false;
    bool bold = false;
    float scale = 1;        // screen pixels per reference pixel
    int boxWidth = 0;       // screen pixels
    int boxHeight = 0;      // screen pixels
    float horizontal = 0.5; // 0 left, 0.5 centre, 1 right
};

// Lines of a label, word-wrapped to its box. With bestFit the sizes shrink together (down to
// minFontSize) until the whole text fits; `fits` tells whether it did.
class TextLayout {
public:
    struct Segment {
        std::string text;
        int pixelSize = 0;
        int x = 0, y = 0; // top-left of the segment's line box, relative to the block
    };
    struct Line {
        std::vector<Segment> segments;
        int width = 0, top = 0, height = 0;
    };

    static TextLayout Build(const TextLayoutInput& input, ITextMetrics& metrics);

    std::vector<Line> lines;
    int width = 0, height = 0;
    int fontSize = 0; // the reference size chosen
    bool fits = true;

private:
    static TextLayout AtSize(const TextLayoutInput& input, ITextMetrics& metrics, int size);
};
