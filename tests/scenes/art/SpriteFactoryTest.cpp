/*
 * Builds the game's real art with SpriteFactory and checks sizes, coverage and how far the mobs
 * differ, then breaks copies of the art files to check the error text. The tests on intact art
 * share one sprite map, built on first use. The tests on broken art each work in a folder of their
 * own, where they edit a file, build, and search the ArtError message.
 */
#include "scenes/art/SpriteFactory.h"

#include "platform/assets/ArtError.h"
#include "platform/assets/AssetTestFolder.h"
#include "scenes/art/ArtNames.h"
#include "scenes/art/SpriteIds.h"
#include "support/TestAssets.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

const std::filesystem::path kData = TestAssets();

// Built by the first caller and kept until the program ends, so references and pointers into the
// map stay valid across tests.
const SpriteFactory::SpriteMap& GameSprites()
{
    static const SpriteFactory::SpriteMap sprites = SpriteFactory::BuildAll(kData);
    return sprites;
}

// Walks the size of `a` and reads `b` at the same places, so `b` must be at least as large. The
// caller asserts 32x32 for both beforehand.
int DifferentPixels(const RgbaImage& a, const RgbaImage& b)
{
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) n += !(a.At(x, y) == b.At(x, y));
    return n;
}

// A file that cannot be opened gives "" and no error; in Replace() the search for `from` then
// fails and reports it.
std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A copy of the game's art files that a test may break.
class ArtCopy {
public:
    ArtCopy()
    {
        for (const auto& entry : std::filesystem::directory_iterator(kData / "art"))
            folder.Write("art/" + entry.path().filename().string(), ReadText(entry.path()));
    }
    std::string Text(const std::string& file) const { return ReadText(folder.Path() / "art" / file); }
    // Changes the first match only. A failed ASSERT leaves this method but not the calling test,
    // which goes on with the file unchanged.
    void Replace(const std::string& file, const std::string& from, const std::string& to)
    {
        std::string text = Text(file);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        folder.Write("art/" + file, text.replace(at, from.size(), to));
    }
    // 1-based line of the first line of `file` that contains `needle`.
    int LineOf(const std::string& file, const std::string& needle) const
    {
        std::istringstream in(Text(file));
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            if (line.find(needle) != std::string::npos) return n;
        // Lines count from 1, so 0 can only mean not found.
        return 0;
    }
    // Gives "" when the build succeeds, so a test that expects a message fails. Exceptions other
    // than ArtError pass through and fail the test too.
    std::string BuildError() const
    {
        try {
            SpriteFactory::BuildAll(folder.Path());
        } catch (const ArtError& e) {
            return e.what();
        }
        return "";
    }
    AssetTestFolder folder;
};

} // namespace

TEST(SpriteFactoryTest, BuildsEveryDocumentedSprite)
{
    const auto& sprites = GameSprites();
    for (const auto& id : SpriteIds::Required()) {
        auto it = sprites.find(id);
        ASSERT_NE(it, sprites.end()) << id;
        EXPECT_GT(it->second.CountOpaque(), 0) << id;
    }
    for (const auto& [id, image] : sprites) {
        // rfind with position 0 matches only at the start, so "resblock/" is not caught by
        // "block/" and needs its own test.
        if (id.rfind("block/", 0) == 0 || id.rfind("resblock/", 0) == 0) {
            EXPECT_EQ(image.Width(), 16) << id;
            // With a width of 16, 256 opaque pixels also mean at least 16 rows.
            EXPECT_EQ(image.CountOpaque(), 16 * 16) << id << ": tiles have no holes";
        }
        if (id.rfind("cell/", 0) == 0) {
            EXPECT_EQ(image.Width(), 32) << id;
        }
        for (const char* prefix : {"icon/", "potion/", "resource/", "weapon/"}) {
            if (id.rfind(prefix, 0) == 0) {
                EXPECT_EQ(image.Width(), 16) << id;
                EXPECT_EQ(image.Height(), 16) << id;
            }
        }
    }
    EXPECT_EQ(sprites.at(SpriteIds::kPanel).Width(), 24);
    EXPECT_EQ(sprites.at(SpriteIds::kSpawnButton).Width(), 32);
    EXPECT_EQ(sprites.at(SpriteIds::kSlot).Width(), 20);
}

