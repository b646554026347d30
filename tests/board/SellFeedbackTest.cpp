#include "board/BoardFixture.h"
#include "board/CellController.h"
#include "board/MobSO.h"
#include "core/LargeNumber.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"
#include "scenes/SellPriceDisplay.h"
#include "scenes/world/WorldAnchor.h"

namespace {
// Two mobs of different worth, so a stale price would show.
class SellFeedbackTest : public BoardTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(BoardPlayer({"SlimeFirst", "ZombieThird"}))); }

    SellPriceDisplay& Display()
    {
        const auto found = Engine::Current().FindObjectsOfType<SellPriceDisplay>();
        if (found.size() != 1) throw std::runtime_error("expected one sell price display");
        return *found[0];
    }
    Vec2 At(const std::string& cell) { return g().ScreenPointOf(Cell(cell).gameObject()); }
    static std::string Worth(const char* id)
    {
        return "+" + LargeNumber::ToString(CellController::SellPrice(*MobsDatabase::GetMob(MobReference(id))));
    }
    static bool Shown(const Ref<Text>& text) { return text->gameObject().activeInHierarchy(); }
};
} // namespace

// While a mob is held the price it would fetch stands by the sell cell, for that mob; none without a drag.
TEST_F(SellFeedbackTest, AHeldMobShowsWhatItWouldFetch)
{
    SellPriceDisplay& display = Display();
    EXPECT_FALSE(Shown(display.priceText));
    for (const auto& [cell, id] : {std::pair{"mob:0", "SlimeFirst"}, std::pair{"mob:1", "ZombieThird"}}) {
        g().backend().Press(At(cell));
        g().Step();
        g().backend().Move(At("sell"));
        g().Step(2);
        EXPECT_TRUE(Shown(display.priceText)) << cell;
        EXPECT_EQ(display.priceText->text, Worth(id));
        g().backend().Release(At(cell)); // back where it was: nothing sold
        g().Step(2);
        EXPECT_FALSE(Shown(display.priceText)) << cell;
    }
    EXPECT_EQ(progress().MobCells[1].Mob._id, "ZombieThird");
}

// A sale floats "+N" from the cell, of what it paid, and then goes.
TEST_F(SellFeedbackTest, ASaleShowsWhatItPaidWhereItHappened)
{
    SellPriceDisplay& display = Display();
    const double before = user().currency.Coins.Value();
    const float restingY = display.soldAnchor->offset.y;
    Drag("mob:1", "sell");
    ASSERT_TRUE(Shown(display.soldText));
    EXPECT_EQ(display.soldText->text, Worth("ZombieThird"));
    EXPECT_EQ("+" + LargeNumber::ToString(user().currency.Coins.Value() - before), display.soldText->text);
    g().StepSeconds(SellPriceDisplay::kSoldSeconds / 2);
    EXPECT_LT(display.soldAnchor->offset.y, restingY) << "it rises";
    EXPECT_LT(display.soldText->color.a, 1);
    g().StepSeconds(SellPriceDisplay::kSoldSeconds);
    EXPECT_FALSE(Shown(display.soldText));
}
