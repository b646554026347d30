/*
 * Turns script text into a list of commands. LoadScript reads the file and hands its text to
 * ParseScript, which cuts it into lines, splits each with Words and has ParseLine match the words
 * against the kSyntax table. Faults travel back as strings, where an empty one means success, and
 * the first fault ends the parse. Whether a target exists is not checked here; that comes out when
 * the command is played.
 */
#include "app/ScriptParser.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {
// Splits on white space, which includes the carriage return, so files with Windows line ends parse
// the same. There is no quoting, so a target name cannot contain a space.
std::vector<std::string> Words(std::string_view line)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // Tested only where a word begins: "click A#1 # note" gives "click" and "A#1".
        if (i >= line.size() || line[i] == '#') break;
        size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

// The whole text must be a plain decimal number. "1e3" fails because fixed format stops at the
// "e", and "inf" is caught by isfinite. On false, out may already hold a rejected value such as
// -5, so callers must drop it.
bool ParseSeconds(const std::string& text, double& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out, std::chars_format::fixed);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0;
}

// "+S" or "-S": the sign is required, so that a moved clock always reads as a move.
bool ParseSignedSeconds(const std::string& text, double& out)
{
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return false;
    if (!ParseSeconds(text.substr(1), out)) return false;
    // "-90.5" is parsed as 90.5 and negated here; "+-5" never gets this far, as ParseSeconds
    // refuses the inner minus.
    if (text[0] == '-') out = -out;
    return true;
}

struct Syntax {
    const char* name;
    ScriptCommand::Kind kind;
    size_t arguments;
    const char* form;
};

// A new command needs a row here and a case in ScriptPlayer::Run; if it takes arguments, ParseLine
// must also copy them into the command.
constexpr Syntax kSyntax[] = {
    {"wait", ScriptCommand::Kind::Wait, 1, "wait SECONDS"},
    {"click", ScriptCommand::Kind::Click, 1, "click NAME"},
    {"drag", ScriptCommand::Kind::Drag, 2, "drag CELL CELL"},
    {"pause", ScriptCommand::Kind::Pause, 0, "pause"},
    {"resume", ScriptCommand::Kind::Resume, 0, "resume"},
    {"dump", ScriptCommand::Kind::Dump, 0, "dump"},
    {"targets", ScriptCommand::Kind::Targets, 0, "targets"},
    {"text", ScriptCommand::Kind::Text, 1, "text NAME"},
    {"clock", ScriptCommand::Kind::Clock, 1, "clock +S or clock -S"},
    {"kill", ScriptCommand::Kind::Kill, 0, "kill"},
};

std::string CommandList()
{
    std::string list;
    for (const Syntax& s : kSyntax) list += (list.empty() ? "" : ", ") + std::string(s.name);
    return list;
}

// Empty when the words make a command; the fault otherwise.
std::string ParseLine(const std::vector<std::string>& words, ScriptCommand& command)
{
    const Syntax* syntax = nullptr;
    for (const Syntax& s : kSyntax)
        if (words[0] == s.name) syntax = &s;
    if (!syntax) return "unknown command '" + words[0] + "' (commands: " + CommandList() + ")";
    // The count leaves out the command name, so "drag A1 B2" has 2 arguments. This check is what
    // makes reading words[1] and words[2] below stay in range.
    if (words.size() - 1 != syntax->arguments) return "'" + words[0] + "' is written '" + syntax->form + "'";
    command.kind = syntax->kind;
    if (command.kind == ScriptCommand::Kind::Wait && !ParseSeconds(words[1], command.seconds))
        return "wait needs a number of seconds >= 0, not '" + words[1] + "'";
    if (command.kind == ScriptCommand::Kind::Clock && !ParseSignedSeconds(words[1], command.seconds))
        return "clock needs a signed number of seconds such as +3600 or -90.5, not '" + words[1] + "'";
    if (command.kind == ScriptCommand::Kind::Click || command.kind == ScriptCommand::Kind::Drag ||
        command.kind == ScriptCommand::Kind::Text)
        command.target = words[1];
    if (command.kind == ScriptCommand::Kind::Drag) command.target2 = words[2];
    return {};
}
} // namespace

std::string ScriptParse::Describe(const std::string& fileName) const
{
    if (errorLine == 0) return fileName + ": " + error;
    return fileName + ":" + std::to_string(errorLine) + ": " + error;
}

ScriptParse ParseScript(std::string_view text)
{
    ScriptParse result;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3); // a byte-order mark from some editors
    int lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        std::vector<std::string> words = Words(line);
        if (!words.empty()) {
            ScriptCommand command;
            command.line = lineNumber;
            std::string fault = ParseLine(words, command);
            if (!fault.empty()) {
                // A faulty script yields no commands at all, so its good first part cannot be
                // played by mistake.
                result.commands.clear();
                result.errorLine = lineNumber;
                result.error = std::move(fault);
                return result;
            }
            result.commands.push_back(std::move(command));
        }
        start = end + 1;
    }
    return result;
}

ScriptParse LoadScript(const std::filesystem::path& path)
{
    ScriptParse failed;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        failed.error = std::filesystem::exists(path, ec) ? "cannot read the script: not a file"
                                                         : "cannot read the script: no such file";
        return failed;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file passes: copying no characters sets the fail bit of text, not of in, and the
    // parse then gives no commands and no fault.
    if (!in || in.bad()) {
        failed.error = "cannot read the script";
        return failed;
    }
    return ParseScript(text.str());
}
