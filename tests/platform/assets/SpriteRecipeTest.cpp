/*
 * Turns the words of a sprite line into a recipe and checks each field, without loading art or
 * drawing. Line wraps a word list in a statement with a fixed file and line number. Valid lines
 * show how layers and options are read and what is left when options are absent, and malformed
 * ones must raise ArtError at that same position.
 */
#include "platform/assets/SpriteRecipe.h"

#include <gtest/gtest.h>

namespace {
ArtStatement Line(std::vector<std::string> words)
{
    return ArtStatement{"s.art", 3, std::move(words)};
}
} // namespace

TEST(SpriteRecipeTest, ReadsLayersAndOptions)
{
    // Covers a plain layer and one with both the flip mark and a signed offset, followed by each
    // option in turn.
    SpriteRecipe r = SpriteRecipe::Parse(Line({"sprite", "mob/x", "body:skin", "~hat:gold@2,-3", "size=32x30",
                                               "outline=#010203", "glow=#ffffff80", "place=bottom", "margin=2"}));
    EXPECT_EQ(r.id, "mob/x");
    ASSERT_EQ(r.layers.size(), 2u);
    EXPECT_EQ(r.layers[0].map, "body");
    EXPECT_EQ(r.layers[0].palette, "skin");
    EXPECT_FALSE(r.layers[0].flip);
    EXPECT_EQ(r.layers[1].map, "hat");
    EXPECT_TRUE(r.layers[1].flip);
    EXPECT_EQ(r.layers[1].x, 2);
    EXPECT_EQ(r.layers[1].y, -3);
    EXPECT_EQ(r.width, 32);
    EXPECT_EQ(r.height, 30);
    EXPECT_EQ(r.outline, Rgba::Opaque(1, 2, 3));
    EXPECT_FALSE(r.outlineFromPalette);
    // The last two hex digits are alpha: 80 is 128.
    EXPECT_EQ(r.glow, (Rgba{255, 255, 255, 128}));
    EXPECT_TRUE(r.placeBottom);
    EXPECT_EQ(r.margin, 2);
    EXPECT_EQ(r.source.line, 3);

    // Without options the width stays 0, meaning no fixed size, and the outline colour is left to
    // the palette. An outline of none clears that flag without setting a colour.
    SpriteRecipe plain = SpriteRecipe::Parse(Line({"sprite", "icon/a", "a:b"}));
    EXPECT_TRUE(plain.outlineFromPalette);
    EXPECT_FALSE(plain.outline);
    EXPECT_EQ(plain.width, 0);
    EXPECT_FALSE(SpriteRecipe::Parse(Line({"sprite", "icon/a", "a:b", "outline=none"})).outlineFromPalette);
}

TEST(SpriteRecipeTest, RejectsMalformedWordsAtTheirLine)
{
    // Each line has one fault. The place=top case brings a valid size so that only the word is
    // wrong, while place=bottom fails for lack of one.
    const std::vector<std::vector<std::string>> bad = {
        {"sprite", "x"},
        {"sprite", "x", "justmap"},
        {"sprite", "x", ":pal"},
        {"sprite", "x", "map:"},
        {"sprite", "x", "~:pal"},
        {"sprite", "x", "map:pal@1"},
        {"sprite", "x", "map:pal@a,b"},
        {"sprite", "x", "map:pal", "size=0x3"},
        {"sprite", "x", "map:pal", "size=big"},
        {"sprite", "x", "map:pal", "outline=blue"},
        {"sprite", "x", "map:pal", "place=top", "size=4x4"},
        {"sprite", "x", "map:pal", "place=bottom"},
        {"sprite", "x", "map:pal", "margin=-1"},
        {"sprite", "x", "map:pal", "colour=#000000"},
    };
    for (const auto& words : bad) {
        std::string joined;
        // Joined only to show the rejected line in a failure message.
        for (const auto& w : words) joined += w + " ";
        try {
            SpriteRecipe::Parse(Line(words));
            ADD_FAILURE() << "accepted: " << joined;
        } catch (const ArtError& e) {
            EXPECT_EQ(e.Line(), 3) << joined;
            EXPECT_EQ(e.File(), "s.art") << joined;
        }
    }
}
