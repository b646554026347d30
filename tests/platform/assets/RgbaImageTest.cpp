/*
 * Pins down colour parsing and the basic pixel operations on images of a few pixels, where each
 * result can be worked out by hand. Drawing and reading outside the image are harmless, which the
 * crop test also relies on past the right edge. Bad arguments such as a scale of 0 throw instead.
 */
#include "platform/assets/RgbaImage.h"

#include <gtest/gtest.h>

TEST(RgbaTest, ParsesHexAndClearAndRejectsTheRest)
{
    EXPECT_EQ(Rgba::Parse("#12ab3C"), (Rgba{0x12, 0xab, 0x3c, 255}));
    EXPECT_EQ(Rgba::Parse("#12ab3c80"), (Rgba{0x12, 0xab, 0x3c, 0x80}));
    EXPECT_EQ(Rgba::Parse("clear"), Rgba::Clear());
    // Each entry breaks one rule: the leading '#', exactly 6 or 8 digits, hex digits only, or a
    // known word.
    for (const char* bad : {"", "#", "12ab3c", "#12ab3", "#12ab3c8", "#12ab3g", "red", "#12ab3c800"})
        EXPECT_FALSE(Rgba::Parse(bad).has_value()) << bad;
}

TEST(RgbaImageTest, StoresBytesInRgbaOrderRowByRow)
{
    RgbaImage image(2, 2);
    image.Set(1, 0, {1, 2, 3, 4});
    image.Set(0, 1, {5, 6, 7, 8});
    // Pixel (1,0) fills bytes 4 to 7 and (0,1) starts at byte 8, one pitch further down. Untouched
    // pixels are zero.
    const std::vector<uint8_t> expected = {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0};
    EXPECT_EQ(image.Bytes(), expected);
    EXPECT_EQ(image.Pitch(), 8);
}

TEST(RgbaImageTest, IgnoresDrawingOffTheEdge)
{
    RgbaImage image(2, 2);
    image.Set(-1, 0, Rgba::Opaque(255, 0, 0));
    image.Set(2, 1, Rgba::Opaque(255, 0, 0));
    // The rectangle covers -5 up to but not including -5 + 6 = 1 on both axes, so only (0,0) is
    // inside.
    image.FillRect(-5, -5, 6, 6, Rgba::Opaque(0, 255, 0));
    EXPECT_EQ(image.CountOpaque(), 1);
    EXPECT_EQ(image.At(0, 0), Rgba::Opaque(0, 255, 0));
    EXPECT_EQ(image.At(7, 7), Rgba::Clear());
}

TEST(RgbaImageTest, BlendsSourceOverDestination)
{
    RgbaImage image(3, 1);
    image.Set(1, 0, Rgba::Opaque(0, 0, 200));
    image.Set(2, 0, Rgba::Opaque(0, 0, 200));
    image.Blend(0, 0, {200, 0, 0, 128}); // over clear: the source as it is
    image.Blend(1, 0, {200, 0, 0, 128}); // over opaque: half and half
    image.Blend(2, 0, Rgba::Clear());    // a clear source changes nothing
    EXPECT_EQ(image.At(0, 0), (Rgba{200, 0, 0, 128}));
    // Alpha 128 / 255 is about 0.502, giving red 100.4 and blue 99.6. The tolerance of 1 leaves
    // the rounding open.
    const Rgba mixed = image.At(1, 0);
    EXPECT_EQ(mixed.a, 255);
    EXPECT_NEAR(mixed.r, 100, 1);
    EXPECT_NEAR(mixed.b, 100, 1);
    EXPECT_EQ(image.At(2, 0), Rgba::Opaque(0, 0, 200));
}

TEST(RgbaImageTest, ScalesCropsAndFlipsPixelForPixel)
{
    RgbaImage image(2, 1);
    image.Set(0, 0, Rgba::Opaque(10, 0, 0));
    image.Set(1, 0, Rgba::Opaque(20, 0, 0));

    RgbaImage big = image.Scaled(3);
    ASSERT_EQ(big.Width(), 6);
    ASSERT_EQ(big.Height(), 3);
    // At scale 3, column 2 still comes from source column 0 and column 3 is the first from source
    // column 1.
    EXPECT_EQ(big.At(2, 2).r, 10);
    EXPECT_EQ(big.At(3, 0).r, 20);

    RgbaImage flipped = image.FlippedHorizontally();
    EXPECT_EQ(flipped.At(0, 0).r, 20);
    EXPECT_EQ(flipped.At(1, 0).r, 10);

    // Crop columns 0 to 3 read columns 3 to 6 of an image 6 wide, so only the last is outside.
    RgbaImage crop = big.Cropped(3, 1, 4, 1); // runs past the right edge: clear there
    EXPECT_EQ(crop.At(0, 0).r, 20);
    EXPECT_EQ(crop.At(3, 0), Rgba::Clear());
    EXPECT_THROW(image.Scaled(0), std::invalid_argument);
}
