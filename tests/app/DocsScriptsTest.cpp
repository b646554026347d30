/*
 * Plays the scripts in docs/ through RunApp and checks that each ends with kOk. A table row names
 * a script, the starting state and the clocks to run it at. For each row the test first compares
 * the script's heading with that state, then for every seed builds the state in a new temporary
 * folder with Prepare and runs the script once per clock. A separate test walks docs/ to catch a
 * script that nobody listed.
 */
#include "app/App.h"
#include "app/ExitCode.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {
// Both roots come from build definitions, so the tests do not depend on the working directory.
const std::filesystem::path kDocs = std::filesystem::path(BLOCKMERGE_SOURCE_DIR) / "docs";
const std::filesystem::path kTools = std::filesystem::path(BLOCKMERGE_BINARY_DIR);

enum class Start {
    Fresh,           // an empty data folder
    RecordFile,      // `prepared` (a file in docs/) stored as the record
    ReturningPlayer, // returning_player DIR `prepared`
    Crafter,         // board_shot ... --record crafter --data-dir DIR
};

struct DocsScript {
    const char* script;
    Start start;
    std::string prepared;
    // One run a device clock, in order, on the same folder; empty: one run at kDefaultClock.
    std::vector<std::string> clocks;
};

// GoogleTest prints parameters through this operator, so a failure names the script rather than
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const DocsScript& s)
{
    return out << s.script;
}

std::string ReadWhole(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The script's first comment lines, where it says what it starts from.
std::string Heading(const std::filesystem::path& script)
{
    std::istringstream lines(ReadWhole(script));
    std::string heading;
    // Stops at the first line that does not begin with #, a blank one included, so whatever the
    // checks look for must stand in the unbroken block at the top.
    for (std::string line; std::getline(lines, line) && line.rfind('#', 0) == 0;) heading += line + "\n";
    return heading;
}

// True only for exit status 0. The tool's output is discarded, so a failure shows just the command
// that was tried.
bool RunTool(const std::string& command)
{
    return std::system((command + " > /dev/null 2>&1").c_str()) == 0;
}

// Brings the data folder to the row's starting state before the app runs. It returns void because
// ASSERT_TRUE can only be used in such a function.
void Prepare(const DocsScript& c, const std::filesystem::path& data)
{
    switch (c.start) {
    case Start::Fresh: return;
    case Start::RecordFile: {
        std::filesystem::create_directories(data);
        // The store is local to this case, so it is destroyed before RunApp opens the same folder.
        SqlitePreferenceStore prefs(data);
        prefs.SetString("USER", ReadWhole(kDocs / c.prepared));
        return;
    }
    case Start::ReturningPlayer:
        // The quotes keep each argument whole for the shell: a prepared value such as 2026-12-25
        // 11:00:00 contains a space.
        ASSERT_TRUE(RunTool((kTools / "returning_player").string() + " '" + data.string() + "' '" + c.prepared + "'"));
        return;
    case Start::Crafter:
        // The picture is a by-product and goes beside the data folder, not into it. What the test
        // needs is the record left in data.
        ASSERT_TRUE(RunTool((kTools / "board_shot").string() + " '" + (data.parent_path() / "crafter.png").string() +
                            "' --record crafter --data-dir '" + data.string() + "'"));
        return;
    }
}

// Tests never read the computer's clock: a script that names no clock runs at this one.
constexpr const char* kDefaultClock = "2026-12-25 10:00:00";
const std::vector<int> kEverySeed{1, 2, 3, 4, 5, 6};
const std::vector<int> kTwoSeeds{2, 5};

class DocsScriptTest : public ::testing::TestWithParam<DocsScript> {};
} // namespace

