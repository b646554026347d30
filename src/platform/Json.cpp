/*
 * Reads JSON text from strings or files and writes it back, reporting failures as readable text.
 * ReadFile calls TryReadFile, which loads the whole file through TryReadText and passes it to
 * TryParse. The first step to fail fills the error and returns false up the chain; only ReadFile
 * turns that into a JsonError.
 */
#include "platform/JsonValue.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {
// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; the player-facing log
// wants only the reason.
std::string WithoutLibraryTag(const std::string& message)
{
    if (!message.empty() && message.front() == '[') {
        const auto end = message.find("] ");
        if (end != std::string::npos) return message.substr(end + 2);
    }
    return message;
}

void SetError(std::string* error, std::string text)
{
    if (error != nullptr) *error = std::move(text);
}
} // namespace

bool Json::TryParse(std::string_view text, JsonValue& out, std::string* error)
{
    try {
        // parse throws before the assignment happens, so a failure leaves the caller's value
        // untouched.
        out = JsonValue::parse(text.begin(), text.end());
        return true;
    } catch (const JsonValue::exception& e) {
        SetError(error, WithoutLibraryTag(e.what()));
        return false;
    }
}

bool Json::TryReadText(const std::filesystem::path& file, std::string& out, std::string* error)
{
    std::error_code ec;
    // The error_code overload keeps a missing path from throwing here; it counts as no folder and
    // fails at the open below.
    if (std::filesystem::is_directory(file, ec)) {
        SetError(error, "cannot read '" + file.string() + "': it is a folder");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        SetError(error, "cannot open '" + file.string() + "': " + std::strerror(errno));
        return false;
    }
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on in, so it still succeeds with an empty
    // string, which TryParse then rejects.
    text << in.rdbuf();
    if (in.bad()) {
        SetError(error, "cannot read '" + file.string() + "'");
        return false;
    }
    out = std::move(text).str();
    return true;
}

bool Json::TryReadFile(const std::filesystem::path& file, JsonValue& out, std::string* error)
{
    std::string text;
    if (!TryReadText(file, text, error)) return false;
    std::string reason;
    if (!TryParse(text, out, &reason)) {
        SetError(error, "'" + file.string() + "' is not valid JSON: " + reason);
        return false;
    }
    return true;
}

JsonValue Json::ReadFile(const std::filesystem::path& file)
{
    JsonValue value;
    std::string error;
    if (!TryReadFile(file, value, &error)) throw JsonError(error);
    return value;
}

std::string Json::Dump(const JsonValue& value)
{
    // Indent -1 puts everything on one line.
    return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}
