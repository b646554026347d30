/*
 * Holds pixels as rows of four bytes: red, green, blue, alpha. At, Set and Blend check their
 * coordinates, so drawing is clipped at the edges and reads outside give clear; the other pixel
 * operations build on them.
 */
#include "platform/assets/RgbaImage.h"

#include <algorithm>
#include <stdexcept>

RgbaImage::RgbaImage(int width, int height, Rgba fill) : width_(width), height_(height)
{
    if (width < 0 || height < 0) throw std::invalid_argument("RgbaImage: negative size");
    // Widened to size_t before multiplying, so that a large image doesn't overflow int.
    bytes_.resize(static_cast<size_t>(width) * height * 4);
    Fill(fill);
}

Rgba RgbaImage::At(int x, int y) const
{
    if (!Contains(x, y)) return Rgba::Clear();
    const uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void RgbaImage::Set(int x, int y, Rgba colour)
{
    if (!Contains(x, y)) return;
    uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

void RgbaImage::Blend(int x, int y, Rgba src)
{
    if (!Contains(x, y) || src.a == 0) return;
    if (src.a == 255) {
        Set(x, y, src);
        return;
    }
    Rgba dst = At(x, y);
    // Straight-alpha source-over in integer arithmetic.
    int outA = src.a + dst.a * (255 - src.a) / 255;
    if (outA == 0) {
        Set(x, y, Rgba::Clear());
        return;
    }
    auto channel = [&](int s, int d) {
        // Each colour is weighted by its alpha and divided by the result's: 200 at alpha 128 over
        // an opaque 100 gives (25600 + 12700) / 255 = 150.
        return static_cast<uint8_t>((s * src.a + d * dst.a * (255 - src.a) / 255) / outA);
    };
    Set(x, y, {channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b), static_cast<uint8_t>(outA)});
}

void RgbaImage::Fill(Rgba colour)
{
    FillRect(0, 0, width_, height_, colour);
}

// Replaces pixels without blending, so it can also clear. The rectangle is cut to the image first:
// x=-2, w=5 fills columns 0 to 2.
void RgbaImage::FillRect(int x, int y, int w, int h, Rgba colour)
{
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) Set(xx, yy, colour);
}

void RgbaImage::Draw(const RgbaImage& src, int x, int y)
{
    for (int sy = 0; sy < src.height_; ++sy)
        for (int sx = 0; sx < src.width_; ++sx) Blend(x + sx, y + sy, src.At(sx, sy));
}

RgbaImage RgbaImage::Scaled(int factor) const
{
    if (factor < 1) throw std::invalid_argument("RgbaImage::Scaled: factor below 1");
    RgbaImage out(width_ * factor, height_ * factor);
    // Integer division repeats each source pixel in a block: with factor 3, columns 0 to 2 all
    // read column 0.
    for (int y = 0; y < out.height_; ++y)
        for (int x = 0; x < out.width_; ++x) out.Set(x, y, At(x / factor, y / factor));
    return out;
}

// The rectangle may reach past the image; that part comes out clear. A negative size throws in the
// constructor.
RgbaImage RgbaImage::Cropped(int x, int y, int w, int h) const
{
    RgbaImage out(w, h);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) out.Set(xx, yy, At(x + xx, y + yy));
    return out;
}

RgbaImage RgbaImage::FlippedHorizontally() const
{
    RgbaImage out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.Set(width_ - 1 - x, y, At(x, y));
    return out;
}

int RgbaImage::CountOpaque() const
{
    int n = 0;
    // Starts at the first alpha byte and steps by pixel. Any alpha above 0 counts,
    // half-transparent pixels included.
    for (size_t i = 3; i < bytes_.size(); i += 4) n += bytes_[i] != 0;
    return n;
}
