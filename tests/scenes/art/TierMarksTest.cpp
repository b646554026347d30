#include "scenes/art/TierMarks.h"
#include "board/CellController.h"
#include "board/CellsController.h"
#include "board/GameManager.h"
#include "board/MobCellsController.h"
#include "board/MobController.h"
#include "board/MobPicture.h"
#include "board/MobsDatabase.h"
#include "core/FixedLocalTime.h"
#include "core/RuntimeDB.h"
#include "platform/SpriteRenderer.h"
#include "scenes/StartupHarness.h"
#include "scenes/art/ArtNames.h"
#include "scenes/art/SpriteFactory.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/MobModelTemplate.h"
#include "support/TestAssets.h"
#include "ui/MainCameraController.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// The tile's pixels as text, one character a pixel: '#' light, '.' dark, ' ' anything else.
std::string Tile(const RgbaImage& image)
{
    std::string text;
    for (int y = 0; y < TierMarks::kTileHeight; ++y)
        for (int x = 0; x < TierMarks::kTileWidth; ++x) {
            const Rgba c = image.At(TierMarks::kLeft + x, TierMarks::kTop + y);
            text += c.r > 200 && c.g > 200 && c.b > 200 ? '#' : (c.r < 60 && c.g < 60 && c.b < 60 ? '.' : ' ');
        }
    return text;
}
} // namespace

// Every mob picture carries its tier's number, the six numbers all differ, the plain picture is the
// same figure without it, and the mark alone is the stamped tile.
TEST(TierMarksTest, EveryMobPictureShowsItsTierNumberAndAPlainOneIsKept)
{
    const SpriteFactory::SpriteMap sprites = SpriteFactory::BuildAll(TestAssets());
    for (MobType family : ArtNames::Families()) {
        std::set<std::string> tiles;
        for (MobTier tier : ArtNames::kTiers) {
            const std::string id = SpriteIds::Mob(family, tier);
            SCOPED_TRACE(id);
            ASSERT_TRUE(sprites.count(id));
            ASSERT_TRUE(sprites.count(TierMarks::PlainId(id)));
            const RgbaImage& marked = sprites.at(id);
            const RgbaImage& plain = sprites.at(TierMarks::PlainId(id));
            ASSERT_EQ(marked.Width(), plain.Width());
            int differing = 0;
            for (int y = 0; y < marked.Height(); ++y)
                for (int x = 0; x < marked.Width(); ++x)
                    if (!(marked.At(x, y) == plain.At(x, y))) {
                        EXPECT_GE(x, TierMarks::kLeft);
                        EXPECT_LT(x, TierMarks::kLeft + TierMarks::kTileWidth);
                        EXPECT_GE(y, TierMarks::kTop);
                        EXPECT_LT(y, TierMarks::kTop + TierMarks::kTileHeight);
                        ++differing;
                    }
            EXPECT_GT(differing, 0);
            tiles.insert(Tile(marked));
            // The mark alone, as a cell draws it for its mob, is the same tile.
            ASSERT_TRUE(sprites.count(TierMarks::MarkId(tier)));
            const RgbaImage& alone = sprites.at(TierMarks::MarkId(tier));
            for (int y = 0; y < TierMarks::kTileHeight; ++y)
                for (int x = 0; x < TierMarks::kTileWidth; ++x)
                    if (alone.At(x, y).a > 0) {
                        EXPECT_EQ(alone.At(x, y), marked.At(TierMarks::kLeft + x, TierMarks::kTop + y));
                    }
        }
        EXPECT_EQ(tiles.size(), 6u) << "six different numbers";
    }
}

