/*
 * Feeds a tiny art text to ArtLibrary, lets MobSpriteBuilder turn it into recipes, renders them
 * and compares single pixel rows written as strings. The maps are a few pixels wide, so each
 * expected row can be worked out by hand from the canvas size, the margin and the anchors. The
 * last test edits the same text and checks the message of the ArtError that comes back.
 */
#include "scenes/art/MobSpriteBuilder.h"

#include "platform/assets/PixelArtRenderer.h"
#include "scenes/art/ArtNames.h"

#include <gtest/gtest.h>

namespace {

// Row() turns these exact colours into letters, so they must match the hex values in the palettes
// below.
constexpr Rgba kRed = Rgba::Opaque(255, 0, 0), kGreen = Rgba::Opaque(0, 255, 0), kBlue = Rgba::Opaque(0, 0, 255);

// Every family but Slime uses the narrow figure; gear differs by tier.
const char* kBase = R"(
mobcanvas size=12x10 margin=1
palette body
A #ff0000
end
palette body.Third
A #00ff00
end
palette metal
M #0000ff
end
map wide head=0,0,6
AAAAAA
AAAAAA
end
map narrow head=1,0,2 body=0,1,4
.AA.
AAAA
end
map cap head=0,1,2
.M.
MMM
end
map crown head=0,1
M.M
MMM
end
map vest body=0,0,1
M
end
family Slime    figure=wide   palette=body
family Zombie   figure=narrow palette=body
family Skeleton figure=narrow palette=body
family Spider   figure=narrow palette=body
family Creeper  figure=narrow palette=body
family Ember    figure=narrow palette=body
family Vex      figure=narrow palette=body
family Ender    figure=narrow palette=body
family Stray    figure=narrow palette=body
tier First
tier Second gear=cap:metal
tier Third
tier Fourth gear=crown:metal
tier Fifth  gear=vest:metal
tier Last   gear=cap:metal,vest:metal glow=#ffffff
)";

class MobSpriteBuilderTest : public ::testing::Test {
protected:
    std::map<std::string, RgbaImage> Build(const std::string& extra = "")
    {
        // Each test has a new fixture, so the text goes into an empty library. "mobs.art" is the
        // name that error messages quote.
        library.LoadText(std::string(kBase) + extra, "mobs.art");
        std::map<std::string, RgbaImage> out;
        for (const auto& r : MobSpriteBuilder::Recipes(library)) out[r.id] = PixelArtRenderer(library).Render(r);
        return out;
    }

    // Writes one row as text: A, g and M for the three palette colours, a dot for a fully
    // transparent pixel and '?' for anything else, such as the white glow.
    static std::string Row(const RgbaImage& image, int y)
    {
        std::string s;
        for (int x = 0; x < image.Width(); ++x) {
            Rgba c = image.At(x, y);
            s += c == kRed ? 'A' : c == kGreen ? 'g' : c == kBlue ? 'M' : c.a == 0 ? '.' : '?';
        }
        return s;
    }

    // Covers loading and recipe making, since either may throw. Text without a fault gives "", in
    // which no expected message is found, so the caller's check fails.
    std::string Error(const std::string& text)
    {
        try {
            ArtLibrary lib;
            lib.LoadText(text, "mobs.art");
            MobSpriteBuilder::Recipes(lib);
        } catch (const ArtError& e) {
            return e.what();
        }
        return "";
    }

    ArtLibrary library;
};

} // namespace

TEST_F(MobSpriteBuilderTest, MakesOneSpritePerKindOnTheMobCanvas)
{
    const auto sprites = Build();
    // Nine families times six tiers.
    ASSERT_EQ(sprites.size(), 54u);
    for (MobType f : ArtNames::Families())
        for (MobTier t : ArtNames::kTiers) {
            const RgbaImage& image = sprites.at("mob/" + ArtNames::Family(f) + ArtNames::Tier(t));
            EXPECT_EQ(image.Width(), 12);
            EXPECT_EQ(image.Height(), 10);
        }
    // The plain figure stands centred on the bottom margin.
    EXPECT_EQ(Row(sprites.at("mob/ZombieFirst"), 7), ".....AA.....");
    // The 4-wide figure on the 12-wide canvas starts at (12 - 4) / 2 = 4, and with a margin of 1
    // its last row is 10 - 1 - 1 = 8.
    EXPECT_EQ(Row(sprites.at("mob/ZombieFirst"), 8), "....AAAA....");
}

