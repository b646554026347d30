/*
 * Starts the game into its main scene and compares the screen rectangles of named interface
 * objects, once for each pairing of language and bottom reserve. The fixture sets the language,
 * starts the game and applies the reserve; the tests then look objects up by name and measure
 * them. Two helpers, Overlap and Inside, decide every comparison, and ExpectApart and ExpectInside
 * add both rectangles to the failure message. Moving labels are checked at the start and end of
 * their way, not in between.
 */
#include "board/MobSO.h"
#include "economy/DisplayIncome.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "rooms/mining/DisplayResourcesCount.h"
#include "scenes/RoomNavigationBuilder.h"
#include "scenes/StartupHarness.h"
#include "scenes/rooms/MiningRoomBuilder.h"
#include "scenes/templates/ChapterStripTemplate.h"
#include "scenes/templates/DisplayIncomeTemplate.h"
#include "scenes/templates/IncomeInfoTemplate.h"
#include "scenes/templates/NewPopupTemplate.h"
#include "ui/NewPopupCanvas.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {
bool Overlap(const Rect& a, const Rect& b)
{
    // The comparisons are strict, so boxes that only touch count as apart: with a spanning x 0 to
    // 10 and b starting at x 10, b.x < a.x + a.w is 10 < 10, which is false.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(const Rect& inner, const Rect& outer)
{
    // The comparisons include equality, so a box that shares an edge with the outer one, or fills
    // it exactly, is still inside.
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

std::string Describe(const Rect& r)
{
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h) + ")";
}

// The interface's rectangles in English and Russian, with the advert banner's strip taken off the bottom
// of the screen and without it (the canvas then scales down): what must stay apart does, and what
// belongs to a box stays inside it.
class LayoutTest : public ::testing::TestWithParam<std::tuple<const char*, int>> {
protected:
    LayoutTest()
    {
        // The language has to be set before Start, since the interface is built with its texts
        // during start-up.
        Application::SetSystemLanguage(std::get<0>(GetParam()));
        h.StoreRecord(ReturningPlayer(300));
        h.Start();
        EXPECT_TRUE(h.StepUntil([] { return MainSceneReady::IsSet(); }));
        // The reserve goes on after the main scene is ready, and two frames pass so that the
        // rectangles read by the tests already reflect it.
        h.engine->SetBottomReserve(static_cast<float>(std::get<1>(GetParam())));
        h.Step(2);
    }
    // The system language is shared by the whole process, so it is put back for the tests that
    // follow.
    ~LayoutTest() override { Application::SetSystemLanguage("English"); }

    GameObject& Find(const std::string& name)
    {
        GameObject* object = h.engine->FindObjectByName(name, true);
        // Throwing ends the test with the missing name in the message, so callers can use the
        // reference without a check.
        if (!object) throw std::runtime_error("no object " + name);
        return *object;
    }
    static Rect Box(const GameObject& object) { return object.GetComponent<RectTransform>()->ScreenRect(); }
    Rect Box(const std::string& name) { return Box(Find(name)); }
    GameObject& Child(GameObject& parent, const std::string& name)
    {
        // Looks at direct children only; a nested object needs one call for each level, as with
        // the pop-up's window and its parts.
        for (GameObject* c : parent.children())
            if (c->name == name) return *c;
        throw std::runtime_error(parent.name + " has no " + name);
    }
    void ExpectApart(const std::string& a, const Rect& ra, const std::string& b, const Rect& rb)
    {
        EXPECT_FALSE(Overlap(ra, rb)) << a << " " << Describe(ra) << " overlaps " << b << " " << Describe(rb);
    }
    void ExpectInside(const std::string& a, const Rect& ra, const std::string& b, const Rect& rb)
    {
        EXPECT_TRUE(Inside(ra, rb)) << a << " " << Describe(ra) << " reaches out of " << b << " " << Describe(rb);
    }

    StartupHarness h;
};

TEST_P(LayoutTest, TheNewMobPopupsAdvertOfferLeavesTheNameAndOkClear)
{
    MobSO mob;
    mob.MobType = MobType::Skeleton;
    mob.MobTier = MobTier::First;
    NewPopupCanvas::Instance->InitializeNewPopup(mob);
    // Where the offer stands when adverts are ready.
    NewPopupCanvas::Instance->getx3Button->gameObject().SetActive(true);
    h.Step(30);
    GameObject& window = Child(Find(NewPopupTemplate::kName), "Window");
    const Rect box = Box(window);
    const std::vector<std::pair<std::string, Rect>> parts = {
        {"Title", Box(Child(window, "Title"))},
        {"image", Box(Child(window, "image"))},
        {"description", Box(Child(window, "description"))},
        {"getx3Button", Box(NewPopupCanvas::Instance->getx3Button->gameObject())},
        {"okButton", Box(NewPopupCanvas::Instance->okButton->gameObject())},
    };
    // Each part is tested against the window and against the parts after it, so every pair is
    // compared once: five parts give ten pairs.
    for (size_t i = 0; i < parts.size(); ++i) {
        ExpectInside(parts[i].first, parts[i].second, "the window", box);
        for (size_t j = i + 1; j < parts.size(); ++j)
            ExpectApart(parts[i].first, parts[i].second, parts[j].first, parts[j].second);
    }
}

TEST_P(LayoutTest, PotionCardNamesKeepClearOfTheirIcons)
{
    int cards = 0;
    for (auto* button : h.engine->FindObjectsOfType<Button>(true)) {
        GameObject& card = button->gameObject();
        // The prefix match at position 0 picks the potion cards out of all the buttons in the
        // scene.
        if (card.name.rfind("PotionButton:", 0) != 0) continue;
        ++cards;
        SCOPED_TRACE(card.name);
        const Rect name = Box(Child(card, "potionName")), count = Box(Child(card, "potionsCount"));
        for (const char* icon : {"BuffImage", "Bottle"}) {
            ExpectApart("potionName", name, icon, Box(Child(card, icon)));
            ExpectApart("potionsCount", count, icon, Box(Child(card, icon)));
            ExpectInside(icon, Box(Child(card, icon)), "the card", Box(card));
        }
        ExpectInside("potionName", name, "the card", Box(card));
    }
    // Without this count the test would pass when no card was found at all, for instance after a
    // change of the name prefix.
    EXPECT_EQ(cards, 8);
}

// A deposit's "+N" rises from under the mining strip into it, so neither end of its way lies under the
// Rooms button, and the end counters' labels stay on the screen.
TEST_P(LayoutTest, TheMiningPlusNRisesWhereNothingCoversIt)
{
    const Rect rooms = Box(RoomNavigationBuilder::kMenuButtonName);
    const Rect strip = Box(MiningRoomBuilder::kSmallStripName);
    // Converts the rise from reference pixels to screen pixels by the strip's real height. A strip
    // 60 pixels high on screen gives a scale of 60 / 40 = 1.5, so the label travels one and a half
    // times kRise.
    const float rise = DisplayIncomeTemplate::kRise * strip.h / 40; // the strip is 40 reference pixels high
    const Rect screen{0, 0, static_cast<float>(h.clockBackend.screen.width),
                      static_cast<float>(h.clockBackend.screen.height)};
    int labels = 0;
    for (auto* counter : h.engine->FindObjectsOfType<DisplayResourcesCount>(true)) {
        bool inStrip = false;
        // Climbs through the parents to see whether the counter belongs to the small strip;
        // counters elsewhere in the scene are skipped.
        for (const GameObject* o = &counter->gameObject(); o; o = o->parent())
            inStrip = inStrip || o->name == MiningRoomBuilder::kSmallStripName;
        if (!inStrip) continue;
        for (const auto& label : counter->DisplayIncomes) {
            ++labels;
            const Rect start = Box(label->gameObject());
            // Screen y grows downwards, so the end of the rise has the smaller y.
            const Rect end{start.x, start.y - rise, start.w, start.h};
            for (const Rect& at : {start, end}) {
                ExpectApart(label->gameObject().name, at, "the Rooms button", rooms);
                ExpectInside(label->gameObject().name, at, "the screen", screen);
                // Half a pixel of slack absorbs rounding: with the strip's bottom at 100, a label
                // at 99.5 still passes.
                EXPECT_GE(at.y + 0.5f, strip.y + strip.h) << "below the strip's bottom";
            }
        }
    }
    EXPECT_GT(labels, 0);
}

// The coins' "+N" rises from just under the coin read-out, where the dungeon's chapter strip begins: the
// chapter's name keeps clear of it the whole way and stays in the strip, clear of the Rooms button.
TEST_P(LayoutTest, TheCoinGainsRiseClearOfTheChapterTitle)
{
    const Rect title = Box(Child(Find(ChapterStripTemplate::kName), "ChapterNameText"));
    GameObject& gains = Find(IncomeInfoTemplate::kGainsName);
    // The scale comes from the gains' own box here: 45 pixels on screen would mean 45 / 30 = 1.5
    // times the reference rise.
    const float rise = DisplayIncomeTemplate::kRise * Box(gains).h / 30; // the gains' box is 30 pixels high
    for (const GameObject* label : gains.children()) {
        const Rect start = Box(*label);
        for (const Rect& at : {start, Rect{start.x, start.y - rise, start.w, start.h}})
            ExpectApart(label->name, at, "the chapter title", title);
    }
    // The loop above proves nothing if there are no labels, so their presence is checked as well.
    EXPECT_FALSE(gains.children().empty());
    ExpectInside("the chapter title", title, "the strip", Box(ChapterStripTemplate::kName));
    ExpectApart("the chapter title", title, "the Rooms button", Box(RoomNavigationBuilder::kMenuButtonName));
}

// Combine gives four runs of every test: both languages, each with a reserve of 0 and of 100.
INSTANTIATE_TEST_SUITE_P(LanguagesAndBanner, LayoutTest,
                         ::testing::Combine(::testing::Values("English", "Russian"), ::testing::Values(0, 100)),
                         [](const auto& info) {
                             // Builds a readable suffix such as EnglishWithBanner. GoogleTest
                             // accepts only letters, digits and underscores here, and each suffix
                             // must be unique.
                             return std::string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "WithBanner" : "WithoutBanner");
                         });
} // namespace
