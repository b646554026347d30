/*
 * Turns the argument list into a RunnerOptions and an error text, and supplies the usage text and
 * the fallback language. Run hands each unread argument to Flag, which takes a flag's value
 * through the same cursor, so a value is not read again as a flag. The first error ends the pass.
 * Only a pass without errors reaches CheckCombination, which compares flags with each other and
 * sets the mode, so it does not matter in which order they were typed. After an error the returned
 * options hold whatever was stored up to then and should not be used.
 */
#include "app/RunnerOptions.h"

#include "core/LocalDateTime.h"
#include "core/SaveTransfer.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace {
// The number must fill the whole text: "12x" stops at the x, so ptr is not end and the answer is
// false, although out already holds 12. Callers therefore read out only after true. from_chars
// takes no leading blank or plus sign and reports a number too large for T as an error. A minus
// sign is read only for signed types, so callers with an int test the range themselves.
template <class T> bool ParseWhole(const std::string& text, T& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// The fixed format refuses exponents: "1e3" is read up to the e and then fails the test against
// end. from_chars does accept "inf" and "nan", which is why isfinite is needed. The decimal mark
// is a point whatever the locale, so "2.5" passes and "2,5" does not.
bool ParseSeconds(const std::string& text, double& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out, std::chars_format::fixed);
    return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0;
}

// Reads the four numbers in the order left, top, right, bottom: "0,90,0,40" keeps 90 pixels clear
// at the top and 40 at the bottom. out is written only when all four are good.
bool ParseSafeArea(const std::string& text, SafeAreaInset& out)
{
    int values[4];
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        size_t comma = text.find(',', start);
        bool last = i == 3;
        // The first three numbers must be followed by a comma and the fourth must not. "1,2,3"
        // fails at i = 2 for want of a comma, "1,2,3,4,5" at i = 3 for having one.
        if (last != (comma == std::string::npos)) return false;
        std::string part = text.substr(start, last ? std::string::npos : comma - start);
        // An empty part, as in "1,,3,4", fails in ParseWhole.
        if (!ParseWhole(part, values[i]) || values[i] < 0) return false;
        // After the fourth number comma is npos and the sum wraps round to 0, but the loop ends
        // there and start is not used again.
        start = comma + 1;
    }
    out = {values[0], values[1], values[2], values[3]};
    return true;
}

// Good for one Run: the cursor, the error and the seen flags are not reset. It keeps a reference
// to the arguments, so the vector must outlive it.
class Parser {
public:
    explicit Parser(const std::vector<std::string>& args) : args_(args) {}

    RunnerOptionsParse Run()
    {
        while (error_.empty() && next_ < args_.size()) Flag(args_[next_++]);
        if (error_.empty()) CheckCombination();
        return {options_, error_};
    }

private:
    // Keeps the first message only. Flag may go on after a failure and fail again: "--seed 1
    // --seed" reports that the flag was given twice, not that its value is missing.
    void Fail(std::string message)
    {
        if (error_.empty()) error_ = std::move(message);
    }

    // The value after a flag; fails when there is none.
    std::optional<std::string> Value(const std::string& flag)
    {
        // Whatever comes next is the value, even when it looks like a flag: in "--seed --demo" the
        // seed is "--demo", which is then refused as not a number.
        if (next_ >= args_.size()) {
            Fail(flag + " needs a value");
            return std::nullopt;
        }
        return args_[next_++];
    }

    // Does not end the caller's branch: the value of a repeated flag is still taken and may
    // overwrite the first, but the error stops Run after this flag. The seen flag also tells
    // CheckCombination later that the flag was given.
    void Once(bool& seen, const std::string& flag)
    {
        if (seen) Fail(flag + " given twice");
        seen = true;
    }

