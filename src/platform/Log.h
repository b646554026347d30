#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Debug, Info, Warning, Error };

// The engine's own log. Tests install a sink to capture lines; by default lines go to stderr. Debug lines
// are dropped everywhere unless switched on (`--log-debug`): they are for developers, not for a log a
// player attaches to a report.
class EngineLog {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Returns the previous sink so a scope can restore it.
    static Sink SetSink(Sink sink);
    static void SetEchoToStderr(bool echo);
    // Returns the previous setting so a scope can restore it.
    static bool SetDebugEnabled(bool enabled);
    static bool DebugEnabled();
    // Every line also goes to this file (null: none), whatever the sink. Returns the previous one.
    static class RotatingLogFile* SetFile(class RotatingLogFile* file);
};

// Collects every line for the lifetime of the object; used by tests.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    int Count(LogLevel level, std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    EngineLog::Sink previous_;
};
