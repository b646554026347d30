// The browser's entry point: the windowed game on the page's canvas, one frame each time the browser
// draws. The page (web/blockmerge_page.js) turns the address's ?lang, ?seed and ?clock into runner
// flags, loads the store before start-up and calls in for pauses and runner commands.
#include "app/AppContext.h"
#include "app/AppSession.h"
#include "app/AppSprites.h"
#include "app/RunnerOptions.h"
#include "app/ScriptParser.h"
#include "core/LargeNumber.h"
#include "core/SaveTransfer.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MainSceneReady.h"
#include "platform/Random.h"
#include "platform/RotatingLogFile.h"
#include "platform/Services.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/web/IndexedDbPreferenceStore.h"
#include "platform/web/MainLoopJobs.h"

#include <emscripten.h>

#include <deque>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Defined in blockmerge_page.js.
extern "C" {
// Answers the command with this id: ok is 1 with the text it printed, or 0 with the reason it
// failed.
void bm_command_done(int id, int ok, const char* text);
void bm_page_ready();
}

namespace {
constexpr const char* kAssets = "/data";
constexpr const char* kFonts = "/fonts";
constexpr const char* kDataFolder = "/blockmerge"; // IndexedDB-backed files: cloud copies, exports, log

SdlBackendOptions BrowserBackendOptions()
{
    SdlBackendOptions options;
    options.fontDirectories = {kFonts};
    options.askFontConfig = false;
    options.targetFps = 0;
    return options;
}

// Owns the game and a queue of runner commands sent in by the page. One command plays at a time,
// over as many frames as it needs, and its answer goes back by id through bm_command_done.
// activeId_ is 0 while none plays, so the page's ids must not be 0.
class WebGame {
public:
    explicit WebGame(RunnerOptions options)
        : options_(std::move(options)),
          logFile_(std::filesystem::path(kDataFolder) / "blockmerge.log"), context_{options_, kDataFolder,  kAssets,
                                                                                    prefs_,   std::nullopt, out_,
                                                                                    std::cerr}
    {
        EngineLog::SetFile(&logFile_);
        backend_ = SdlBackend::CreateWindow("Block Merge", 540, 960, BrowserBackendOptions());
        RegisterSprites(*backend_, context_.assets);
        Application::SetUrlOpener([](const std::string& url) {
            EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
            return true;
        });
        session_ =
            std::make_unique<AppSession>(*backend_, context_.SessionServices(&audio_, &haptics_), std::nullopt, out_);
    }

    // A command is started before the step, so this frame is its first, and checked after it, so
    // one that ends within a single frame is answered in that frame. Worker jobs get a turn on
    // both sides of the step.
    void Frame()
    {
        RunWorkerJobs();
        StartNextCommand();
        const bool ok = session_->Step();
        if (activeId_ != 0) FinishCommand(ok);
        RunWorkerJobs();
        if (!readyTold_ && MainSceneReady::IsSet()) {
            readyTold_ = true;
            bm_page_ready();
        }
    }

    void Command(int id, std::string line) { commands_.push_back({id, std::move(line)}); }
    void SetPaused(bool paused) { session_->engine().SetApplicationPaused(paused); }
    IPreferenceStore& prefs() { return prefs_; }

private:
    struct Pending {
        int id;
        std::string line;
    };

    // Leaves the queue alone while a command plays. A line that does not parse is answered at once
    // and uses up this frame's turn: with a bad line and then a good one queued, the good one
    // starts on the next frame.
    void StartNextCommand()
    {
        if (activeId_ != 0 || commands_.empty()) return;
        Pending next = std::move(commands_.front());
        commands_.pop_front();
        ScriptParse parse = ParseScript(next.line);
        if (!parse.ok()) {
            bm_command_done(next.id, 0, parse.error.c_str());
            return;
        }
        // Emptied so that the answer carries only what is printed from here on.
        out_.str("");
        session_->Play(std::move(parse.commands));
        activeId_ = next.id;
    }

    void FinishCommand(bool stepped)
    {
        const ScriptPlayer* player = session_->script();
        // A step that returned false ends the command even if its player has not finished, as does
        // a missing player.
        if (stepped && player && !player->Finished()) return;
        const int id = activeId_;
        activeId_ = 0;
        if (!player || !player->Failed()) {
            bm_command_done(id, 1, out_.str().c_str());
        } else {
            bm_command_done(id, 0, player->Error().c_str());
            session_->Play({}); // the next command starts on a clean player
        }
        out_.str("");
    }

