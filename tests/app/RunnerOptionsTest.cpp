/*
 * Checks how a command line becomes options and what happens when it cannot. The first tests hand
 * argument lists straight to ParseRunnerOptions, which gives back options and an error text. Two
 * others go through RunApp with string streams, so exit status, stdout and stderr are checked
 * together. The last ones give plain values to two helpers: the language taken from locale
 * variables, and the screen area left inside an inset.
 */
#include "app/RunnerOptions.h"
#include "app/App.h"
#include "app/ExitCode.h"
#include "core/LocalDateTime.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
using Mode = RunnerOptions::Mode;

// The expectation is not fatal: a refused list is reported with its error text, and the options
// are still returned so the caller's own checks run too.
RunnerOptions Parsed(const std::vector<std::string>& args)
{
    RunnerOptionsParse p = ParseRunnerOptions(args);
    EXPECT_TRUE(p.ok()) << p.error;
    return p.options;
}
} // namespace

TEST(RunnerOptions, ReadsEveryFlag)
{
    // The values differ from what an empty command line gives, so a flag that is accepted but not
    // stored shows up. The seed is the largest 32-bit unsigned number; one more is refused in the
    // table below.
    RunnerOptions h = Parsed({"--headless",
                              "--data-dir",
                              "/tmp/x",
                              "--cloud-dir",
                              "/mnt/sync/blockmerge",
                              "--assets",
                              "/opt/bm",
                              "--seconds",
                              "2.5",
                              "--script",
                              "s.txt",
                              "--seed",
                              "4294967295",
                              "--lang",
                              "ru",
                              "--safe-area",
                              "0,44,0,34",
                              "--clock",
                              "2024-02-29 23:59:59",
                              "--time-host",
                              "http://127.0.0.1:8080",
                              "--ads",
                              "failshow",
                              "--review",
                              "fail"});
    EXPECT_EQ(h.mode, Mode::Headless);
    EXPECT_EQ(h.dataDir, "/tmp/x");
    EXPECT_EQ(h.cloudDir, "/mnt/sync/blockmerge");
    // An empty folder name is a real value here: the option is set and holds an empty string,
    // unlike the unset one of an empty command line. --data-dir and --assets refuse the same
    // input.
    EXPECT_EQ(Parsed({"--cloud-dir", ""}).cloudDir, "") << "back to the data folder's own";
    EXPECT_EQ(h.assetsDir, "/opt/bm");
    EXPECT_EQ(h.seconds, 2.5);
    EXPECT_EQ(h.scriptPath, "s.txt");
    EXPECT_EQ(h.seed, 4294967295u);
    EXPECT_EQ(h.language, "Russian");
    // The order is left, top, right, bottom. The extra parentheses keep the commas inside the
    // braces from splitting the macro's arguments.
    EXPECT_EQ(h.safeArea, (SafeAreaInset{0, 44, 0, 34}));
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(h.clock.has_value());
    EXPECT_EQ(LocalDateTime::Format(*h.clock), "2024-02-29 23:59:59");
    EXPECT_EQ(h.timeHost, "http://127.0.0.1:8080");
    EXPECT_EQ(h.ads, LocalAdsBehaviour::FailShow);
    EXPECT_TRUE(h.reviewFails);
    EXPECT_EQ(Parsed({"--ads", "nofill"}).ads, LocalAdsBehaviour::NoFill);

    RunnerOptions s = Parsed({"--screenshot", "out.png", "--frames", "12", "--lang", "en"});
    EXPECT_EQ(s.mode, Mode::Screenshot);
    EXPECT_EQ(s.screenshotPath, "out.png");
    EXPECT_EQ(s.frames, 12);
    EXPECT_EQ(s.language, "English");

    RunnerOptions w = Parsed({});
    EXPECT_EQ(w.mode, Mode::Windowed);
    // The optionals are tested for presence, not value, so a stored 0 for seconds would fail here
    // as well.
    EXPECT_FALSE(w.dataDir || w.cloudDir || w.assetsDir || w.seconds || w.scriptPath || w.seed || w.frames ||
                 w.language || w.safeArea || w.clock || w.reviewFails || w.logDebug);
    EXPECT_EQ(w.timeHost, "") << "no network time unless asked";
    EXPECT_EQ(w.ads, LocalAdsBehaviour::Fill);

    EXPECT_EQ(Parsed({"--headless", "--script", "s.txt"}).seconds, std::nullopt); // runs until the script ends
    // Zero is a valid length and must stay apart from no length at all, which the line above
    // expects for a script run.
    EXPECT_EQ(Parsed({"--headless", "--seconds", "0"}).seconds, 0.0);
    EXPECT_TRUE(Parsed({"--help"}).help);
    EXPECT_TRUE(Parsed({"--headless", "--seconds", "1", "--log-debug"}).logDebug);
    EXPECT_FALSE(ParseRunnerOptions({"--help", "--bogus"}).ok()); // a bad flag is never hidden by --help
}

