#pragma once
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

// Only the declaration of the JSON type lives here; files that build or read values include
// platform/JsonValue.h, which brings in the whole (slow to compile) library.
using JsonValue = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parsing and writing that never let a library exception escape: bad text becomes a false result
// with a readable reason, or a JsonError naming the file.
class Json {
public:
    // On failure `out` is left as it was and `error` (when given) says where and why.
    static bool TryParse(std::string_view text, JsonValue& out, std::string* error = nullptr);
    static bool TryReadFile(const std::filesystem::path& file, JsonValue& out, std::string* error = nullptr);
    // For data the game cannot start without.
    static JsonValue ReadFile(const std::filesystem::path& file);

    static bool TryReadText(const std::filesystem::path& file, std::string& out, std::string* error = nullptr);

    // Compact text in the value's key order. Strings that are not valid UTF-8 get U+FFFD for the bad
    // bytes instead of throwing.
    static std::string Dump(const JsonValue& value);
};
