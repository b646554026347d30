/*
 * Drops debug lines while they are off, then sends a line to the log file, if one is set, and on
 * to either the sink or stderr. These settings are shared by the whole process. LogCapture builds
 * on them by installing a sink that stores lines and restoring the earlier sink when it ends.
 */
#include "platform/Log.h"

#include "platform/RotatingLogFile.h"

#include <cstdio>
#include <utility>

namespace {
// Built on first use, so logging during another file's static initialisation still finds a
// constructed sink.
EngineLog::Sink& CurrentSink()
{
    static EngineLog::Sink sink;
    return sink;
}
RotatingLogFile*& File()
{
    static RotatingLogFile* file = nullptr;
    return file;
}
bool& Echo()
{
    static bool echo = true;
    return echo;
}
bool& DebugOn()
{
    static bool on = false;
    return on;
}
const char* LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}
} // namespace

void EngineLog::Write(LogLevel level, std::string_view text)
{
    if (level == LogLevel::Debug && !DebugOn()) return;
    std::string line(text);
    if (File()) File()->Write(std::string("[") + LevelName(level) + "] " + line);
    if (CurrentSink()) {
        // A sink takes the place of stderr even with echo on.
        CurrentSink()(level, line);
        return;
    }
    if (Echo()) std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
}

EngineLog::Sink EngineLog::SetSink(Sink sink)
{
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

RotatingLogFile* EngineLog::SetFile(RotatingLogFile* file)
{
    RotatingLogFile* old = File();
    // Only the pointer is kept, so the file must live until another replaces it.
    File() = file;
    return old;
}

void EngineLog::SetEchoToStderr(bool echo)
{
    Echo() = echo;
}

bool EngineLog::SetDebugEnabled(bool enabled)
{
    return std::exchange(DebugOn(), enabled);
}

bool EngineLog::DebugEnabled()
{
    return DebugOn();
}

LogCapture::LogCapture()
{
    previous_ = EngineLog::SetSink([this](LogLevel level, const std::string& text) {
        lines_.push_back({level, text});
    });
}

LogCapture::~LogCapture()
{
    // Nested captures must end in reverse order, since each puts back the sink it found.
    EngineLog::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view text) const
{
    return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const
{
    int n = 0;
    // Counts lines, not occurrences: "a" in "aa" adds one.
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::Count(LogLevel level, std::string_view text) const
{
    int n = 0;
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(text) != std::string::npos) ++n;
    return n;
}
