/*
 * Builds TextLayout objects from small inputs and compares the resulting lines, sizes and
 * positions with numbers worked out by hand. FixedMetrics stands in for a real font, so widths and
 * heights follow from integer arithmetic alone. Input fills in a single-run request that the tests
 * then adjust, Build turns it into lines of segments, and LineTexts flattens those back to strings
 * for comparison. The tests share no state, as each creates its own metrics and input.
 */
#include "platform/sdl/TextLayout.h"

#include <gtest/gtest.h>

namespace {
// Every character (UTF-8 code point) is half the size wide; lines are 1.2 sizes apart.
struct FixedMetrics : ITextMetrics {
    static int CodePoints(const std::string& s)
    {
        int n = 0;
        // UTF-8 continuation bytes have the form 10xxxxxx; counting the other bytes counts each
        // character once, so "привет" gives 6 although it takes 12 bytes.
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return n;
    }
    // The division comes after the multiplication, so the half pixel is lost once per string: at
    // size 25, "aaa" is 3 * 25 / 2 = 37, while three separate letters of 12 add up to 36.
    int Width(const std::string& s, int px, bool bold) override { return CodePoints(s) * px / 2 + (bold ? 1 : 0); }
    int LineSkip(int px, bool) override { return px * 6 / 5; }
    int Ascent(int px, bool) override { return px * 4 / 5; }
};

TextLayoutInput Input(const std::string& text, int size, int boxW, int boxH)
{
    TextLayoutInput in;
    in.runs = {{text, size}};
    in.fontSize = size;
    in.boxWidth = boxW;
    in.boxHeight = boxH;
    in.horizontal = 0;
    return in;
}

// A line holds several segments when its text comes from runs of different sizes, so they are
// joined before comparing.
std::vector<std::string> LineTexts(const TextLayout& layout)
{
    std::vector<std::string> out;
    for (auto& line : layout.lines) {
        std::string s;
        for (auto& seg : line.segments) s += seg.text;
        out.push_back(s);
    }
    return out;
}
} // namespace

TEST(TextLayout, WrapsWordsAtTheBoxEdgeAndKeepsExplicitBreaks)
{
    FixedMetrics m;
    struct Case {
        std::string text;
        int boxW;
        std::vector<std::string> lines;
    } cases[] = {
        {"aaa bbb ccc", 75, {"aaa bbb", "ccc"}}, // 20 px: words 30, spaces 10
        {"aaa bbb ccc", 69, {"aaa", "bbb", "ccc"}},
        {"aaa   bbb", 40, {"aaa", "bbb"}}, // spaces at a break vanish
        {"a\n\nb", 500, {"a", "", "b"}},
        {"привет мир", 70, {"привет", "мир"}}, // measured by letters, not bytes
        {"toolongword x", 50, {"toolongword", "x"}},
    };
    for (const Case& c : cases) {
        // At size 20 a letter is 10 px, so "aaa bbb" needs 70: it stays together in a box of 75
        // and is split at 69.
        TextLayout layout = TextLayout::Build(Input(c.text, 20, c.boxW, 1000), m);
        EXPECT_EQ(LineTexts(layout), c.lines) << c.text << " in " << c.boxW;
        EXPECT_EQ(layout.height, 24 * static_cast<int>(c.lines.size())) << c.text;
    }
    // The 11 letters take 110 px in a box of 50. The word is kept whole on its own line, and only
    // the fits flag reports the overflow.
    EXPECT_FALSE(TextLayout::Build(Input("toolongword x", 20, 50, 1000), m).fits);

    // A size change inside a word is no place to break it.
    TextLayoutInput glued = Input("", 20, 70, 1000);
    // The pieces measure 60 and 20 px, 80 together against a box of 70. Breaking before the K
    // would fit, but the line must break at the space, which carries "12" down with it.
    glued.runs = {{"aaa 12", 20}, {"K", 40}};
    EXPECT_EQ(LineTexts(TextLayout::Build(glued, m)), (std::vector<std::string>{"aaa", "12K"}));
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits)
{
    FixedMetrics m;
    struct Case {
        std::string text;
        int boxW, boxH;
    } cases[] = {{"Collect all coins now", 200, 60}, {"x2 Coins multiplier", 120, 90}, {"Hi", 300, 100}};
    // In the first case size 25 gives two lines of 30, exactly the 60 allowed, while 26 gives two
    // of 31. "Hi" already fits at 80 (80 wide, 96 high), so it skips the check one size up.
    for (const Case& c : cases) {
        TextLayoutInput in = Input(c.text, 80, c.boxW, c.boxH);
        in.bestFit = true;
        in.minFontSize = 8;
        TextLayout best = TextLayout::Build(in, m);
        ASSERT_TRUE(best.fits) << c.text;
        EXPECT_LE(best.width, c.boxW);
        EXPECT_LE(best.height, c.boxH);
        if (best.fontSize < 80) {
            TextLayoutInput bigger = in;
            bigger.bestFit = false;
            // The run carries its own size beside fontSize, so both must be raised for the text to
            // be laid out at the larger size.
            bigger.runs[0].size = bigger.fontSize = best.fontSize + 1;
            EXPECT_FALSE(TextLayout::Build(bigger, m).fits) << c.text << " could be " << best.fontSize + 1;
        }
    }
}