    void Flag(const std::string& flag)
    {
        // Help does not cut the parse short, so an unknown flag after it is still an error. This
        // flag, --demo and --log-debug skip Once because repeating them changes nothing.
        if (flag == "--help" || flag == "-h") {
            options_.help = true;
        } else if (flag == "--demo") {
            options_.demo = true;
        } else if (flag == "--log-debug") {
            options_.logDebug = true;
        } else if (flag == "--headless") {
            Once(headless_, flag);
        } else if (flag == "--data-dir") {
            Once(dataDir_, flag);
            if (auto v = Value(flag)) {
                // The empty value is stored even though it was refused, which does no harm because
                // the error already marks the result as bad.
                if (v->empty()) Fail("--data-dir needs a folder name");
                options_.dataDir = *v;
            }
        } else if (flag == "--cloud-dir") {
            Once(cloudDir_, flag);
            if (auto v = Value(flag)) options_.cloudDir = *v; // empty: back to the data folder's cloud/
        } else if (flag == "--assets") {
            Once(assets_, flag);
            if (auto v = Value(flag)) {
                if (v->empty()) Fail("--assets needs a folder name");
                options_.assetsDir = *v;
            }
        } else if (flag == "--seconds") {
            Once(seconds_, flag);
            double s = 0;
            if (auto v = Value(flag)) {
                if (ParseSeconds(*v, s))
                    options_.seconds = s;
                else
                    Fail("--seconds needs a number of seconds >= 0, not '" + *v + "'");
            }
        } else if (flag == "--script") {
            Once(script_, flag);
            if (auto v = Value(flag)) {
                if (v->empty()) Fail("--script needs a file name");
                options_.scriptPath = *v;
            }
        } else if (flag == "--seed") {
            Once(seed_, flag);
            // The 32-bit type sets the upper limit: 4294967296 does not fit and is refused. A seed
            // of 0 is still a given seed, since the option is an optional.
            std::uint32_t seed = 0;
            if (auto v = Value(flag)) {
                if (ParseWhole(*v, seed))
                    options_.seed = seed;
                else
                    Fail("--seed needs a whole number from 0 to 4294967295, not '" + *v + "'");
            }
        } else if (flag == "--screenshot") {
            Once(screenshot_, flag);
            if (auto v = Value(flag)) {
                if (v->empty()) Fail("--screenshot needs a file name");
                options_.screenshotPath = *v;
            }
        } else if (flag == "--frames") {
            Once(frames_, flag);
            int frames = 0;
            if (auto v = Value(flag)) {
                // ParseWhole must come first, as frames means something only when it succeeds. 0
                // is refused here, so code that reads the option can count on at least one frame.
                if (ParseWhole(*v, frames) && frames >= 1)
                    options_.frames = frames;
                else
                    Fail("--frames needs a whole number >= 1, not '" + *v + "'");
            }
        } else if (flag == "--lang") {
            Once(lang_, flag);
            if (auto v = Value(flag)) {
                // The stored names are the same two strings that LanguageFromLocale returns, so
                // both sources of the language can be used alike. Change them together.
                if (*v == "ru")
                    options_.language = "Russian";
                else if (*v == "en")
                    options_.language = "English";
                else
                    Fail("--lang takes ru or en, not '" + *v + "'");
            }
        } else if (flag == "--safe-area") {
            Once(safeArea_, flag);
            // Only the form and the sign are checked here. Whether the insets leave any room
            // depends on the screen size, which the parser does not know.
            SafeAreaInset inset;
            if (auto v = Value(flag)) {
                if (ParseSafeArea(*v, inset))
                    options_.safeArea = inset;
                else
                    Fail("--safe-area takes four whole numbers of pixels >= 0 as L,T,R,B, not '" + *v + "'");
            }
        } else if (flag == "--clock") {
            Once(clock_, flag);
            if (auto v = Value(flag)) {
                if (auto time = LocalDateTime::Parse(*v))
                    options_.clock = *time;
                else
                    Fail("--clock takes a local date and time \"YYYY-MM-DD HH:MM:SS\", not '" + *v + "'");
            }
        } else if (flag == "--export") {
            Once(export_, flag);
            if (auto v = Value(flag)) {
                // RunExport passes this name to WriteExport along with the export folder, so a
                // name that brings its own folder is turned down before any mode starts.
                if (!SaveTransfer::IsPlainName(*v))
                    Fail("--export takes a file name without a folder (the export goes into the data folder's " +
                         std::string(SaveTransfer::kExportFolderName) + "/), not '" + *v + "'");
                options_.exportName = *v;
            }
        } else if (flag == "--import") {
            Once(import_, flag);
            if (auto v = Value(flag)) {
                if (v->empty()) Fail("--import needs a file name");
                options_.importPath = *v;
            }
        } else if (flag == "--ads") {
            Once(ads_, flag);
            if (auto v = Value(flag)) {
                if (auto behaviour = ParseLocalAdsBehaviour(*v))
                    options_.ads = *behaviour;
                else
                    Fail("--ads takes fill, nofill or failshow, not '" + *v + "'");
            }
        } else if (flag == "--review") {
            Once(review_, flag);
            if (auto v = Value(flag)) {
                // The inner comparison may treat anything but "fail" as ok because the outer test
                // has let through just these two words.
                if (*v == "ok" || *v == "fail")
                    options_.reviewFails = *v == "fail";
                else
                    Fail("--review takes ok or fail, not '" + *v + "'");
            }
        } else if (flag == "--time-host") {
            Once(timeHost_, flag);
            if (auto v = Value(flag)) {
                // Only an empty value is refused; the form of the address is not checked here.
                if (v->empty()) Fail("--time-host needs an address, e.g. http://127.0.0.1:8080");
                options_.timeHost = *v;
            }
        } else {
            // Stray words without dashes end up here too, as the command line has no positional
            // arguments.
            Fail("unknown option '" + flag + "'");
        }
    }

