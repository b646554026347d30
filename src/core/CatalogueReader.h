#pragma once
#include "core/CatalogueError.h"
#include "core/EnumExtensions.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// Reads the fields of a catalogue file; every failure is a CatalogueError that names the file and the entry.
// Only the catalogue loaders include this (it brings in nlohmann).
class CatalogueReader {
public:
    using Json = nlohmann::ordered_json;

    explicit CatalogueReader(std::string source) : source_(std::move(source)) {}

    static std::string ReadFile(const std::string& path);
    Json Parse(const std::string& text) const;

    const Json& Array(const Json& object, const char* key, const std::string& entry) const;
    double Number(const Json& object, const char* key, const std::string& entry) const;
    double NonNegative(const Json& object, const char* key, const std::string& entry) const;
    int Int(const Json& object, const char* key, const std::string& entry) const;
    bool Bool(const Json& object, const char* key, const std::string& entry) const;
    std::string Text(const Json& object, const char* key, const std::string& entry) const;
    // An enumeration written as its member name.
    template <class E> E Enum(const Json& object, const char* key, const std::string& entry) const
    {
        std::string name = Text(object, key, entry);
        if (auto value = EnumExtensions::Parse<E>(name)) return *value;
        Fail(entry, std::string("\"") + key + "\" has no member named \"" + name + "\"");
    }

    [[noreturn]] void Fail(const std::string& entry, const std::string& problem) const;

private:
    const Json& Field(const Json& object, const char* key, const std::string& entry) const;
    std::string source_;
};