TEST(SpriteFactoryTest, AllFiftyFourMobsStandOnTheGroundAndAreToldApart)
{
    const auto& sprites = GameSprites();
    std::vector<std::pair<std::string, const RgbaImage*>> mobs;
    for (MobType family : ArtNames::Families())
        for (MobTier tier : ArtNames::kTiers) {
            const std::string id = SpriteFactory::MobSpriteId(family, tier);
            const RgbaImage& image = sprites.at(id);
            ASSERT_EQ(image.Width(), 32) << id;
            ASSERT_EQ(image.Height(), 32) << id;
            // The figure's own pixels end on row 29; its outline is row 30.
            bool onGround = false;
            for (int x = 0; x < 32; ++x) onGround |= image.At(x, 30).a != 0;
            EXPECT_TRUE(onGround) << id;
            // Keeps a pointer, not a copy; the image lives in the shared map.
            mobs.emplace_back(id, &image);
        }
    ASSERT_EQ(mobs.size(), 54u);
    // Compares each pair once, 54 * 53 / 2 = 1431 pairs. Two mobs must differ in at least 20 of
    // their 1024 pixels.
    for (size_t i = 0; i < mobs.size(); ++i)
        for (size_t j = i + 1; j < mobs.size(); ++j)
            EXPECT_GE(DifferentPixels(*mobs[i].second, *mobs[j].second), 20)
                << mobs[i].first << " and " << mobs[j].first << " look alike";
}

TEST(SpriteFactoryTest, UndefinedCharacterInAMapNamesTheFileAndLine)
{
    ArtCopy art;
    // Put a character the slime palette lacks into the slime's eye row.
    art.Replace("mobs.art", "hAAIEEIIIIEEIAAa\nhAAIEeIIIIEeIAAa", "hAAIEEIIIIEEIAAa\nhAAIEeIIQIEeIAAa");
    const int line = art.LineOf("mobs.art", "hAAIEeIIQIEeIAAa");
    ASSERT_GT(line, 0);
    const std::string error = art.BuildError();
    const std::string where = (art.folder.Path() / "art" / "mobs.art").string() + ":" + std::to_string(line) + ": ";
    // The message has to begin with the path and line, not just contain them.
    EXPECT_EQ(error.rfind(where, 0), 0u) << error;
    EXPECT_NE(error.find("character 'Q' of map 'slime' is not in palette 'slime'"), std::string::npos) << error;
}

TEST(SpriteFactoryTest, BrokenArtStopsTheBuildWithAClearMessage)
{
    // `from` must match the shipped art text exactly, spacing included, so a change to one of
    // those lines needs the same change here. An empty `to` deletes the text.
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* message;
    };
    const Case cases[] = {
        {"icons.art", "sprite icon/coin coin:coin\n", "", "no sprite 'icon/coin'"},
        {"icons.art", "sprite icon/coin coin:coin\n", "sprit icon/coin coin:coin\n", "unknown statement 'sprit'"},
        {"icons.art", "sprite icon/gem gem:emerald", "sprite icon/coin gem:emerald",
         "sprite 'icon/coin' is already made"},
        {"icons.art", "sprite icon/gem gem:emerald", "sprite icon/gem gem:emerld", "unknown palette 'emerld'"},
        {"mobs.art", "family Vex      figure=vex       palette=vex\n", "", "no \"family Vex\" statement"},
        {"mobs.art", "tier Third  gear=helmet:iron\n", "", "no \"tier Third\" statement"},
    };
    for (const auto& c : cases) {
        // A new copy for each case, so the edits do not add up and each message comes from one
        // change.
        ArtCopy art;
        art.Replace(c.file, c.from, c.to);
        const std::string error = art.BuildError();
        EXPECT_NE(error.find(c.message), std::string::npos) << c.message << "\n -> " << error;
    }
}

TEST(SpriteFactoryTest, MissingArtFolderIsReported)
{
    // Nothing is written here, so there is no "art" folder inside. The build must report that as
    // an ArtError; any other exception type fails the check.
    AssetTestFolder empty;
    EXPECT_THROW(SpriteFactory::BuildAll(empty.Path()), ArtError);
}