TEST_F(MobSpriteBuilderTest, GearIsPinnedToTheHeadAndStretchedToItsWidth)
{
    const auto sprites = Build();
    // Narrow head (2 wide, as wide as the cap's anchor): the cap is drawn as authored.
    EXPECT_EQ(Row(sprites.at("mob/ZombieSecond"), 6), "......M.....");
    // The head anchor is at column 1 of a figure that starts at 4, so the cap's column 0 lands on
    // 5. Its anchor row is 1, which puts its second row on the head's row 7 and its first on row
    // 6.
    EXPECT_EQ(Row(sprites.at("mob/ZombieSecond"), 7), ".....MMM....");
    EXPECT_EQ(Row(sprites.at("mob/ZombieSecond"), 8), "....AAAA....");
    // Wide head (6 wide): the cap's middle column repeats; the column past the anchor stays one.
    EXPECT_EQ(Row(sprites.at("mob/SlimeSecond"), 6), "...MMMMM....");
    // The head is 4 wider than the cap's anchor, so the cap grows from 3 to 7 columns. Figure and
    // cap are centred together: (12 - 7) / 2 rounds down to 2, which is why the slime starts at
    // column 2 here and at 3 under the crown.
    EXPECT_EQ(Row(sprites.at("mob/SlimeSecond"), 7), "..MMMMMMM...");
    EXPECT_EQ(Row(sprites.at("mob/SlimeSecond"), 8), "..AAAAAA....");
}

TEST_F(MobSpriteBuilderTest, AnchorWithoutWidthCentresTheGearUnstretched)
{
    const auto sprites = Build();
    // The crown's anchor gives no width, so it keeps its 3 columns. (6 - 3) / 2 rounds down to 1,
    // and 1 past the figure's left edge at 3 is column 4.
    EXPECT_EQ(Row(sprites.at("mob/SlimeFourth"), 6), "....M.M.....");
    EXPECT_EQ(Row(sprites.at("mob/SlimeFourth"), 7), "...AMMMAA...") << "3-wide crown over the 6-wide head";
}

TEST_F(MobSpriteBuilderTest, TierPaletteRecoloursThatTierOnly)
{
    const auto sprites = Build();
    // Third finds `body.Third` and turns green; the other tiers fall back to `body`.
    EXPECT_EQ(Row(sprites.at("mob/ZombieThird"), 8), "....gggg....");
    EXPECT_EQ(Row(sprites.at("mob/ZombieFirst"), 8), "....AAAA....");
}

TEST_F(MobSpriteBuilderTest, FigureWithoutTheGearsAnchorGoesWithoutIt)
{
    const auto sprites = Build();
    EXPECT_EQ(sprites.at("mob/SlimeFifth"), sprites.at("mob/SlimeFirst")) << "the wide figure has no body anchor";
    EXPECT_EQ(Row(sprites.at("mob/ZombieFifth"), 8), "....MMMM....") << "the vest is stretched over the body";
    EXPECT_EQ(Row(sprites.at("mob/ZombieFifth"), 7), ".....AA.....");
    const RgbaImage& last = sprites.at("mob/ZombieLast");
    EXPECT_EQ(Row(last, 8), "...?MMMM?...") << "both gear pieces, and the glow beside them";
    // The glow reaches row 9, the bottom margin, without moving the figure up.
    EXPECT_EQ(last.At(4, 9), Rgba::Opaque(255, 255, 255));
}

TEST_F(MobSpriteBuilderTest, FaultsPointAtTheStatement)
{
    std::string base = kBase;
    // The line must match kBase to the space: if find() gives npos, erase() throws
    // std::out_of_range and the test fails.
    auto without = [&](const std::string& line) {
        std::string text = base;
        text.erase(text.find(line), line.size());
        return text;
    };
    EXPECT_NE(Error(without("family Vex      figure=narrow palette=body\n")).find("no \"family Vex\" statement"),
              std::string::npos);
    EXPECT_NE(Error(without("tier Third\n")).find("no \"tier Third\" statement"), std::string::npos);
    EXPECT_NE(Error(base + "family Slimy figure=wide palette=body\n").find("unknown family 'Slimy'"),
              std::string::npos);
    EXPECT_NE(Error(base + "tier Sixth\n").find("unknown tier 'Sixth'"), std::string::npos);
    EXPECT_NE(Error(base + "tier First\n").find("tier 'First' given twice"), std::string::npos);
    EXPECT_NE(Error(base + "family Vex figure=wide palette=body\n").find("family 'Vex' given twice"),
              std::string::npos);
    // Both the tier name and the gear are wrong here, and the gear, which lacks its ":palette"
    // part, is the fault expected in the message.
    const std::string badGear = Error(base + "tier Sixth gear=cap\n");
    EXPECT_NE(badGear.find("mobs.art:"), std::string::npos) << badGear;
    EXPECT_NE(badGear.find("bad gear 'cap'"), std::string::npos) << badGear;
    std::string noMap = base;
    const std::string slime = "family Slime    figure=wide   palette=body";
    noMap.replace(noMap.find(slime), slime.size(), "family Slime figure=nothing palette=body");
    EXPECT_NE(Error(noMap).find("unknown map 'nothing'"), std::string::npos);
}
