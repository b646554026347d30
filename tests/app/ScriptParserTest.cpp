/*
 * Feeds script texts to ParseScript and script files to LoadScript, and compares the outcome with
 * the expected commands or the expected fault. A good text yields commands that carry their
 * one-based source line. A bad one yields an error, the line of the first fault and no commands.
 * Describe then joins the file name, the line if there is one, and the error into the message a
 * user reads.
 */
#include "app/ScriptParser.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
using Kind = ScriptCommand::Kind;

// Builds an expected command to compare as a whole. The one seconds field serves both the length
// of a wait and the signed shift of a clock command.
ScriptCommand Command(Kind kind, int line, double seconds = 0, std::string a = {}, std::string b = {})
{
    return {kind, line, seconds, std::move(a), std::move(b)};
}
} // namespace

TEST(ScriptParser, ReadsEachCommandWithItsLine)
{
    ScriptParse p = ParseScript("# a comment\n"
                                "wait 1.5\n"
                                "\n"
                                "  click   SpawnButton  \n"
                                "drag mob:0 spawner:1 # onto the spawner\r\n"
                                "pause\n"
                                "\t resume\n"
                                "dump\n"
                                "wait 0\n"
                                "click UpgradeElement:BuyNewMobCell:None\n"
                                "targets\n"
                                "text RoomButton:Mining # a label inside\n"
                                "clock +3600\n"
                                "clock -90.5\n"
                                "clock +0\n"
                                "click HomeButton:Dungeon\n"
                                "kill\n");
    ASSERT_TRUE(p.ok()) << p.error;
    const std::vector<ScriptCommand> expected = {
        Command(Kind::Wait, 2, 1.5),
        Command(Kind::Click, 4, 0, "SpawnButton"),
        Command(Kind::Drag, 5, 0, "mob:0", "spawner:1"),
        Command(Kind::Pause, 6),
        Command(Kind::Resume, 7),
        Command(Kind::Dump, 8),
        Command(Kind::Wait, 9, 0),
        Command(Kind::Click, 10, 0, "UpgradeElement:BuyNewMobCell:None"),
        Command(Kind::Targets, 11),
        Command(Kind::Text, 12, 0, "RoomButton:Mining"),
        Command(Kind::Clock, 13, 3600),
        Command(Kind::Clock, 14, -90.5),
        Command(Kind::Clock, 15, 0),
        Command(Kind::Click, 16, 0, "HomeButton:Dungeon"),
        Command(Kind::Kill, 17),
    };
    EXPECT_EQ(p.commands, expected);
}

TEST(ScriptParser, EmptyOrCommentOnlyScriptHasNoCommands)
{
    // The last text starts with the UTF-8 byte-order mark, which must not hide the # behind it.
    for (const char* text : {"", "\n\n", "# only\n   # comments\n", "\xEF\xBB\xBF# after a byte-order mark\n"}) {
        ScriptParse p = ParseScript(text);
        EXPECT_TRUE(p.ok()) << p.error;
        EXPECT_TRUE(p.commands.empty());
    }
    // The mark must not become part of the first word, or this would be an unknown command. The
    // hex escape ends at the w, which is no hex digit.
    ScriptParse bom = ParseScript("\xEF\xBB\xBFwait 1\n");
    ASSERT_TRUE(bom.ok()) << bom.error;
    EXPECT_EQ(bom.commands, std::vector<ScriptCommand>{Command(Kind::Wait, 1, 1)});
}

