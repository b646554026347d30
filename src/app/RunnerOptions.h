#pragma once
#include "app/SafeAreaInset.h"
#include "platform/local/LocalAdsSdk.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

// Everything the command line can say, checked but not yet acted on.
struct RunnerOptions {
    enum class Mode { Windowed, Headless, Screenshot, Export, Import };
    static constexpr int kDefaultFrames = 300;

    Mode mode = Mode::Windowed;
    bool help = false;
    std::optional<std::string> dataDir;
    std::optional<std::string> cloudDir;  // --cloud-dir: the cloud copy's folder from now on; "" = the default
    std::optional<std::string> assetsDir; // unset: found beside the executable or in the installed share folder
    std::optional<double> seconds;
    std::optional<std::string> scriptPath;
    std::optional<std::uint32_t> seed;
    std::string screenshotPath;
    std::optional<int> frames;           // unset: kDefaultFrames without a script, one frame after a script
    std::optional<std::string> language; // "Russian" or "English"; unset: the desktop's locale
    std::optional<SafeAreaInset> safeArea;
    std::optional<std::tm> clock; // the device's local time at start; unset: the computer's
    std::string timeHost;         // where the network time is asked; empty: nowhere
    bool demo = false;            // the engine demo scene instead of the game
    bool logDebug = false;        // debug lines (the record every 5 s) reach the log
    std::string exportName;       // --export: a plain file name in the data folder's export folder
    std::string importPath;       // --import: the file to read
    LocalAdsBehaviour ads = LocalAdsBehaviour::Fill;
    bool reviewFails = false;
};

struct RunnerOptionsParse {
    RunnerOptions options;
    std::string error; // empty when the command line was good
    bool ok() const { return error.empty(); }
};

// Pure: reads the arguments after the program name; nothing is opened or run.
RunnerOptionsParse ParseRunnerOptions(const std::vector<std::string>& args);

std::string RunnerUsage();

// The device language the desktop stands in with when --lang is not given: Russian when the locale
// (LC_ALL, else LC_MESSAGES, else LANG; nullptr = unset) starts with "ru", English otherwise.
std::string LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);
