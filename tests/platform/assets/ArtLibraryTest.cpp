/*
 * Feeds small pieces of .art text to an ArtLibrary and checks what it stores and how it words its
 * errors. Text comes in directly through LoadText or from disk through LoadDirectory and LoadFile;
 * palettes and maps are then fetched by name, while other lines are kept as statements. The
 * getters also take the statement that asks for the name, so that an error can point to it; kTest
 * fills that place where the name should be found.
 */
#include "platform/assets/ArtLibrary.h"

#include "AssetTestFolder.h"

#include <gtest/gtest.h>

namespace {

const ArtStatement kTest{"test", 1, {"test"}};

// Runs `text` through a fresh library and returns the error message ("" when there is none).
std::string LoadError(const std::string& text)
{
    ArtLibrary library;
    try {
        // The name serves as the label in messages, which is why the expected errors below begin
        // with "bad.art".
        library.LoadText(text, "bad.art");
    } catch (const ArtError& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(ArtLibraryTest, ReadsPalettesMapsAnchorsAndOtherStatements)
{
    ArtLibrary library;
    library.LoadText("# a comment\n"
                     "palette grass\n"
                     "  G #00ff00\n"
                     "  g #008000cc\n"
                     "  outline #102010\n"
                     "end\n"
                     "\n"
                     "map tuft head=1,0,2 foot=0,2\n"
                     "  .G.\n"
                     "  GgG\n"
                     "\n"
                     "  ggg\n"
                     "end\n"
                     "sprite icon/tuft tuft:grass\n",
                     "grass.art");

    const Palette& p = library.GetPalette("grass", kTest);
    EXPECT_EQ(p.Get('G'), Rgba::Opaque(0, 255, 0));
    // A fourth pair of digits is the alpha, here 0xcc; colours written with six digits are opaque.
    EXPECT_EQ(p.Get('g'), (Rgba{0, 128, 0, 0xcc}));
    // The palette text does not define '.', yet it is present and clear.
    EXPECT_TRUE(p.Has('.'));
    EXPECT_EQ(p.Get('.'), Rgba::Clear());
    EXPECT_FALSE(p.Has('x'));
    EXPECT_EQ(p.Named("outline"), Rgba::Opaque(0x10, 0x20, 0x10));

    const PixelMap& m = library.GetMap("tuft", kTest);
    ASSERT_EQ(m.Width(), 3);
    ASSERT_EQ(m.Height(), 3);
    EXPECT_EQ(m.At(1, 1), 'g');
    EXPECT_EQ(m.rowLines, (std::vector<int>{9, 10, 12})) << "rows keep their own line numbers";
    ASSERT_TRUE(m.Anchor("head"));
    // The third number of an anchor is its width, so "1,0,2" gives 2, and "0,2" without one gives
    // 0.
    EXPECT_EQ(m.Anchor("head")->w, 2);
    EXPECT_EQ(m.Anchor("foot")->y, 2);
    EXPECT_EQ(m.Anchor("foot")->w, 0);

    ASSERT_EQ(library.Statements().size(), 1u);
    EXPECT_EQ(library.Statements()[0].line, 14);
    EXPECT_EQ(library.Statements()[0].words, (std::vector<std::string>{"sprite", "icon/tuft", "tuft:grass"}));
}

TEST(ArtLibraryTest, ChildPaletteCopiesItsParentFromAnyFileOfTheFolder)
{
    AssetTestFolder folder;
    // "a_" sorts before "b_", so the child is read before its parent.
    folder.Write("a_child.art", "palette gold from metal\nM #ffd700\nend\n");
    folder.Write("b_parent.art", "palette metal\nM #808080\nm #404040\noutline #000000\nend\n");
    folder.Write("notes.txt", "palette ignored\nend\n");

    ArtLibrary library;
    library.LoadDirectory(folder.Path());
    // `gold` defines only 'M', which wins over the parent's. Its 'm' and outline come from
    // `metal`, although that palette is read later, so parents can be looked up only after the
    // whole folder is read.
    const Palette& gold = library.GetPalette("gold", kTest);
    EXPECT_EQ(gold.Get('M'), Rgba::Opaque(0xff, 0xd7, 0));
    EXPECT_EQ(gold.Get('m'), Rgba::Opaque(0x40, 0x40, 0x40));
    EXPECT_EQ(gold.Named("outline"), Rgba::Opaque(0, 0, 0));
    EXPECT_EQ(library.GetPalette("metal", kTest).Get('M'), Rgba::Opaque(0x80, 0x80, 0x80)) << "parent untouched";
    EXPECT_FALSE(library.HasPalette("ignored")) << "only .art files are read";
}

TEST(ArtLibraryTest, FaultsNameFileAndLine)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"map m\nAA\nA\nend\n", "bad.art:3: row of map 'm' is 1 wide, the first row is 2"},
        {"map m\nA A\nend\n", "bad.art:2: row of map 'm' contains a space"},
        {"\nmap m\nAA\n", "bad.art:2: map 'm' has no \"end\""},
        {"map m\nend\n", "bad.art:2: map 'm' has no rows"},
        {"map m head=1\nA\nend\n", "bad.art:1: bad anchor 'head=1'"},
        {"map m\nA\nend\nmap m\nA\nend\n", "bad.art:4: map 'm' is already defined at bad.art:1"},
        {"palette p\nA #00ff00\n", "bad.art:1: palette 'p' has no \"end\""},
        {"palette p\nA green\nend\n", "bad.art:2: bad colour 'green'"},
        {"palette p\n. #000000\nend\n", "bad.art:2: '.' is always clear"},
        {"palette p\nA\nend\n", "bad.art:2: expected \"CHARACTER COLOUR\""},
        {"palette p from\nend\n", "bad.art:1: expected \"palette NAME\""},
        {"palette p from q\nend\n", "bad.art:1: palette 'p' comes from unknown palette 'q'"},
        {"palette p from q\nend\npalette q from p\nend\n", "comes from itself"},
        {"palette p\nend\npalette p\nend\n", "bad.art:3: palette 'p' is already defined at bad.art:1"},
        {"end\n", "bad.art:1: \"end\" without a palette or map"},
    };
    for (const auto& c : cases) {
        const std::string error = LoadError(c.text);
        // Searches for a part of the error because the case of two palettes that come from each
        // other gives no file or line.
        EXPECT_NE(error.find(c.message), std::string::npos) << "text:\n" << c.text << "error: " << error;
    }
}

TEST(ArtLibraryTest, UnknownNamesAreReportedAtTheStatementThatUsesThem)
{
    ArtLibrary library;
    // Built by hand and never loaded, so the file and line in the error can only come from this
    // argument.
    const ArtStatement user{"icons.art", 42, {"sprite", "x", "nope:nope"}};
    try {
        library.GetMap("nope", user);
        FAIL() << "expected an error";
    } catch (const ArtError& e) {
        EXPECT_EQ(std::string(e.what()), "icons.art:42: unknown map 'nope'");
        EXPECT_EQ(e.File(), "icons.art");
        EXPECT_EQ(e.Line(), 42);
    }
    EXPECT_THROW(library.GetPalette("nope", user), ArtError);
}

TEST(ArtLibraryTest, MissingFolderOrFileIsAClearError)
{
    ArtLibrary library;
    // A missing folder must throw rather than count as an empty one, or the mistake would show
    // only later as unknown names.
    EXPECT_THROW(library.LoadDirectory("/nonexistent/blockmerge/art"), ArtError);
    EXPECT_THROW(library.LoadFile("/nonexistent/blockmerge/art/mobs.art"), ArtError);
}
