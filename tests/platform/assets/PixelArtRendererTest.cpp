/*
 * Renders small sprites from a palette and map text held in memory and compares the pixels as
 * strings. SetUp loads the art library, Render turns a sprite line into an ArtStatement, a recipe
 * and then an image, and Row turns one image row back into letters. A test can therefore state its
 * input and its expected picture as short text. The error test also relies on where the lines of
 * the loaded text fall.
 */
#include "platform/assets/PixelArtRenderer.h"

#include <gtest/gtest.h>

namespace {

constexpr Rgba kRed = Rgba::Opaque(255, 0, 0), kBlue = Rgba::Opaque(0, 0, 255), kBlack = Rgba::Opaque(0, 0, 0);

class PixelArtRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        library.LoadText("palette rb\nR #ff0000\nB #0000ff\noutline #000000\nend\n"
                         "palette r\nR #ff0000\nend\n"
                         "map dot\nR\nend\n"
                         "map pair\nRB\nend\n"
                         // A brim five wide whose middle three sit over the anchor.
                         "map hat head=1,0,3\nRBRBR\nend\n",
                         "test.art");
    }

    RgbaImage Render(const std::string& line) const
    {
        ArtStatement st{"sprites.art", 7, {}};
        std::string word;
        // The added space ends the last word, which would otherwise be lost. Repeated spaces give
        // no empty words.
        for (char c : line + " ") {
            if (c == ' ') {
                if (!word.empty()) st.words.push_back(word);
                word.clear();
            } else {
                word += c;
            }
        }
        return PixelArtRenderer(library).Render(SpriteRecipe::Parse(st));
    }

    static std::string Row(const RgbaImage& image, int y)
    {
        std::string s;
        for (int x = 0; x < image.Width(); ++x) {
            Rgba c = image.At(x, y);
            // A colour outside the test palettes becomes '?', so a wrong colour can't pass for an
            // empty pixel.
            s += c == kRed ? 'R' : c == kBlue ? 'B' : c == kBlack ? 'k' : c.a == 0 ? '.' : '?';
        }
        return s;
    }

    ArtLibrary library;
};

} // namespace

TEST_F(PixelArtRendererTest, PlacesLayersInOrderAndMirrorsFlippedOnes)
{
    RgbaImage image = Render("sprite s dot:rb ~pair:rb@1,1 dot:r@2,1 size=3x2 outline=none");
    ASSERT_EQ(image.Width(), 3);
    ASSERT_EQ(image.Height(), 2);
    EXPECT_EQ(Row(image, 0), "R..");
    EXPECT_EQ(Row(image, 1), ".BR") << "mirrored pair reads BR, then the later dot covers its R";
}

TEST_F(PixelArtRendererTest, WithoutSizeTheSpriteIsAsLargeAsItsLayers)
{
    RgbaImage image = Render("sprite s pair:rb@3,2 outline=none");
    // The pair is 2 wide and 1 high, so its offset gives 3 + 2 = 5 columns and 2 + 1 = 3 rows.
    EXPECT_EQ(image.Width(), 5);
    EXPECT_EQ(image.Height(), 3);
}

TEST_F(PixelArtRendererTest, AnchoredLayerWidensOrNarrowsAtItsMiddle)
{
    auto hat = [&](int width) {
        // The recipe is built by hand to set the anchor name and width directly. The map's anchor
        // starts at column 1 and is 3 wide, so with x 2 the map begins at x 1. Asking for width 5
        // gives 5 - 3 + 5 = 7 drawn columns, and width 1 gives 3.
        SpriteRecipe r;
        r.id = "hat";
        r.width = 9;
        r.height = 1;
        r.outlineFromPalette = false;
        r.layers.push_back({"hat", "rb", 2, 0, "head", width});
        return Row(PixelArtRenderer(library).Render(r), 0);
    };
    EXPECT_EQ(hat(3), ".RBRBR...") << "same width: drawn as it is, anchor column 1 at x 2";
    EXPECT_EQ(hat(5), ".RBRRRBR.") << "the middle column repeats, brim columns stay";
    EXPECT_EQ(hat(1), ".RBR.....") << "middle columns dropped";
}

TEST_F(PixelArtRendererTest, PlaceBottomCentresTheDrawnPixelsOnTheBottomMargin)
{
    RgbaImage image = Render("sprite s dot:rb@0,0 size=5x4 place=bottom margin=1 outline=none");
    // With a margin of 1 the lowest usable row of 4 is row 2, and one pixel centred in 5 columns
    // lands at x 2, whatever offset the layer had.
    EXPECT_EQ(Row(image, 2), "..R..");
    EXPECT_EQ(image.CountOpaque(), 1);
    EXPECT_THROW(Render("sprite s pair:rb size=3x3 place=bottom margin=1"), ArtError) << "2 wide in a 1-wide room";
}

TEST_F(PixelArtRendererTest, OutlineComesFromThePaletteAndGlowRingsItCornersIncluded)
{
    const RgbaImage image = Render("sprite s dot:rb@2,2 size=5x5 glow=#00ff00");
    auto rowOf = [&](int y) {
        std::string s;
        for (int x = 0; x < 5; ++x) {
            Rgba c = image.At(x, y);
            s += c == Rgba::Opaque(0, 255, 0) ? 'G' : c == kBlack ? 'k' : c == kRed ? 'R' : '.';
        }
        return s;
    };
    EXPECT_EQ(rowOf(0), ".GGG.");
    // The outline touches only the four direct neighbours of the dot, so (1,1) is free for the
    // glow. The glow also fills diagonals around the outline, yet (0,0) stays empty because it
    // touches no outlined pixel.
    EXPECT_EQ(rowOf(1), "GGkGG");
    EXPECT_EQ(rowOf(2), "GkRkG");
    EXPECT_EQ(Render("sprite s dot:rb@1,1 size=3x3 outline=none").CountOpaque(), 1) << "outline=none turns it off";
    EXPECT_EQ(Render("sprite s dot:r@1,1 size=3x3").CountOpaque(), 1) << "a palette without outline draws none";
}

TEST_F(PixelArtRendererTest, CharacterMissingFromPaletteNamesTheRowTheMapAndThePalette)
{
    try {
        Render("sprite s pair:r");
        FAIL() << "expected an error";
    } catch (const ArtError& e) {
        // The exception points at the art file, while its message also names the sprite line that
        // asked for the map.
        EXPECT_EQ(e.File(), "test.art");
        EXPECT_EQ(e.Line(), 13) << "the line of the map row holding the character";
        const std::string what = e.what();
        EXPECT_NE(what.find("character 'B' of map 'pair' is not in palette 'r'"), std::string::npos) << what;
        EXPECT_NE(what.find("sprite 's' at sprites.art:7"), std::string::npos) << what;
    }
}