TEST(TextLayout, BestFitStopsAtTheMinimumAndSaysItDoesNotFit)
{
    FixedMetrics m;
    TextLayoutInput in = Input("a rather long sentence for a tiny box", 40, 30, 12);
    in.bestFit = true;
    in.minFontSize = 14;
    // At 14 a single line is already 14 * 6 / 5 = 16 high, more than the box's 12, so no wrapping
    // can help.
    TextLayout layout = TextLayout::Build(in, m);
    EXPECT_EQ(layout.fontSize, 14);
    EXPECT_FALSE(layout.fits);
}

TEST(TextLayout, SizeRunsShareABaselineAndScaleTogether)
{
    FixedMetrics m;
    TextLayoutInput in;
    in.runs = {{"Big ", 40}, {"small", 20}};
    in.fontSize = 40;
    in.boxWidth = in.boxHeight = 1000;
    in.scale = 1.5f; // a screen larger than the reference one
    TextLayout layout = TextLayout::Build(in, m);
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& segs = layout.lines[0].segments;
    ASSERT_EQ(segs.size(), 2u);
    EXPECT_EQ(segs[0].pixelSize, 60);
    EXPECT_EQ(segs[1].pixelSize, 30);
    EXPECT_EQ(segs[0].y, 0);
    // The smaller run is lowered by the difference in ascent, 48 - 24 = 24 px, which puts both on
    // one baseline.
    EXPECT_EQ(segs[1].y, m.Ascent(60, false) - m.Ascent(30, false));
    EXPECT_EQ(segs[1].x, m.Width("Big ", 60, false));
    EXPECT_EQ(layout.height, m.LineSkip(60, false));

    // Best fit shrinks both runs in proportion.
    in.boxWidth = 150;
    in.boxHeight = 40; // one line only
    in.bestFit = true;
    TextLayout fitted = TextLayout::Build(in, m);
    ASSERT_TRUE(fitted.fits);
    const auto& small = fitted.lines[0].segments;
    ASSERT_EQ(small.size(), 2u);
    // The tolerance of 1 leaves room for sizes being whole pixels.
    EXPECT_NEAR(small[0].pixelSize, 2 * small[1].pixelSize, 1);
}

TEST(TextLayout, AlignsShorterLinesInsideTheBlock)
{
    FixedMetrics m;
    TextLayoutInput in = Input("aaaaaaaa\nbb", 20, 1000, 1000); // 80 and 20 px
    // The shift is the share of the 80 - 20 = 60 px left beside the shorter line, measured against
    // the widest line and not the box of 1000. Only the first element names std::pair; the list's
    // type is deduced from it.
    for (auto [horizontal, x] : {std::pair{0.f, 0}, {0.5f, 30}, {1.f, 60}}) {
        in.horizontal = horizontal;
        TextLayout layout = TextLayout::Build(in, m);
        EXPECT_EQ(layout.width, 80);
        EXPECT_EQ(layout.lines[1].segments[0].x, x) << horizontal;
        EXPECT_EQ(layout.lines[1].segments[0].y, 24);
    }
}
