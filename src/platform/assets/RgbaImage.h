#pragma once
#include "platform/assets/Rgba.h"

#include <cstdint>
#include <vector>

// A picture in memory: rows top to bottom, four bytes a pixel in the order R, G, B, A
// (SDL_PIXELFORMAT_RGBA32), pitch = 4 * width.
class RgbaImage {
public:
    RgbaImage() = default;
    RgbaImage(int width, int height, Rgba fill = Rgba::Clear());

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    const uint8_t* Data() const { return bytes_.data(); }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    int Pitch() const { return width_ * 4; }

    Rgba At(int x, int y) const;
    // Writes outside the picture are ignored, so callers may draw partly off the edge.
    void Set(int x, int y, Rgba colour);
    // Source-over blending of one pixel.
    void Blend(int x, int y, Rgba colour);
    void Fill(Rgba colour);
    void FillRect(int x, int y, int w, int h, Rgba colour);
    // Blends `src` with its top-left corner at (x, y).
    void Draw(const RgbaImage& src, int x, int y);

    // Each pixel becomes a factor x factor block (nearest neighbour keeps pixel art crisp).
    RgbaImage Scaled(int factor) const;
    RgbaImage Cropped(int x, int y, int w, int h) const;
    RgbaImage FlippedHorizontally() const;

    int CountOpaque() const;

    bool operator==(const RgbaImage&) const = default;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> bytes_;
};