// The mark is drawn on the cell's tile, not over the wall above it: a board or mining cell's mob stands
// kStandLift over the cell's centre, so the top of the tile lies that far down the picture, and the
// tile's frame is about a pixel wide.
TEST(TierMarksTest, TheMarkSitsInsideTheCellTile)
{
    const SpriteFactory::SpriteMap sprites = SpriteFactory::BuildAll(TestAssets());
    const RgbaImage& picture = sprites.at(SpriteIds::Mob(MobType::Slime, MobTier::First));
    const float artPixel = MobModelTemplate::kBodySize / static_cast<float>(picture.Height());
    const float tileTop = MobModelTemplate::kStandLift / artPixel;
    EXPECT_GE(TierMarks::kTop, tileTop + 1);
    EXPECT_GE(TierMarks::kLeft, 1 + 1);
    EXPECT_LE(TierMarks::kTop + TierMarks::kTileHeight, picture.Height() - 1);
}

namespace {
struct Area {
    float left, top, right, bottom; // world units, y up
    bool Inside(const Area& outer) const
    {
        return left >= outer.left && right <= outer.right && top <= outer.top && bottom >= outer.bottom;
    }
};

Area AreaOf(const SpriteRenderer& renderer)
{
    const Vec3 centre = renderer.gameObject().transform.position();
    const Vec3 scale = renderer.gameObject().transform.lossyScale();
    const float w = renderer.size.x * scale.x / 2, h = renderer.size.y * scale.y / 2;
    return {centre.x - w, centre.y + h, centre.x + w, centre.y - h};
}

bool Plain(const std::string& sprite)
{
    return sprite.ends_with(MobPicture::kPlainSuffix);
}

// The dungeon with two fighters of different tiers on its first two boxes, the camera there; an empty
// board cell.
class FighterMarkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        User user = ReturningPlayer(0);
        UserProgress& p = user.userProgress;
        p.CanUnlockedFightingCells = 2;
        for (int i = 0; i < 2; ++i) p.FightCells.emplace_back(i);
        p.CanUnlockedMobsCells = 1;
        p.MobCells.emplace_back(0);
        p.FightCells[0].Mob = MobReference("SlimeFirst");
        p.FightCells[1].Mob = MobReference("SlimeThird");
        h.StoreRecord(user);
        h.Start();
        ASSERT_TRUE(h.StepUntil([] { return MainSceneReady::IsSet(); }));
        ASSERT_TRUE(MainCameraController::Instance->MoveTo(RoomType::Dungeon));
        h.Step(150); // there, and every fighter has started
        for (const auto& cell : GameManager::Instance->FightCellsController->Cells)
            if (cell && cell->Mob()) fighters.emplace_back(cell.get());
        ASSERT_EQ(fighters.size(), 2u);
    }

    static const SpriteRenderer& Body(const CellController& cell) { return *cell.Mob()->material; }
    static const SpriteRenderer* CellMark(const CellController& cell)
    {
        for (const GameObject* child : cell.gameObject().children())
            if (child->name == TierMarks::kCellMarkName && child->activeInHierarchy())
                return child->GetComponent<SpriteRenderer>();
        return nullptr;
    }
    // Where the cell's mob's tier mark is drawn: stamped on its picture or by the cell.
    static Area MarkArea(const CellController& cell)
    {
        const SpriteRenderer& body = Body(cell);
        if (!Plain(body.sprite)) {
            const Area figure = AreaOf(body);
            const float pixel = (figure.right - figure.left) / kArtPixels;
            return {figure.left + TierMarks::kLeft * pixel, figure.top - TierMarks::kTop * pixel,
                    figure.left + (TierMarks::kLeft + TierMarks::kTileWidth) * pixel,
                    figure.top - (TierMarks::kTop + TierMarks::kTileHeight) * pixel};
        }
        const SpriteRenderer* mark = CellMark(cell);
        return mark ? AreaOf(*mark) : Area{};
    }
    // The cell's tile less its frame.
    static Area Tile(const CellController& cell)
    {
        Area tile = AreaOf(*cell.GetComponent<SpriteRenderer>());
        const float frame = (tile.right - tile.left) / kArtPixels;
        return {tile.left + frame, tile.top - frame, tile.right - frame, tile.bottom + frame};
    }
    static std::string ShownTier(const CellController& cell)
    {
        const MobSO* kind = MobsDatabase::GetMob(MobReference(cell.RecordMobId()));
        return kind ? TierMarks::MarkId(kind->MobTier) : "";
    }

    static constexpr float kArtPixels = 32;
    StartupHarness h;
    std::vector<CellController*> fighters;
};
} // namespace