TEST(ScriptParser, StopsAtTheFirstFaultWithItsLine)
{
    struct Case {
        const char* text;
        int line;
        // Searched for inside the error, so a case may give just the telling part of a longer
        // message.
        const char* reason;
    };
    const Case cases[] = {
        {"wait 1\nclik SpawnButton\n", 2, "unknown command 'clik'"},
        {"Wait 1\n", 1, "unknown command 'Wait'"},
        {"wait\n", 1, "'wait' is written 'wait SECONDS'"},
        {"wait 1 2\n", 1, "'wait' is written 'wait SECONDS'"},
        {"# c\n\nwait -1\n", 3, "wait needs a number of seconds >= 0, not '-1'"},
        {"wait 1s\n", 1, "not '1s'"},
        {"wait inf\n", 1, "not 'inf'"},
        {"wait 1e3\n", 1, "not '1e3'"},
        {"dump\nclick\n", 2, "'click' is written 'click NAME'"},
        {"click a b\n", 1, "'click' is written 'click NAME'"},
        {"drag mob:0\n", 1, "'drag' is written 'drag CELL CELL'"},
        {"drag a b c\n", 1, "'drag' is written 'drag CELL CELL'"},
        {"pause now\n", 1, "'pause' is written 'pause'"},
        {"resume 1\n", 1, "'resume' is written 'resume'"},
        {"dump all\n", 1, "'dump' is written 'dump'"},
        {"wait 1\r\nwait x\r\n", 2, "not 'x'"},
        {"wait 1\nclick a\nwait 2\nbogus\nwait y\n", 4, "unknown command 'bogus'"},
        {"targets all\n", 1, "'targets' is written 'targets'"},
        {"text\n", 1, "'text' is written 'text NAME'"},
        {"text a b\n", 1, "'text' is written 'text NAME'"},
        {"clock\n", 1, "'clock' is written 'clock +S or clock -S'"},
        {"clock +1 +2\n", 1, "'clock' is written 'clock +S or clock -S'"},
        {"clock 60\n", 1, "clock needs a signed number of seconds such as +3600 or -90.5, not '60'"},
        {"clock +\n", 1, "not '+'"},
        {"clock -\n", 1, "not '-'"},
        {"clock +-5\n", 1, "not '+-5'"},
        {"clock ++5\n", 1, "not '++5'"},
        {"clock +1h\n", 1, "not '+1h'"},
        {"clock +inf\n", 1, "not '+inf'"},
        {"clock -1e3\n", 1, "not '-1e3'"},
        {"kill now\n", 1, "'kill' is written 'kill'"},
        {"Kill\n", 1, "unknown command 'Kill'"},
    };
    // These checks do not abort the test, so one run shows each case that breaks; the script text
    // identifies it.
    for (const Case& c : cases) {
        ScriptParse p = ParseScript(c.text);
        EXPECT_FALSE(p.ok()) << c.text;
        EXPECT_EQ(p.errorLine, c.line) << c.text;
        EXPECT_NE(p.error.find(c.reason), std::string::npos) << c.text << "-> " << p.error;
        EXPECT_TRUE(p.commands.empty()) << c.text; // nothing of a broken script runs
    }
}

TEST(ScriptParser, LoadsAFileAndNamesAMissingOne)
{
    TempFolder dir;
    // The stream is a temporary and closes here, before LoadScript opens the file.
    std::ofstream(dir / "s.txt") << "wait 2\nbad\n";
    ScriptParse p = LoadScript(dir / "s.txt");
    EXPECT_EQ(p.errorLine, 2);
    EXPECT_EQ(p.Describe("s.txt"), "s.txt:2: unknown command 'bad' (commands: wait, click, drag, pause, resume, dump, "
                                   "targets, text, clock, kill)");

    ScriptParse missing = LoadScript(dir / "none.txt");
    EXPECT_FALSE(missing.ok());
    // A fault of the file itself belongs to no line, so the message has no number after the name.
    EXPECT_EQ(missing.Describe("none.txt"), "none.txt: cannot read the script: no such file");

    // The folder exists, so a mere existence check would let it through; it needs its own error.
    ScriptParse folder = LoadScript(dir.Path());
    EXPECT_FALSE(folder.ok());
    EXPECT_NE(folder.error.find("not a file"), std::string::npos);
}
