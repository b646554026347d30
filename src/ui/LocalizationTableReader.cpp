/*
 * Turns JSON text into a table of pairs; ReadFile loads the text and hands it to Parse. Repeated
 * keys are noted by a callback while parsing, because the finished object holds each key once and
 * could no longer show them.
 */
#include "ui/LocalizationTableReader.h"

#include "platform/JsonValue.h"

#include <set>

LocalizationTableReader::Table LocalizationTableReader::ReadFile(const std::filesystem::path& file)
{
    std::string text, error;
    if (!Json::TryReadText(file, text, &error)) throw JsonError(error);
    return Parse(text, file.string());
}

LocalizationTableReader::Table LocalizationTableReader::Parse(std::string_view jsonText, const std::string& fileName)
{
    std::set<std::string> seen;
    std::string repeated;
    auto noteKeys = [&](int depth, JsonValue::parse_event_t event, JsonValue& parsed) {
        // Depth 1 means keys of the outermost object. Keys of nested objects are passed over,
        // since a nested value fails the string check below anyway. The first repeat found is the
        // one reported.
        if (event == JsonValue::parse_event_t::key && depth == 1 && repeated.empty()) {
            std::string key = parsed.get<std::string>();
            if (!seen.insert(key).second) repeated = key;
        }
        // Returning true keeps the parsed element; false would discard it from the result.
        return true;
    };
    JsonValue root;
    try {
        root = JsonValue::parse(jsonText.begin(), jsonText.end(), noteKeys);
    } catch (const JsonValue::exception& e) {
        throw JsonError("'" + fileName + "' is not valid JSON: " + e.what());
    }
    if (!root.is_object()) throw JsonError("'" + fileName + "': a text table must be an object of key -> text");
    if (!repeated.empty()) throw JsonError("'" + fileName + "': key \"" + repeated + "\" is given twice");
    Table table;
    for (auto& [key, value] : root.items()) {
        if (!value.is_string()) throw JsonError("'" + fileName + "': the text of \"" + key + "\" is not a string");
        table.dictionary.push_back({key, value.get<std::string>()});
    }
    return table;
}