// A fighter steps from its box to the boss and back: its tier mark stays inside the box's tile all the
// way, drawn once (the figure shows its plain picture), and names the fighter's tier.
TEST_F(FighterMarkTest, AFightersMarkStaysInsideItsCellsTile)
{
    float furthest = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        h.Step();
        for (CellController* cell : fighters) {
            SCOPED_TRACE(cell->gameObject().name + " frame " + std::to_string(frame));
            const Area mark = MarkArea(*cell), tile = Tile(*cell);
            EXPECT_TRUE(mark.Inside(tile)) << "mark " << mark.left << "," << mark.top << " tile " << tile.left << ","
                                           << tile.top << ".." << tile.right << "," << tile.bottom;
            EXPECT_TRUE(Plain(Body(*cell).sprite) == (CellMark(*cell) != nullptr)) << "one mark, not two";
            if (const SpriteRenderer* shown = CellMark(*cell)) {
                EXPECT_EQ(shown->sprite, ShownTier(*cell));
            }
            const Vec3 away = cell->Mob()->gameObject().transform.position() - cell->Container->transform.position();
            furthest = std::max(furthest, away.Length());
        }
    }
    EXPECT_GT(furthest, 0.3f) << "the fighters stepped toward the boss";
}

// Two fighters exchange boxes, then one goes back to the board: each box shows the mark of the fighter
// now on it, and the one on the board wears its mark in its picture again.
TEST_F(FighterMarkTest, TheMarkFollowsTheMobsThatComeAndGo)
{
    fighters[0]->CheckInteractions(fighters[1]);
    h.Step(2);
    for (CellController* cell : fighters) {
        SCOPED_TRACE(cell->gameObject().name);
        ASSERT_NE(CellMark(*cell), nullptr);
        EXPECT_EQ(CellMark(*cell)->sprite, ShownTier(*cell));
        EXPECT_TRUE(Plain(Body(*cell).sprite)) << Body(*cell).sprite;
    }
    CellController* free = nullptr;
    for (const auto& cell : GameManager::Instance->MobCellsController->Cells)
        if (cell && !cell->Mob() && !free) free = cell.get();
    ASSERT_NE(free, nullptr);
    MobController* leaving = fighters[0]->Mob();
    fighters[0]->CheckInteractions(free);
    h.Step(2);
    ASSERT_EQ(free->Mob(), leaving);
    EXPECT_EQ(Body(*free).sprite, "mob/SlimeThird");
    EXPECT_EQ(CellMark(*fighters[0]), nullptr) << "an empty box shows no mark";
    EXPECT_TRUE(Plain(Body(*fighters[1]).sprite));
}

TEST(TierMarksTest, ThePictureFollowsTheSetting)
{
    const FixedLocalTime clock;
    RuntimeDB::localUser = std::make_unique<User>();
    // A new user has the marks switched on.
    EXPECT_EQ(MobPicture::SpriteId("SlimeThird"), "mob/SlimeThird");
    RuntimeDB::localUser->Settings.tierMarks = false;
    EXPECT_EQ(MobPicture::SpriteId("SlimeThird"), "mob/SlimeThird.plain");
    // An empty name stays empty even with marks off, and does not become a bare ".plain".
    EXPECT_EQ(MobPicture::SpriteId(""), "");
    // Without a user the marked picture is used. Clearing the global user also keeps it from
    // reaching later tests.
    RuntimeDB::localUser.reset();
    EXPECT_EQ(MobPicture::SpriteId("SlimeThird"), "mob/SlimeThird");
}