    // Members are built in this order: context_ is given options_, prefs_ and out_, so it must
    // stay below them, and session_ stays below the backend, audio and haptics it is given so that
    // it is destroyed before them.
    RunnerOptions options_;
    IndexedDbPreferenceStore prefs_;
    RotatingLogFile logFile_;
    std::ostringstream out_;
    AppContext context_;
    std::unique_ptr<SdlBackend> backend_;
    SdlAudioDevice audio_;
    NoHaptics haptics_;
    std::unique_ptr<AppSession> session_;
    std::deque<Pending> commands_;
    int activeId_ = 0;
    bool readyTold_ = false;
};

WebGame* g_game = nullptr;

// An exception must not escape into the browser's loop, so it is logged and the loop cancelled: no
// further frame runs, and queued commands stay unanswered.
void RunFrame(void*)
{
    try {
        g_game->Frame();
    } catch (const std::exception& e) {
        EngineLog::Error(std::string("Frame failed: ") + e.what());
        emscripten_cancel_main_loop();
    }
}
} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void bm_command(int id, const char* line)
{
    if (g_game) g_game->Command(id, line);
}

extern "C" EMSCRIPTEN_KEEPALIVE void bm_set_paused(int paused)
{
    if (g_game) g_game->SetPaused(paused != 0);
}

// The stored record written to the export folder; the file's path, or why it could not be written.
extern "C" EMSCRIPTEN_KEEPALIVE const char* bm_export()
{
    // Static so that the returned pointer outlives the call; the caller must copy the text before
    // the next export overwrites it.
    static std::string answer;
    const std::optional<std::string> text = g_game ? SaveTransfer::StoredText(g_game->prefs()) : std::nullopt;
    if (!text) return (answer = "there is no readable saved game").c_str();
    try {
        answer = SaveTransfer::WriteExport(*text, SaveTransfer::exportFolder, SaveTransfer::ExportName()).string();
    } catch (const std::exception& e) {
        answer = e.what();
    }
    return answer.c_str();
}

// Installs the file's record in the running game: "ok:" and its summary, or why not (nothing changed).
extern "C" EMSCRIPTEN_KEEPALIVE const char* bm_import(const char* path)
{
    static std::string answer;
    SaveTransfer::Checked checked = SaveTransfer::ReadFile(path);
    if (!checked.ok()) return (answer = checked.error).c_str();
    // Copied out first, because the install below takes checked over.
    const SaveTransfer::Summary summary = checked.summary;
    if (!SaveTransfer::InstallInGame(std::move(checked)))
        return (answer = "the current record could not be kept").c_str();
    answer = "ok:level " + std::to_string(summary.level) + ", " + LargeNumber::ToString(summary.coins) + " coins";
    return answer.c_str();
}

int main(int argc, char** argv)
{
    EngineLog::SetEchoToStderr(true);
    std::vector<std::string> args(argv + 1, argv + argc);
    RunnerOptionsParse parse = ParseRunnerOptions(args);
    if (!parse.ok()) {
        std::cerr << "blockmerge: " << parse.error << std::endl;
        // Bad flags do not stop the page: the error is printed and the game starts on the
        // defaults.
        parse = ParseRunnerOptions({});
    }
    Application::SetSystemLanguage(parse.options.language.value_or("English"));
    if (parse.options.seed)
        Random::Seed(*parse.options.seed);
    else
        EngineLog::Info("Random seed " + std::to_string(Random::SeedFromEntropy()));
    // The folder must exist before WebGame, whose log file lies in it.
    std::filesystem::create_directories(kDataFolder);
    SaveTransfer::exportFolder = SaveTransfer::ExportFolder(kDataFolder);
    try {
        g_game = new WebGame(std::move(parse.options)); // lives as long as the page
    } catch (const std::exception& e) {
        std::cerr << "blockmerge: " << e.what() << std::endl;
        return 1;
    }
    // Zero frames per second lets the browser's own redraws set the pace, and false makes the call
    // return, so main ends while RunFrame goes on being called; the game is therefore on the heap
    // and not a local of main.
    emscripten_set_main_loop_arg(RunFrame, nullptr, 0, false);
    return 0;
}
