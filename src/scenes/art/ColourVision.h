#pragma once
#include "platform/assets/Rgba.h"
#include "platform/assets/RgbaImage.h"

// How a picture looks to a player with red-green colour blindness (the dichromat matrices of Machado,
// Oliveira and Fernandes, 2009, at full severity, applied in linear light). For reviewing the art.
class ColourVision {
public:
    enum class Kind { Normal, Deuteranopia, Protanopia };

    static Rgba Simulate(Rgba colour, Kind kind);
    static RgbaImage Simulate(const RgbaImage& image, Kind kind);
    // How far apart two pictures of one size look: the mean difference of their colours (0..255 a
    // channel, alpha-weighted) over the pixels where either is drawn; 0 for two empty pictures.
    static double Difference(const RgbaImage& a, const RgbaImage& b);
};
