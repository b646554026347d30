/*
 * Turns a command line into one run of the game and an exit status. The arguments and the script
 * are checked first, then the language, debug flag and random seed are set, the folders and the
 * save store are opened, and the chosen mode runs with all of it in an AppContext. A failure on
 * the way becomes a line on `err` and an early return. The debug flag and the log file are put
 * back on return; the language and the seed stay as set.
 */
#include "app/App.h"

#include "app/AppContext.h"
#include "app/ExitCode.h"
#include "app/HeadlessMode.h"
#include "app/RunnerOptions.h"
#include "app/SaveTransferMode.h"
#include "app/ScreenshotMode.h"
#include "app/ScriptParser.h"
#include "app/WindowedMode.h"
#include "platform/Application.h"
#include "platform/AssetsFolder.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/RotatingLogFile.h"
#include "platform/SqlitePreferenceStore.h"

#include <cstdlib>
#include <exception>
#include <memory>
#include <ostream>

namespace {
constexpr const char* kLogFileName = "blockmerge.log";

void ChooseLanguage(const RunnerOptions& options)
{
    // The variables are passed in the POSIX order of precedence; one that is not set arrives as a
    // null pointer.
    Application::SetSystemLanguage(options.language.value_or(
        LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"))));
}

void SeedRandomNumbers(const RunnerOptions& options)
{
    if (options.seed) {
        Random::Seed(*options.seed);
        return;
    }
    // Logged so that a run can be replayed with --seed.
    EngineLog::Info("Random seed " + std::to_string(Random::SeedFromEntropy()));
}

int RunMode(const AppContext& context)
{
    switch (context.options.mode) {
    case RunnerOptions::Mode::Headless: return RunHeadless(context);
    case RunnerOptions::Mode::Screenshot: return RunScreenshot(context);
    case RunnerOptions::Mode::Windowed: return RunWindowed(context);
    case RunnerOptions::Mode::Export: return RunExport(context);
    case RunnerOptions::Mode::Import: return RunImport(context);
    }
    // Reached only by a value outside the enum; with no default case, the compiler can warn when a
    // new mode is not handled above.
    return ExitCode::kFailure;
}
} // namespace

int RunApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    RunnerOptionsParse parse = ParseRunnerOptions(args);
    if (!parse.ok()) {
        err << "blockmerge: " << parse.error << "\n\n" << RunnerUsage() << std::flush;
        return ExitCode::kUsage;
    }
    const RunnerOptions& options = parse.options;
    if (options.help) {
        out << RunnerUsage() << std::flush;
        return ExitCode::kOk;
    }

    // Loaded before any folder is opened, so a broken script ends the run with the usage status
    // and leaves the save store alone.
    std::optional<std::vector<ScriptCommand>> script;
    if (options.scriptPath) {
        ScriptParse loaded = LoadScript(*options.scriptPath);
        if (!loaded.ok()) {
            err << "blockmerge: " << loaded.Describe(*options.scriptPath) << std::endl;
            return ExitCode::kUsage;
        }
        script = std::move(loaded.commands);
    }

    ChooseLanguage(options);
    // The initialiser switches the flag and keeps the old value it gets back; the destructor
    // restores that on every return below.
    struct DebugLogScope {
        bool previous;
        ~DebugLogScope() { EngineLog::SetDebugEnabled(previous); }
    } debugLogScope{EngineLog::SetDebugEnabled(options.logDebug)};
    // Export and import draw no seed, so they log no seed line either.
    const bool transfer = options.mode == RunnerOptions::Mode::Export || options.mode == RunnerOptions::Mode::Import;
    if (!transfer) SeedRandomNumbers(options);

    std::filesystem::path dataFolder, assets;
    std::unique_ptr<SqlitePreferenceStore> prefs;
    try {
        assets = AssetsFolder::Locate(options.assetsDir, AssetsFolder::Executable());
        dataFolder = DataFolder::FromEnvironment(options.dataDir);
        prefs = std::make_unique<SqlitePreferenceStore>(dataFolder);
    } catch (const AssetsFolderError& e) {
        err << "blockmerge: " << e.what() << std::endl;
        return ExitCode::kFailure;
    } catch (const DataFolderError& e) {
        err << "blockmerge: " << e.what() << std::endl;
        return ExitCode::kFailure;
    } catch (const PreferenceStoreError& e) {
        err << "blockmerge: cannot open the save store: " << e.what() << std::endl;
        return ExitCode::kFailure;
    }

    // The engine log also goes to a file in the data folder, for reports.
    RotatingLogFile logFile(dataFolder / kLogFileName);
    // Declared after logFile and so destroyed before it: the engine log lets go of the file while
    // it still exists.
    struct LogFileScope {
        RotatingLogFile* previous;
        ~LogFileScope() { EngineLog::SetFile(previous); }
    } logFileScope{EngineLog::SetFile(&logFile)};

    try {
        // The context refers to the options, the store and the streams of this function, so it
        // must not outlive the call.
        return RunMode(AppContext{options, dataFolder, assets, *prefs, std::move(script), out, err});
    } catch (const std::exception& e) {
        err << "blockmerge: " << e.what() << std::endl;
        return ExitCode::kFailure;
    }
}