// Every script in docs/ plays to its end, exit status 0, from what its first lines say it starts from:
// those from a fresh folder on every seed from 1 to 6, the others on two.
TEST_P(DocsScriptTest, PlaysToItsEndOnEverySeed)
{
    const DocsScript& c = GetParam();
    const auto script = kDocs / c.script;
    const std::string heading = Heading(script);
    // Ties the heading a reader follows to the state Prepare builds. For mining_session.txt it
    // must contain readfile('docs/past_tutorial.json'), so changing the table or the heading alone
    // fails here.
    switch (c.start) {
    case Start::Fresh:
        for (const char* tool : {"returning_player", "board_shot", "readfile("})
            EXPECT_EQ(heading.find(tool), std::string::npos) << c.script << " names a prepared record";
        break;
    case Start::RecordFile: EXPECT_NE(heading.find("readfile('docs/" + c.prepared + "')"), std::string::npos); break;
    case Start::ReturningPlayer:
        EXPECT_NE(heading.find("returning_player DIR \"" + c.prepared), std::string::npos);
        break;
    case Start::Crafter: EXPECT_NE(heading.find("--record crafter"), std::string::npos); break;
    }
    // Only clocks named in the table are looked for; a row without any runs at kDefaultClock and
    // its heading is not checked for one.
    for (const std::string& clock : c.clocks) EXPECT_NE(heading.find("--clock \"" + clock + "\""), std::string::npos);

    for (int seed : c.start == Start::Fresh ? kEverySeed : kTwoSeeds) {
        // A new folder for every seed keeps one seed's saved record out of the next run.
        TempFolder dir;
        const auto data = dir / "data";
        Prepare(c, data);
        const std::vector<std::string> clocks = c.clocks.empty() ? std::vector<std::string>{kDefaultClock} : c.clocks;
        // The clocks of one seed share the folder, so their order matters: in offline_night.txt
        // the 07:30 run starts from what the 07:00 run left. With two seeds that row makes four
        // runs.
        for (const std::string& clock : clocks) {
            const std::vector<std::string> args{
                "--headless", "--data-dir", data.string(), "--script", script.string(), "--seed", std::to_string(seed),
                "--lang",     "en",         "--clock",     clock};
            std::ostringstream out, err;
            // EXPECT rather than ASSERT lets the remaining clocks and seeds run after a failure,
            // and the message carries the script, the seed and the app's error text.
            EXPECT_EQ(RunApp(args, out, err), ExitCode::kOk) << c.script << " on seed " << seed << "\n" << err.str();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Docs, DocsScriptTest,
    ::testing::Values(DocsScript{"first_session.txt", Start::Fresh, "", {}},
                      DocsScript{"visit_rooms.txt", Start::Fresh, "", {}},
                      DocsScript{"mining_session.txt", Start::RecordFile, "past_tutorial.json", {}},
                      DocsScript{"dungeon_first_boss.txt", Start::RecordFile, "dungeon_first_boss.json", {}},
                      DocsScript{"achievements_first_boss.txt", Start::RecordFile, "dungeon_first_boss.json", {}},
                      DocsScript{"crafting_session.txt", Start::Crafter, "", {}},
                      DocsScript{"adverts.txt", Start::ReturningPlayer, "2026-12-25 11:00:00", {"2026-12-25 10:00:00"}},
                      DocsScript{"offline_night.txt",
                                 Start::ReturningPlayer,
                                 "2026-12-24 23:00:00",
                                 {"2026-12-25 07:00:00", "2026-12-25 07:30:00"}}),
    [](const ::testing::TestParamInfo<DocsScript>& info) {
        // Test names must be unique and may not contain a dot, so the name is the script's stem:
        // first_session.txt becomes firstXsession. The prepared file would not do, as two rows
        // share dungeon_first_boss.json.
        std::string name = std::filesystem::path(info.param.script).stem().string();
        for (char& ch : name)
            if (ch == '_') ch = 'X';
        return name;
    });

// Every script in docs/ is in the table above.
TEST(DocsScripts, EveryScriptIsPlayed)
{
    // This list is kept by hand and is not read from the table: a new script needs an entry in
    // both, as an entry here alone passes this test without the script being played.
    std::vector<std::string> listed{
        "first_session.txt",           "visit_rooms.txt",      "mining_session.txt", "dungeon_first_boss.txt",
        "achievements_first_boss.txt", "crafting_session.txt", "adverts.txt",        "offline_night.txt"};
    for (const auto& entry : std::filesystem::directory_iterator(kDocs)) {
        // The folder also holds files that are not scripts, such as the prepared JSON records.
        if (entry.path().extension() != ".txt") continue;
        EXPECT_NE(std::find(listed.begin(), listed.end(), entry.path().filename().string()), listed.end())
            << entry.path().filename() << " is not played by DocsScriptTest";
    }
}
