#pragma once
#include "platform/JsonValue.h"

#include <filesystem>
#include <string>

// Reads the fields of a settings file, failing with the file's name, the place in it and the rule broken.
// `where` names the enclosing object ("label: "), empty at the top.
class SettingsReader {
public:
    explicit SettingsReader(std::filesystem::path file) : file_(std::move(file)) {}

    const JsonValue& Field(const JsonValue& object, const std::string& key, const std::string& where = {}) const
    {
        if (!object.is_object() || !object.contains(key)) Fail(where + "\"" + key + "\" is missing");
        return object.at(key);
    }
    double Number(const JsonValue& object, const std::string& key, const std::string& where = {}) const
    {
        const JsonValue& value = Field(object, key, where);
        if (!value.is_number()) Fail(where + "\"" + key + "\" must be a number");
        return value.get<double>();
    }
    // A number at least `least` (above it when `strict`).
    double Bounded(const JsonValue& object, const std::string& key, const std::string& where, double least,
                   bool strict) const
    {
        const double number = Number(object, key, where);
        if (strict ? !(number > least) : !(number >= least))
            Fail(where + "\"" + key + "\" must be " + (strict ? "above " : "at least ") + std::to_string(least));
        return number;
    }
    std::string Text(const JsonValue& object, const std::string& key, const std::string& where = {}) const
    {
        const JsonValue& value = Field(object, key, where);
        if (!value.is_string() || value.get<std::string>().empty()) Fail(where + "\"" + key + "\" must be a text");
        return value.get<std::string>();
    }
    // A whole number of seconds from `least` up.
    int Seconds(const JsonValue& object, const std::string& key, int least, const std::string& where = {}) const
    {
        const double value = Number(object, key, where);
        if (value != static_cast<double>(static_cast<long long>(value)) || value < least || value > 2147483647.0)
            Fail(where + "\"" + key + "\" must be a whole number of seconds, at least " + std::to_string(least));
        return static_cast<int>(value);
    }
    [[noreturn]] void Fail(const std::string& problem) const { throw JsonError(file_.string() + ": " + problem); }

private:
    std::filesystem::path file_;
};