    // Runs after all flags are read. The exclusions come first, so that at most one of the mode
    // assignments below can apply, and the checks for flags that need a partner come last.
    void CheckCombination()
    {
        // Help wins over bad combinations: "--help --seconds 5" is accepted although --seconds
        // lacks --headless.
        if (options_.help) return;
        if (headless_ && screenshot_) return Fail("--headless and --screenshot cannot be used together");
        if (export_ && import_) return Fail("--export and --import cannot be used together");
        // Flags not named here, such as --seed or --lang, are let through with an export or
        // import. --seconds and --frames are caught further down, because --headless and
        // --screenshot are already ruled out: "--export a --seconds 5" fails with "--seconds needs
        // --headless".
        if ((export_ || import_) && (headless_ || screenshot_ || script_ || demo()))
            return Fail(std::string(export_ ? "--export" : "--import") + " runs without the game: no --headless, "
                                                                         "--screenshot, --script or --demo");
        // With none of these four flags the mode stays Windowed, the default in RunnerOptions.
        if (export_) options_.mode = RunnerOptions::Mode::Export;
        if (import_) options_.mode = RunnerOptions::Mode::Import;
        if (headless_) options_.mode = RunnerOptions::Mode::Headless;
        if (screenshot_) options_.mode = RunnerOptions::Mode::Screenshot;
        if (seconds_ && !headless_) return Fail("--seconds needs --headless");
        if (frames_ && !screenshot_) return Fail("--frames needs --screenshot");
        // A headless run needs something that ends it: a length, a script or both.
        if (headless_ && !seconds_ && !script_) return Fail("--headless needs --seconds N or --script FILE");
    }

    const std::vector<std::string>& args_;
    // Index of the first unread argument, moved on by both Run and Value.
    size_t next_ = 0;
    RunnerOptions options_;
    std::string error_;
    // These flags record what was typed, not what it was set to. A new flag that takes a value
    // needs one here for Once.
    bool headless_ = false, dataDir_ = false, cloudDir_ = false, assets_ = false, seconds_ = false, script_ = false,
         seed_ = false;
    bool screenshot_ = false, frames_ = false, lang_ = false, safeArea_ = false, clock_ = false;
    bool export_ = false, import_ = false;
    // Reads the option itself, because --demo has no seen flag.
    bool demo() const { return options_.demo; }
    bool timeHost_ = false, ads_ = false, review_ = false;
};

// The character after "ru" must end the language part: "ru", "ru_RU.UTF-8" and "ru.UTF-8" match,
// "run" does not. The tests run left to right and stop at the first mismatch, so a one-letter
// string is not read past its terminator.
bool StartsWithRu(const char* value)
{
    return value[0] == 'r' && value[1] == 'u' && (value[2] == '\0' || value[2] == '_' || value[2] == '.');
}
} // namespace

RunnerOptionsParse ParseRunnerOptions(const std::vector<std::string>& args)
{
    return Parser(args).Run();
}