TEST(RunnerOptions, RefusesBadCommandLinesWithTheReason)
{
    struct Case {
        std::vector<std::string> args;
        // A fragment to find in the error, not the whole text. Rows that give only the quoted
        // value check that the message repeats what the user typed.
        std::string reason;
    };
    // Several rows sit just past a limit: 4294967296 is one over the largest seed, 0 frames is one
    // under the least, and 2025-02-29 fails where 2024-02-29 passes because only 2024 is a leap
    // year. The 2s and nan rows rule out a lenient number reader: strtod would stop at the s and
    // accept nan.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"headless"}, "unknown option 'headless'"},
        {{"--headless"}, "--headless needs --seconds N or --script FILE"},
        {{"--headless", "--seconds"}, "--seconds needs a value"},
        {{"--assets", ""}, "--assets needs a folder name"},
        {{"--assets", "a", "--assets", "b"}, "--assets"},
        {{"--headless", "--seconds", "-1"}, "--seconds needs a number"},
        {{"--headless", "--seconds", "2s"}, "not '2s'"},
        {{"--headless", "--seconds", "nan"}, "not 'nan'"},
        {{"--headless", "--seconds", "1", "--seconds", "2"}, "--seconds given twice"},
        {{"--seconds", "3"}, "--seconds needs --headless"},
        {{"--frames", "3"}, "--frames needs --screenshot"},
        {{"--screenshot", "a.png", "--frames", "0"}, "--frames needs a whole number >= 1"},
        {{"--screenshot", "a.png", "--frames", "1.5"}, "not '1.5'"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot", "a.png", "--headless", "--seconds", "1"}, "cannot be used together"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "4294967296"}, "not '4294967296'"},
        {{"--lang", "de"}, "--lang takes ru or en, not 'de'"},
        {{"--lang"}, "--lang needs a value"},
        {{"--ads", "always"}, "--ads takes fill, nofill or failshow, not 'always'"},
        {{"--ads", "fill", "--ads", "nofill"}, "--ads"},
        {{"--review", "yes"}, "--review takes ok or fail, not 'yes'"},
        {{"--data-dir", ""}, "--data-dir needs a folder name"},
        {{"--cloud-dir"}, "--cloud-dir needs a value"},
        {{"--cloud-dir", "a", "--cloud-dir", "b"}, "--cloud-dir given twice"},
        {{"--script", ""}, "--script needs a file name"},
        {{"--safe-area", "1,2,3"}, "--safe-area takes four whole numbers"},
        {{"--safe-area", "1,2,3,4,5"}, "not '1,2,3,4,5'"},
        {{"--safe-area", "1,-2,3,4"}, "not '1,-2,3,4'"},
        {{"--safe-area", "1,,3,4"}, "not '1,,3,4'"},
        {{"--clock"}, "--clock needs a value"},
        {{"--clock", "2026-12-25"}, "--clock takes a local date and time \"YYYY-MM-DD HH:MM:SS\", not '2026-12-25'"},
        {{"--clock", "2026-12-25T10:00:00"}, "not '2026-12-25T10:00:00'"},
        {{"--clock", "2025-02-29 10:00:00"}, "not '2025-02-29 10:00:00'"}, // no such day
        {{"--clock", "2026-12-25 24:00:00"}, "not '2026-12-25 24:00:00'"},
        {{"--clock", "1969-12-31 19:00:00"}, "not '1969-12-31 19:00:00'"}, // before the calendar starts
        {{"--clock", "-001-01-01 00:00:00"}, "not '-001-01-01 00:00:00'"},
        {{"--clock", "2026-12-25 10:00:00", "--clock", "2026-12-25 11:00:00"}, "--clock given twice"},
        {{"--time-host", ""}, "--time-host needs an address"},
        {{"--time-host", "a", "--time-host", "b"}, "--time-host given twice"},
    };
    for (const Case& c : cases) {
        RunnerOptionsParse p = ParseRunnerOptions(c.args);
        std::string shown;
        for (auto& a : c.args) shown += a + " ";
        EXPECT_FALSE(p.ok()) << shown;
        EXPECT_NE(p.error.find(c.reason), std::string::npos) << shown << "-> " << p.error;
    }
}

