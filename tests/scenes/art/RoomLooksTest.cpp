/*
 * Reads the room statements that give each room its sky and blocks, from the game's own art and
 * from short texts. The game's art is checked against the sprites built from the same folder, so a
 * room cannot name a block that does not exist. The short texts pin down how values are read and
 * which message each fault gives.
 */
#include "scenes/art/RoomLooks.h"

#include "scenes/art/SpriteFactory.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

namespace {

const std::filesystem::path kData = TestAssets();

// Each sky has a colour of its own, so values that land in the wrong room are noticed. Only Mining
// has the optional back=.
const char* kFour = "room Main sky=#000001,#000002 ground=a fill=b\n"
                    "room Mining sky=#000003,#000004 ground=a fill=b back=c\n"
                    "room Dungeon sky=#000005,#000006 ground=a fill=b\n"
                    "room Crafting sky=#000007,#000008 ground=a fill=b\n";

std::string ReadError(const std::string& text)
{
    ArtLibrary library;
    // Loading stays outside the try, so only faults found by Read are returned as text; an error
    // from loading itself fails the test.
    library.LoadText(text, "rooms.art");
    try {
        RoomLooks::Read(library);
    } catch (const ArtError& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(RoomLooksTest, EveryRoomOfTheGameHasASkyAndBlocksThatExist)
{
    const auto looks = RoomLooks::Load(kData);
    const auto sprites = SpriteFactory::BuildAll(kData);
    ASSERT_EQ(looks.size(), 4u);
    for (const auto& [room, look] : looks) {
        EXPECT_EQ(look.room, room);
        EXPECT_EQ(look.skyTop.a, 255);
        EXPECT_EQ(look.skyBottom.a, 255);
        // An empty id is skipped because back may be left out; ground and fill are required by the
        // reader.
        for (const std::string& id : {look.ground, look.fill, look.back})
            if (!id.empty()) {
                EXPECT_TRUE(sprites.count(id)) << id;
            }
    }
    EXPECT_TRUE(looks.at(RoomType::Main).back.empty()) << "the main room is under open sky";
}

TEST(RoomLooksTest, ReadsEachRoomsValues)
{
    ArtLibrary library;
    library.LoadText(kFour, "rooms.art");
    const auto looks = RoomLooks::Read(library);
    const RoomLook& mining = looks.at(RoomType::Mining);
    EXPECT_EQ(mining.skyTop, Rgba::Opaque(0, 0, 3));
    EXPECT_EQ(mining.skyBottom, Rgba::Opaque(0, 0, 4));
    EXPECT_EQ(mining.ground, "a");
    EXPECT_EQ(mining.fill, "b");
    EXPECT_EQ(mining.back, "c");
    EXPECT_EQ(looks.at(RoomType::Crafting).skyTop, Rgba::Opaque(0, 0, 7));
}

TEST(RoomLooksTest, FaultsNameTheLine)
{
    const std::string four = kFour;
    EXPECT_EQ(ReadError(four), "");
    // A statement that is absent has no line to point at, hence the general "art files:" in front.
    EXPECT_EQ(ReadError(four.substr(0, four.rfind("room Crafting"))), "art files: no \"room Crafting\" statement");
    EXPECT_NE(ReadError(four + "room Main sky=#000000,#000000 ground=a fill=b\n")
                  .find("rooms.art:5: room 'Main' given twice"),
              std::string::npos);
    // The other rooms are absent as well, but a fault in a statement is reported before the check
    // that all rooms are there.
    EXPECT_NE(ReadError("room Attic sky=#000000,#000000 ground=a fill=b\n").find("rooms.art:1: unknown room 'Attic'"),
              std::string::npos);
    EXPECT_NE(ReadError("room Main sky=#000000 ground=a fill=b\n").find("sky needs two colours"), std::string::npos);
    EXPECT_NE(ReadError("room Main sky=#000000,blue ground=a fill=b\n").find("bad colour 'blue'"), std::string::npos);
    // One message lists all three required options; here only ground is left out.
    EXPECT_NE(ReadError("room Main sky=#000000,#000000 fill=b\n").find("needs sky=, ground= and fill="),
              std::string::npos);
    EXPECT_NE(ReadError("room Main sky=#000000,#000000 ground=a fill=b roof=c\n").find("unknown option 'roof'"),
              std::string::npos);
}
