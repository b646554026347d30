#include "app/simulation/GameSimulation.h"
#include "app/simulation/GreedyPlayer.h"
#include "platform/Log.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {
struct Move {
    double at;
    std::string line;
    bool done;
};

// The first two chapters of the active player, every move heard.
std::vector<Move> TracedEarlyGame()
{
    GameSimulation::Options options;
    options.assets = TestAssets();
    options.profile = GameSimulation::Profile::Active;
    options.lastChapter = MobType::Skeleton;
    options.untilLastBoss = false;
    options.limitSeconds = 3 * 3600;
    options.frameSeconds = 0.1;
    std::vector<Move> moves;
    options.trace = [&moves](double at, const std::string& line, bool done) { moves.push_back({at, line, done}); };
    EngineLog::SetEchoToStderr(false);
    GameSimulation::Run(options);
    EngineLog::SetEchoToStderr(true);
    return moves;
}

// "drag mob:3 mob:5" -> {3, 5}; false for any other move.
bool BoardCells(const std::string& line, int& from, int& to)
{
    std::istringstream words(line);
    std::string command, a, b;
    words >> command >> a >> b;
    if (command != "drag" || !a.starts_with("mob:") || !b.starts_with("mob:")) return false;
    from = std::stoi(a.substr(4));
    to = std::stoi(b.substr(4));
    return true;
}
} // namespace

// The trace says what the game did: a drag onto the crafting table that the table took is not reported
// refused for leaving the cells as they were, every refusal says why, and the player's merges, which go
// each way in turn, are all taken.
TEST(GreedyPlayerTraceTest, RefusedMovesAreRealAndMergesGoBothWays)
{
    const std::vector<Move> moves = TracedEarlyGame();
    int crafting = 0, forth = 0, back = 0;
    std::vector<std::string> unexplained, refusedBlocks, refusedMerges;
    for (const Move& move : moves) {
        if (move.line.starts_with("drag ResourceCraftButton:")) {
            ++crafting;
            // Only the runner can refuse a block: the table's slots are not cells.
            if (!move.done && move.line.find("[drag: ") == std::string::npos)
                refusedBlocks.push_back(std::to_string(move.at) + " " + move.line);
        }
        if (!move.done && !move.line.starts_with("no way to ") && move.line.find("  [") == std::string::npos)
            unexplained.push_back(std::to_string(move.at) + " " + move.line);
        int from = 0, to = 0;
        if (!BoardCells(move.line, from, to)) continue;
        ++(from < to ? forth : back);
        if (!move.done && move.line.find("board input went off during the drag") == std::string::npos)
            refusedMerges.push_back(std::to_string(move.at) + " " + move.line);
    }
    EXPECT_GT(crafting, 0) << "the run reaches the crafting table";
    EXPECT_TRUE(refusedBlocks.empty()) << refusedBlocks.size() << " of " << crafting
                                       << " blocks the table took reported refused, the first "
                                       << refusedBlocks.front();
    EXPECT_TRUE(unexplained.empty()) << unexplained.size() << " refusals without a reason, the first "
                                     << unexplained.front();
    EXPECT_GT(forth, 10);
    EXPECT_GT(back, 10);
    EXPECT_TRUE(refusedMerges.empty()) << refusedMerges.size() << " merges refused, the first "
                                       << refusedMerges.front();
}

// The player's hand keeps its pace on the game's clock at any frame length: a move every actionSeconds,
// not a frame later each time (at 0.1 s frames the hand was 15% slower than at 1/60 s).
class GreedyPlayerPaceTest : public ::testing::TestWithParam<double> {};

TEST_P(GreedyPlayerPaceTest, MovesComeAtTheHandsPaceWhateverTheFrame)
{
    GameSimulation::Options options;
    options.assets = TestAssets();
    options.profile = GameSimulation::Profile::Active;
    options.lastChapter = MobType::Zombie;
    options.untilLastBoss = false;
    options.limitSeconds = 300;
    options.frameSeconds = GetParam();
    std::vector<double> at;
    options.trace = [&at](double seconds, const std::string&, bool) { at.push_back(seconds); };
    EngineLog::SetEchoToStderr(false);
    GameSimulation::Run(options);
    EngineLog::SetEchoToStderr(true);
    double sum = 0;
    int gaps = 0;
    for (size_t i = 1; i < at.size(); ++i)
        if (const double gap = at[i] - at[i - 1]; gap < 1.0) {
            sum += gap;
            ++gaps;
        }
    ASSERT_GT(gaps, 100);
    EXPECT_NEAR(sum / gaps, GreedyPlayer::Pace{}.actionSeconds, 0.02);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, GreedyPlayerPaceTest, ::testing::Values(0.05, 0.1, 1.0 / 60));