TEST(RunnerOptions, BadFlagPrintsUsageToStderrAndExitsTwo)
{
    std::ostringstream out, err;
    // Stdout must stay empty on a bad value, since the reason and the usage text both belong on
    // stderr. Help, below, is the opposite case: the same usage text on stdout, with success as
    // the status.
    EXPECT_EQ(RunApp({"--headless", "--seconds", "soon"}, out, err), ExitCode::kUsage);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("blockmerge: --seconds needs a number of seconds >= 0, not 'soon'"), std::string::npos);
    EXPECT_NE(err.str().find(RunnerUsage()), std::string::npos);

    std::ostringstream helpOut, helpErr;
    EXPECT_EQ(RunApp({"--help"}, helpOut, helpErr), ExitCode::kOk);
    EXPECT_EQ(helpOut.str(), RunnerUsage());
    EXPECT_EQ(helpErr.str(), "");
    // Only the presence of each text is checked, so the wording around them can change freely. The
    // entries from targets on, apart from --help before them, belong to the script language.
    for (const char* flag : {"--headless",
                             "--data-dir DIR",
                             "--assets DIR",
                             "--seconds N",
                             "--script FILE",
                             "--seed S",
                             "--screenshot FILE",
                             "--frames N",
                             "--lang ru|en",
                             "--safe-area L,T,R,B",
                             "--clock TIME",
                             "--time-host URL",
                             "--ads fill|nofill|failshow",
                             "--review ok|fail",
                             "--help",
                             "targets",
                             "text NAME",
                             "clock +S | -S",
                             "kill",
                             "RoomButton:Mining"})
        EXPECT_NE(RunnerUsage().find(flag), std::string::npos) << flag;
}

TEST(RunnerOptions, AssetsFolderWithoutTheGamesDataStopsTheRunBeforeAnythingStarts)
{
    TempFolder folder;
    std::ostringstream out, err;
    // The temporary folder exists but holds no game data, so the flags parse and the status is
    // kFailure, not kUsage. The save folder is named but not created beforehand, so finding it
    // afterwards would mean the store was opened before the assets check.
    EXPECT_EQ(RunApp({"--headless", "--seconds", "0", "--data-dir", (folder.Path() / "save").string(), "--assets",
                      folder.Path().string()},
                     out, err),
              ExitCode::kFailure);
    EXPECT_NE(err.str().find("blockmerge: --assets " + folder.Path().string() + " is not the game's data folder"),
              std::string::npos)
        << err.str();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save")) << "no save store for a run that cannot start";
}

TEST(RunnerOptions, DesktopLocalePicksTheDeviceLanguage)
{
    struct Case {
        // LC_ALL, LC_MESSAGES and LANG in order of precedence, with null for an unset variable, as
        // getenv gives it.
        const char *all, *messages, *lang;
        const char* language;
    };
    // The run row shows that the language code is compared whole: a test for the prefix ru alone
    // would take it for Russian.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "English"},
        {nullptr, nullptr, "ru_RU.UTF-8", "Russian"},
        {nullptr, nullptr, "ru", "Russian"},
        {nullptr, nullptr, "en_GB.UTF-8", "English"},
        {nullptr, nullptr, "run", "English"},
        {"", "ru_UA.UTF-8", "en_US.UTF-8", "Russian"}, // an empty variable counts as unset
        {"C", "ru_RU.UTF-8", nullptr, "English"},      // LC_ALL wins
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageFromLocale(c.all, c.messages, c.lang), c.language)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
}

TEST(RunnerOptions, SafeAreaInsetMustLeaveSomeScreen)
{
    // The width is 540 - 10 - 20 = 510 and the height 960 - 44 - 34 = 882, with the corner at 10,
    // 44.
    EXPECT_EQ(SafeAreaInset({10, 44, 20, 34}).On(540, 960), (Rect{10, 44, 510, 882}));
    // 270 + 270 uses up all 540, so a width of exactly zero already counts as no screen; the next
    // case overshoots the height by one.
    EXPECT_EQ(SafeAreaInset({270, 0, 270, 0}).On(540, 960), std::nullopt);
    EXPECT_EQ(SafeAreaInset({0, 0, 0, 961}).On(540, 960), std::nullopt);
}