// The text repeats by hand the rules that Flag and CheckCombination enforce, so a change to a flag
// has to be made here as well. Only the default frame count comes from its constant.
std::string RunnerUsage()
{
    std::ostringstream s;
    s << "usage: blockmerge [--data-dir DIR] [--cloud-dir DIR] [--assets DIR] [--lang ru|en] [--safe-area L,T,R,B] "
         "[--seed S]\n"
         "                  [--clock TIME] [--time-host URL] [--ads fill|nofill|failshow] [--review ok|fail]\n"
         "                  [--script FILE]\n"
         "       blockmerge --headless --seconds N [--script FILE] [--data-dir DIR] [--seed S] ...\n"
         "       blockmerge --screenshot FILE.png [--frames N] [--script FILE] [--data-dir DIR] ...\n"
         "       blockmerge --export NAME [--data-dir DIR]\n"
         "       blockmerge --import FILE [--data-dir DIR]\n"
         "       blockmerge --help\n"
         "\n"
         "Without --headless or --screenshot the game opens a window.\n"
         "  --headless           no window; a simulated clock of 1/60 s a frame; runs N seconds (or, with\n"
         "                       only --script, until the script ends) after the main scene is ready, then\n"
         "                       saves as on a pause and exits\n"
         "  --seconds N          simulated seconds to run once the main scene is ready (with --headless)\n"
         "  --screenshot FILE    draws offscreen and writes the last frame as a PNG\n"
         "  --frames N           frames to draw before the shot, counted once the main scene is ready\n"
         "                       (default "
      << RunnerOptions::kDefaultFrames
      << "; with --script: 1 after the script ends)\n"
         "  --script FILE        commands to play once the main scene is ready, one a line:\n"
         "                         wait S            let S seconds of unscaled time pass\n"
         "                         click NAME        press and release over a button or object\n"
         "                         drag CELL CELL    press on one cell, move to the other, release\n"
         "                         pause | resume    the app leaves or returns to the foreground (saves)\n"
         "                         dump              print the player record's JSON on one line\n"
         "                         targets           print what can be clicked or dragged now, as JSON\n"
         "                         text NAME         print the string a label shows\n"
         "                         clock +S | -S     move the device clock S seconds on or back\n"
         "                         kill              end the run at once, without the pause save\n"
         "                         # comment\n"
         "                       NAMEs hold ':' as they come: mob:0, RoomButton:Mining, HomeButton:Dungeon\n"
         "  --data-dir DIR       where the save lives (default $XDG_DATA_HOME/blockmerge, else\n"
         "                       ~/.local/share/blockmerge)\n"
         "  --cloud-dir DIR      keeps the cloud copy in DIR (a folder a sync tool keeps) from now on; the\n"
         "                       choice is stored beside the save; \"\" goes back to DATA/cloud (default);\n"
         "                       BLOCKMERGE_CLOUD_DIR does the same when the flag is not given\n"
         "  --assets DIR         the game's data: catalogues, texts, art, sounds (default: data/ beside the\n"
         "                       program, else ../share/blockmerge/data from it)\n"
         "  --seed S             fixes the random numbers (0..4294967295) so a run can be replayed\n"
         "  --clock TIME         the device's local time at start, \"YYYY-MM-DD HH:MM:SS\", years 1970 to\n"
         "                       9999; it runs on with the game's unscaled time, and stops at the end of\n"
         "                       9999 (default: the computer's local time)\n"
         "  --demo               the engine demo scene (a click counter) instead of the game\n"
         "  --log-debug          writes debug lines to the log too, among them the player record every\n"
         "                       5 seconds (off by default: they would crowd the log out)\n"
         "  --lang ru|en         the device language (default: from LC_ALL, LC_MESSAGES or LANG)\n"
         "  --safe-area L,T,R,B  pixels of the screen edges to keep clear, as on a notched phone\n"
         "  --export NAME        writes the saved game's text to DIR/exports/NAME, prints the path, exits\n"
         "  --import FILE        checks FILE as a saved game and makes it the saved game (the one it replaces\n"
         "                       is kept under USER.beforeimport); prints what it holds; exits 1 with the\n"
         "                       reason and nothing changed when FILE is not a saved game\n"
         "  --time-host URL      asks URL/time.php for the network time at start (default: nowhere, and\n"
         "                       the offline earnings go by the device clock)\n"
         "  --ads fill|nofill|failshow  what the stand-in advertising SDK does: adverts load and show\n"
         "                       (default), never load, or load but fail to show\n"
         "  --review ok|fail     whether the stand-in review flow succeeds (default ok)\n"
         "  --help               this text\n"
         "\n"
         "Exit status: 0 done, 1 failed (data folder, save store, drawing, an export or import), 2 bad\n"
         "command line or script.\n";
    return s.str();
}

std::string LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang)
{
    // The first value that is set and not empty decides alone: with LC_ALL "C" and LANG
    // "ru_RU.UTF-8" the answer is English, because LANG is not looked at. An empty string counts
    // as unset, and the null test must precede the look at the first character.
    for (const char* value : {lcAll, lcMessages, lang})
        if (value && value[0] != '\0') return StartsWithRu(value) ? "Russian" : "English";
    return "English";
}
