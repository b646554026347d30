#pragma once
#include <string>

// Pixel measures of the interface font at a size in pixels. The SDL font set answers them; tests
// use a fixed-width stand-in.
class ITextMetrics {
public:
    virtual ~ITextMetrics() = default;
    virtual int Width(const std::string& utf8, int pixelSize, bool bold) = 0;
    virtual int LineSkip(int pixelSize, bool bold) = 0;
    virtual int Ascent(int pixelSize, bool bold) = 0;
};
