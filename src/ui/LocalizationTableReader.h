#pragma once
#include "core/CustomDictionary.h"

#include <filesystem>
#include <string>
#include <string_view>

// Reads a text table: one JSON object of key -> text, in the order the texts are looked up
//   { "no_currency_warning": "Not enough funds! You need", ... }
// Faults throw JsonError naming the file: unreadable text, not an object, a text that is not a string,
// or a key given twice (JSON would silently keep the last one).
class LocalizationTableReader {
public:
    using Table = CustomDictionary<std::string, std::string>;

    static Table ReadFile(const std::filesystem::path& file);
    static Table Parse(std::string_view jsonText, const std::string& fileName);
};
