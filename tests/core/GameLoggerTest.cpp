/*
 * Checks that the static logger passes lines on only while its switch is on, each at its own
 * level, and that a component singleton is looked up in the scene before one is created.
 */
#include "core/GameLogger.h"
#include "core/MonoSingleton.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

TEST(GameLogger, WritesOnlyWhileSwitchedOnAtTheRightLevel)
{
    TestGame g;
    GameLogger::enableLogging = false;
    GameLogger::Log("quiet info");
    GameLogger::LogWarning("quiet warning");
    GameLogger::LogError("quiet error");
    EXPECT_TRUE(g.log().Lines().empty());
    GameLogger::enableLogging = true;
    GameLogger::Log("i");
    GameLogger::LogWarning("w");
    GameLogger::LogError("e");
    // The switch is static and outlives the TestGame, so leaving it on would let later tests write
    // log lines.
    GameLogger::enableLogging = false;
    ASSERT_EQ(g.log().Lines().size(), 3u);
    EXPECT_EQ(g.log().Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(g.log().Lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(g.log().Lines()[2].level, LogLevel::Error);
}

namespace {
struct Lonely : MonoSingleton<Lonely> {};
} // namespace

TEST(MonoSingleton, FindsAnExistingOneOrCreatesANamedObject)
{
    {
        TestGame g;
        auto& placed = GameObject::Create("placed").AddComponent<Lonely>();
        EXPECT_EQ(&Lonely::Instance(), &placed);
        GameObject::Create("second").AddComponent<Lonely>(); // not returned, not destroyed
        EXPECT_EQ(&Lonely::Instance(), &placed);
        EXPECT_NE(g.Find("second"), nullptr);
    }
    // The block above ended the first game, so this lookup starts without a Lonely and has to
    // create one.
    TestGame g;
    Lonely& made = Lonely::Instance(); // the old one went with its engine
    EXPECT_NE(made.name().find("Lonely"), std::string::npos);
    EXPECT_EQ(&Lonely::Instance(), &made);
}
